# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by each consumers.* test whose consumer program is built, as its test
# command: runs the consumer program (through EMULATOR, a list of words, if
# given) and fails unless it exits 0 within TIME_LIMIT seconds; the program
# compares the pictures it gets with those written in its source
# (consumers/consumer.cpp, or own_width.cpp for consumers.own_width_*).
# First, if RUN_PATH is given, fails unless the program's run path names
# that folder (directly, or from $ORIGIN, the program's own folder), so that
# it finds the library under test and not a copy installed on the machine.
#   cmake -DPROGRAM=... -DTIME_LIMIT=<seconds> [-DRUN_PATH=<folder> -DREADELF=...]
#         [-DEMULATOR=<program;argument;...>] -P consumers_run.cmake
cmake_minimum_required(VERSION 3.21)

if(RUN_PATH)
  include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
  dynamic_entry(run_path "${PROGRAM}" RUNPATH RPATH)
  string(REPLACE ":" ";" folders "${run_path}")
  get_filename_component(origin "${PROGRAM}" DIRECTORY)
  string(REPLACE "$ORIGIN" "${origin}" folders "${folders}")
  set(real_folders "")
  foreach(folder IN LISTS folders)
    file(REAL_PATH "${folder}" folder)
    list(APPEND real_folders "${folder}")
  endforeach()
  file(REAL_PATH "${RUN_PATH}" RUN_PATH)
  if(NOT RUN_PATH IN_LIST real_folders)
    message(FATAL_ERROR "${PROGRAM}'s run path '${run_path}' does not name ${RUN_PATH}")
  endif()
endif()

execute_process(COMMAND ${EMULATOR} "${PROGRAM}" RESULT_VARIABLE status TIMEOUT ${TIME_LIMIT})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}")
endif()
