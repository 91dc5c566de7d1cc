# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The wineserver hook of a build under wine (pics_wine_hook, in
# wine_hook.cmake), on a tree of one test in a folder whose name holds a
# space, a $, a +, brackets, parentheses and an accent, with a stand-in
# wine.sh beside it that writes down its arguments: CTest must run the
# tree's test, with the stand-in started once before it with --start-server
# and once after it with --stop-server.
#   cmake -DWORK=folder -DCTEST=ctest -P check_wine_hook.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/wine_hook.cmake)

file(REMOVE_RECURSE "${WORK}")
set(tree "${WORK}/a b $x + [c] (d) é")
file(MAKE_DIRECTORY "${tree}")
set(stand_in "${tree}/wine.sh")
file(WRITE "${stand_in}" "#!/bin/sh\necho \"$*\" >>\"$(dirname \"$0\")/calls\"\n")
file(CHMOD "${stand_in}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE "${tree}/CTestTestfile.cmake"
  "add_test(one [==[${CMAKE_COMMAND}]==] -E echo [==[the test ran]==])\n")
pics_wine_hook("${tree}" "${stand_in}" --an-argument)

execute_process(COMMAND ${CTEST} --test-dir "${tree}" --no-tests=error
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(calls "")
if(EXISTS "${tree}/calls")
  file(READ "${tree}/calls" calls)
endif()
if(NOT status EQUAL 0 OR NOT calls STREQUAL "--start-server\n--stop-server\n")
  file(READ "${tree}/CTestCustom.cmake" hook)
  message(FATAL_ERROR "CTest, given the hook\n${hook}did not start ${stand_in} with "
    "--start-server before the test and --stop-server after it; it was started with:\n"
    "${calls}CTest ended with status ${status}:\n${out}")
endif()
message("the hook started the stand-in before and after the test, from ${tree}")
