# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Removes a sub-build's folder, so that nothing of an earlier run's cache is
# left in it, then runs the sub-build: the command after the script's path.
#   cmake -DFOLDER=... -P fresh_subbuild.cmake -- ctest --build-and-test ...
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/trailing_command.cmake)
file(REMOVE_RECURSE "${FOLDER}")
execute_process(COMMAND ${command} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the sub-build in ${FOLDER} failed")
endif()
