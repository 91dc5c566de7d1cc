# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The helpers that declare this project's tests, for any folder that holds
# tests, the fuzz target or the benchmark: include this file, and the
# support libraries (tests/support) are there, whichever folder comes first.
#   include(${PROJECT_SOURCE_DIR}/tests/support/pics_tests.cmake)
include_guard(GLOBAL)

# Sets <out> to a time limit of `seconds` on this machine: times
# PICS_TIMEOUT_SCALE, which a preset for a slow or emulated machine raises.
# Every limit of the tests is scaled here, and nowhere else.
#   pics_scaled_limit(out seconds)
function(pics_scaled_limit out seconds)
  math(EXPR scaled "${seconds} * ${PICS_TIMEOUT_SCALE}")
  set(${out} ${scaled} PARENT_SCOPE)
endfunction()

# Sets the time limit of each test to `seconds`, scaled, as CTest's TIMEOUT.
#   pics_time_limit(seconds test...)
function(pics_time_limit seconds)
  pics_scaled_limit(scaled ${seconds})
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${scaled})
endfunction()

# Sets <out> to the items given as one word of a test's command, apart by
# $<SEMICOLON>, which the command makes a ; again: for a -D setting that
# holds a list, such as the build's emulator with its arguments, which
# cmake -P would otherwise be given as words of its own, and take some of
# them (qemu's -L) as its options even after a script's name and `--`.
#   pics_list_word(command ${CMAKE_CROSSCOMPILING_EMULATOR} program)
function(pics_list_word out)
  list(JOIN ARGN "$<SEMICOLON>" word)
  set(${out} "${word}" PARENT_SCOPE)
endfunction()

# Declares a test that cannot run here (a tool is missing, a probe fails),
# or that the build's own settings (its kind of library, its platform, its
# flags) leave nothing to check wherever it is built: INAPPLICABLE. The test
# is there all the same, and CTest skips it, saying why: `ctest -V -R
# '^name$'` shows the reason.
#   pics_skipped_test(name reason [INAPPLICABLE])
function(pics_skipped_test name reason)
  cmake_parse_arguments(PARSE_ARGV 2 arg "INAPPLICABLE" "" "")
  if(arg_INAPPLICABLE)
    set(reason "nothing to check in this build: ${reason}")
  endif()
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${reason}")
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped: ")
  pics_time_limit(10 ${name})
endfunction()

# The support libraries of this folder, for this project's tests, fuzz
# target and benchmark; a project without the library takes the helpers
# above alone.
if(TARGET pics::pics AND NOT TARGET pics_laws)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR} ${PROJECT_BINARY_DIR}/tests/support)
endif()
