# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Builds a fresh copy of the project with each generator, one documented
# target at a time, and fails unless each name builds what it says:
# `pics` the library alone, `pics_main` the program.
#   cmake -DSOURCE=... -DWORK=... -DOPTIONS=<-D settings, separated by |>
#         -DLIBRARY=<file name> -DPROGRAM=<path under the build> -P targets.cmake
cmake_minimum_required(VERSION 3.21)

string(REPLACE "|" ";" OPTIONS "${OPTIONS}")

foreach(generator "Ninja" "Unix Makefiles")
  string(REPLACE " " "_" build "${WORK}/${generator}")
  file(REMOVE_RECURSE "${build}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${build}" -G "${generator}"
      -DPICS_TESTS=OFF ${OPTIONS}
    RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${generator}: configuring failed")
  endif()

  execute_process(COMMAND ${CMAKE_COMMAND} --build "${build}" --target pics RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT EXISTS "${build}/${LIBRARY}" OR EXISTS "${build}/${PROGRAM}")
    message(FATAL_ERROR "${generator}: --target pics did not build the library alone")
  endif()

  execute_process(COMMAND ${CMAKE_COMMAND} --build "${build}" --target pics_main
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT EXISTS "${build}/${PROGRAM}")
    message(FATAL_ERROR "${generator}: --target pics_main did not build the program")
  endif()
  message(STATUS "${generator}: pics is the library, pics_main the program")
endforeach()
