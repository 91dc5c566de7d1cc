# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by package.zip: makes the Windows zip of the build in BUILD, as the
# README does, into WORK, and fails unless it is NAME.zip and holds, under
# NAME/, exactly the files that the one install (setup.install) of its
# components in PREFIX holds, as their lists in LISTS say: the licence, the
# header, the library, the CMake package, pics.pc and the program.
#   cmake -DCPACK=... -DBUILD=... -DWORK=... -DNAME=pics-<version>-win64 -DPREFIX=... -DLISTS=...
#         -P package_zip.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CPACK} -G ZIP --config "${BUILD}/CPackConfig.cmake" -B "${WORK}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/${NAME}.zip")
  message(FATAL_ERROR "cpack -G ZIP did not make ${NAME}.zip")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf "${WORK}/${NAME}.zip"
  OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "/$")
set(zipped "")
foreach(entry IN LISTS entries)
  string(FIND "${entry}" "${NAME}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "the zip holds ${entry}, outside ${NAME}/")
  endif()
  string(LENGTH "${NAME}/" length)
  string(SUBSTRING "${entry}" ${length} -1 entry)
  list(APPEND zipped "${entry}")
endforeach()

set(installed "")
foreach(component runtime development program)
  file(STRINGS "${LISTS}/${component}.txt" files)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH file "${PREFIX}" "${file}")
    list(APPEND installed "${file}")
  endforeach()
endforeach()

list(SORT zipped)
list(SORT installed)
# Two empty lists are equal: the comparison would pass on nothing.
if(NOT zipped OR NOT installed)
  message(FATAL_ERROR "${NAME}.zip holds no file, or the install's lists in ${LISTS} name none")
endif()
if(NOT zipped STREQUAL installed)
  list(JOIN zipped "\n  " zipped)
  list(JOIN installed "\n  " installed)
  message(FATAL_ERROR "${NAME}.zip holds\n  ${zipped}\nnot what the install holds:\n  ${installed}")
endif()
