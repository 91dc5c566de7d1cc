# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by configure.depends: fails unless a build already made follows, at
# its next build and with no configure step of its own, a change of
# CHANGELOG.md or of cmake/pics.map alone: a copy of the project is
# configured in WORK with this build's generator, compiler and toolchain
# file (each -D may be empty), as a shared library, and built, then the date
# of its newest entry corrected and built again (the manual page must say
# the new date), then a node added to its map and built again (the version
# script that the build hands the linker, pics-version.ld, must hold it).
#   cmake -DSOURCE=<source tree> -DWORK=<folder> -DGENERATOR=... -DMAKE_PROGRAM=...
#         -DCOMPILER=... -DTOOLCHAIN=... -P configure_depends.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/setup_version_copies.cmake)

file(REMOVE_RECURSE "${WORK}")
set(tree "${WORK}/source")
set(build "${WORK}/build")
pics_copy_source("${SOURCE}" "${tree}")
pics_configure_options(options)
# A shared library, whose version script is made of the map.
list(APPEND options -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=ON)
execute_process(COMMAND ${CMAKE_COMMAND} ${options} -S "${tree}" -B "${build}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring the copy in ${build} failed:\n${out}")
endif()
# The manual page alone: the build checks its configure step's inputs
# first, whatever it builds.
function(build step)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${build}" --target pics_manual
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "building the copy in ${build} ${step} failed:\n${out}")
  endif()
endfunction()
build("")

set(date 2037-12-31)
file(READ "${tree}/CHANGELOG.md" text)
string(REGEX MATCH "\n(## \\[[0-9][^]]*\\] - )[0-9-]+" newest "${text}")
string(REPLACE "${newest}" "\n${CMAKE_MATCH_1}${date}" text "${text}")
file(WRITE "${tree}/CHANGELOG.md" "${text}")
build("after CHANGELOG.md's newest date was corrected to ${date}")
file(STRINGS "${build}/pics.1" th REGEX "^\\.TH ")
if(NOT th MATCHES "^\\.TH PICS 1 ${date} ")
  message(FATAL_ERROR "CHANGELOG.md's newest entry was dated ${date}, and the build built again, "
    "but the manual page ${build}/pics.1 says\n  ${th}")
endif()

file(APPEND "${tree}/cmake/pics.map" "\nPICS_1.9 {\n} PICS_1.0;\n")
build("after cmake/pics.map had a node PICS_1.9 added")
file(READ "${build}/pics-version.ld" script)
if(NOT script MATCHES "\nPICS_1\\.9 {\n} PICS_1\\.0;\n")
  message(FATAL_ERROR "cmake/pics.map had a node PICS_1.9 added, and the build built again, but "
    "${build}/pics-version.ld says\n${script}")
endif()
