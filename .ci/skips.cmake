# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# CI's rule for skipped tests: a test that CTest skipped fails the run,
# unless its build expects the skip (EXPECTED, the names of those tests,
# from the preset's facts in CMakePresets.json), or it says that the build
# leaves it nothing to check (`skipped: nothing to check in this build: …`,
# as pics_skipped_test(… INAPPLICABLE) prints). A name is expected only as a
# whole: `abi` is not `abi.baseline`. An expected skip that did not happen
# fails the run too, so that the facts stay true.
#
# The skips are read from CTest's own record of a run,
# Testing/Temporary/LastTest.log, of every ctest run in BUILD and below it:
# a sub-build's too. The record marks a test skipped by its output
# (SKIP_REGULAR_EXPRESSION), which is how pics's tests and GoogleTest's
# skip; a SKIP_RETURN_CODE skip it records as passed.
#   cmake -DBUILD=folder [-DEXPECTED=name;…] -P .ci/skips.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/glob_escape.cmake)

# A relative folder is the current one's, whose name, as a folder's may,
# can hold what a pattern takes for its own.
get_filename_component(BUILD "${BUILD}" ABSOLUTE)
pics_glob_escape(pattern "${BUILD}")
file(GLOB_RECURSE logs "${pattern}/LastTest.log")
list(FILTER logs INCLUDE REGEX "/Testing/Temporary/LastTest\\.log$")
if(NOT logs)
  message(FATAL_ERROR "No ctest has run in ${BUILD}: it holds no Testing/Temporary/LastTest.log")
endif()

set(refused "")
set(skipped_as_expected "")
set(ran 0)
foreach(log IN LISTS logs)
  file(READ "${log}" rest)
  # One record a test: its name, its output, then how it ended.
  while(rest MATCHES "[0-9]+/[0-9]+ Testing: ([^\n]*)\n")
    set(name "${CMAKE_MATCH_1}")
    math(EXPR ran "${ran} + 1")
    string(FIND "${rest}" "${CMAKE_MATCH_0}" start)
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "${rest}" "\n<end of output>\n" output_end)
    string(FIND "${rest}" "\n\"${name}\" end time:" end)
    if(output_end EQUAL -1 OR end LESS output_end)
      message(FATAL_ERROR "${log}: the record of ${name} is cut short")
    endif()
    string(SUBSTRING "${rest}" 0 ${output_end} output)
    math(EXPR verdict_length "${end} - ${output_end}")
    string(SUBSTRING "${rest}" ${output_end} ${verdict_length} verdict)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    if(NOT verdict MATCHES "\nSkip regular expression found in output")
      continue()
    endif()
    # Why: pics_skipped_test's line, or the line after GoogleTest's "Skipped".
    set(why "")
    if(output MATCHES "\nskipped: ([^\n]*)")
      set(why "${CMAKE_MATCH_1}")
    elseif(output MATCHES ": Skipped\n([^\n]*)")
      set(why "${CMAKE_MATCH_1}")
    endif()
    if(name IN_LIST EXPECTED)
      message("expected skip: ${name}: ${why}")
      list(APPEND skipped_as_expected "${name}")
    elseif(why MATCHES "^nothing to check in this build: ")
      message("inapplicable skip: ${name}: ${why}")
    else()
      message("refused skip: ${name}: ${why}")
      list(APPEND refused "${name}")
    endif()
  endwhile()
endforeach()
# And what CI expects still skips: a fact that no longer holds is put right.
set(ran_after_all "")
foreach(name IN LISTS EXPECTED)
  if(NOT name IN_LIST skipped_as_expected)
    message("expected skip that did not happen: ${name}")
    list(APPEND ran_after_all "${name}")
  endif()
endforeach()
if(refused OR ran_after_all)
  list(JOIN refused ", " refused)
  list(JOIN ran_after_all ", " ran_after_all)
  message(FATAL_ERROR "Skipped where CI does not expect it: ${refused}; "
    "expected to skip, but did not: ${ran_after_all}")
endif()
list(LENGTH logs runs)
message("each skip of the ${ran} tests that ${runs} ctest runs in ${BUILD} recorded is expected")
