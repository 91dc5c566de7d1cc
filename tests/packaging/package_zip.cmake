# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by package.zip: makes the Windows zip of the build in BUILD, as the
# README does, into WORK, and fails unless it is NAME.zip and holds, under
# NAME/, exactly the files that the one install (setup.install) of its
# components in PREFIX holds, as their lists in LISTS say: the licence, the
# header, the library, the CMake package, pics.pc and the program; and
# unless no entry records who made it, a uid or gid (the extra fields 0x7875
# and 0x7855 of Info-ZIP's Unix formats), which would change the bytes with
# the user who packs it.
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

# The central directory: its entries, from the offset that its end record
# gives; in each, after the name, the extra fields, each an ID and a length.
file(READ "${WORK}/${NAME}.zip" hex HEX)
# Reads the `bytes` bytes at byte `at` as a little-endian number, in hex.
function(field out at bytes)
  math(EXPR at "2 * (${at})")
  set(value "")
  foreach(i RANGE 1 ${bytes})
    string(SUBSTRING "${hex}" ${at} 2 byte)
    set(value "${byte}${value}")
    math(EXPR at "${at} + 2")
  endforeach()
  math(EXPR value "0x${value}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()
string(FIND "${hex}" "504b0506" end REVERSE)
math(EXPR end "${end} / 2")
field(entries "${end} + 10" 2)
field(at "${end} + 16" 4)
set(owners "")
foreach(entry RANGE 1 ${entries})
  field(name_length "${at} + 28" 2)
  field(extra_length "${at} + 30" 2)
  field(comment_length "${at} + 32" 2)
  math(EXPR extra "${at} + 46 + ${name_length}")
  math(EXPR extra_end "${extra} + ${extra_length}")
  while(extra LESS extra_end)
    field(id "${extra}" 2)
    field(length "${extra} + 2" 2)
    if(id EQUAL 0x7875 OR id EQUAL 0x7855)
      list(APPEND owners ${entry})
    endif()
    math(EXPR extra "${extra} + 4 + ${length}")
  endwhile()
  math(EXPR at "${extra_end} + ${comment_length}")
endforeach()
if(owners)
  list(JOIN owners ", " owners)
  message(FATAL_ERROR "${NAME}.zip records a uid and gid in its entries ${owners}")
endif()
