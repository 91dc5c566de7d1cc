# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# CI's rule for skips (.ci/skips.cmake), as a table: the project beside this
# file, built in a folder below WORK and run by CTest, is judged with
# abi.baseline, Suite.Skipped and expected.passes expected, and each of its
# tests is allowed or refused as the table says. Then the rule refuses a folder where no
# ctest has run.
#   cmake -DWORK=folder -DMODULE=tests/support/pics_tests.cmake -P check.cmake
cmake_minimum_required(VERSION 3.21)

# Each test, and what the rule says of it.
set(cases
  "abi.baseline|expected skip: abi.baseline: the abi.baseline tool is not installed"
  "abi, the start of an expected name|refused skip: abi: the abi tool is not installed"
  "baseline, the end of an expected name|refused skip: baseline: the baseline tool is not installed"
  "unexpected|refused skip: unexpected: the unexpected tool is not installed"
  "inapplicable|inapplicable skip: inapplicable: nothing to check in this build: a build for Windows has no Debian packages"
  "a GoogleTest test, expected|expected skip: Suite.Skipped: the probe failed"
  "a test that ran, whatever it printed|!skip: passes"
  "a test that ran, expected to skip|expected skip that did not happen: expected.passes")

file(REMOVE_RECURSE "${WORK}")
# Below the folder judged, as a sub-build's run is below the build that made
# it; that folder is given as a relative path, from one named as people name
# folders.
set(judged "${WORK}/a b+c (d) [e],f=g@h $5 é")
set(build "${judged}/sub/build")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${build}
  -DPICS_TESTS_MODULE=${MODULE} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${build} OUTPUT_QUIET
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E chdir ${judged}
    ${CMAKE_COMMAND} -DBUILD=sub "-DEXPECTED=abi.baseline;Suite.Skipped;expected.passes"
    -P ${CMAKE_CURRENT_LIST_DIR}/../skips.cmake
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)

set(wrong "")
if(status EQUAL 0)
  string(APPEND wrong "\n  with unexpected skips, the rule passes")
endif()
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 row)
  list(GET case 1 says)
  if(says MATCHES "^!(.*)")
    string(FIND "${output}" "${CMAKE_MATCH_1}" at)
    if(NOT at EQUAL -1)
      string(APPEND wrong "\n  ${row}: named, though it was not skipped")
    endif()
  else()
    string(FIND "${output}" "${says}" at)
    if(at EQUAL -1)
      string(APPEND wrong "\n  ${row}: not '${says}'")
    endif()
  endif()
endforeach()

file(MAKE_DIRECTORY "${WORK}/none")
execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD=${WORK}/none -P ${CMAKE_CURRENT_LIST_DIR}/../skips.cmake
  RESULT_VARIABLE none_status OUTPUT_VARIABLE none_output ERROR_VARIABLE none_output)
if(none_status EQUAL 0 OR NOT none_output MATCHES "No ctest has run in")
  string(APPEND wrong "\n  a folder where no ctest has run: status ${none_status}, ${none_output}")
endif()

if(wrong)
  message(FATAL_ERROR "CI's rule for skips is broken:${wrong}\nIt said:\n${output}")
endif()
message("each skip is allowed or refused as CI's rule says")
