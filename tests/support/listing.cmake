# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# pics_listing(<var> <ctest> <build> <name>): sets var to CTest's listing of
# the build's tests, `--show-only=json-v1`, made from the folder <name> of
# its own in the build, which takes the build's tests in: CTest runs the
# build's CTestCustom.cmake commands even for a listing, and under wine they
# would stop the server that the suite's running tests use. Fails where the
# build has no test.

function(pics_listing var ctest build name)
  set(listing "${build}/${name}")
  file(MAKE_DIRECTORY "${listing}")
  file(WRITE "${listing}/CTestTestfile.cmake" "subdirs([==[${build}]==])\n")
  execute_process(COMMAND ${ctest} --test-dir "${listing}" --show-only=json-v1
    OUTPUT_VARIABLE json COMMAND_ERROR_IS_FATAL ANY)
  string(JSON count LENGTH "${json}" tests)
  if(count EQUAL 0)
    message(FATAL_ERROR "CTest lists no test in ${build}")
  endif()
  set(${var} "${json}" PARENT_SCOPE)
endfunction()
