# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by targets.ninja and targets.unix_makefiles, in a build where only
# `--target pics` has been built: fails unless that built the library
# (LIBRARY) and not the program (PROGRAM), and unless `--target pics_main`
# then builds the program. The target names are the README's.
#   cmake -DBUILD=... -DLIBRARY=<file name> -DPROGRAM=<path under the build>
#         -P targets.cmake
cmake_minimum_required(VERSION 3.21)

if(NOT EXISTS "${BUILD}/${LIBRARY}" OR EXISTS "${BUILD}/${PROGRAM}")
  message(FATAL_ERROR "--target pics did not build the library alone")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD}" --target pics_main
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${BUILD}/${PROGRAM}")
  message(FATAL_ERROR "--target pics_main did not build the program")
endif()
