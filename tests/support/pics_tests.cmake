# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The helpers that declare this project's tests, for any folder that holds
# tests, the fuzz target or the benchmark: include this file, and the
# support libraries (tests/support) are there, whichever folder comes first.
#   include(${PROJECT_SOURCE_DIR}/tests/support/pics_tests.cmake)
include_guard(GLOBAL)

# Sets the time limit of each test to `seconds` times PICS_TIMEOUT_SCALE,
# CTest's TIMEOUT: a preset for a slow or emulated machine raises the scale.
#   pics_time_limit(seconds test...)
function(pics_time_limit seconds)
  math(EXPR scaled "${seconds} * ${PICS_TIMEOUT_SCALE}")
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

# A test that cannot run here (a tool is missing, a probe fails) is skipped,
# saying why. Where the environment's PICS_STRICT_SKIPS is 1, as this
# project's CI sets it, such a skip fails instead, unless the build expects
# it: PICS_EXPECTED_SKIPS lists those tests, each with its reason
# (CMakePresets.json has each preset's list). Nothing else turns the rule
# on: a user's or a packager's run, on any CI, skips what it cannot run.
set(PICS_EXPECTED_SKIPS "" CACHE STRING
  "The tests this build expects to skip for want of a tool or by a failed probe, as a list of 'name: reason'")
set(pics_expected_skips "")
foreach(entry IN LISTS PICS_EXPECTED_SKIPS)
  if(NOT entry MATCHES "^([^ :]+): [^ ]")
    message(FATAL_ERROR
      "PICS_EXPECTED_SKIPS holds '${entry}', not a test's name, a colon and the reason it is skipped")
  endif()
  list(APPEND pics_expected_skips ${CMAKE_MATCH_1})
endforeach()
set_property(GLOBAL PROPERTY pics_expected_skips "${pics_expected_skips}")

# Declares a test that can check nothing in this build: it is there all the
# same, and is skipped with the reason, by the rule above. INAPPLICABLE: the
# build's own settings (its kind of library, its platform, its flags) leave
# the test nothing to check, wherever it is built, so the skip is always
# expected.
#   pics_skipped_test(name reason [INAPPLICABLE])
function(pics_skipped_test name reason)
  cmake_parse_arguments(PARSE_ARGV 2 arg "INAPPLICABLE" "" "")
  get_property(expected GLOBAL PROPERTY pics_expected_skips)
  set(expected_here OFF)
  if(arg_INAPPLICABLE OR name IN_LIST expected)
    set(expected_here ON)
  endif()
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DEXPECTED=${expected_here} "-DREASON=${reason}"
    -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/skip.cmake)
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped: ")
  pics_time_limit(10 ${name})
endfunction()

# The expected skips' names, each with a space before and after, as a
# string literal for skip.h, which GoogleTest's tests skip through.
function(pics_expected_skips_literal out)
  get_property(expected GLOBAL PROPERTY pics_expected_skips)
  list(JOIN expected " " expected)
  set(${out} "\" ${expected} \"" PARENT_SCOPE)
endfunction()

# The support libraries of this folder, for this project's tests, fuzz
# target and benchmark; a project without the library (the test of the
# skip rule) takes the helpers above alone.
if(TARGET pics::pics AND NOT TARGET pics_laws)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR} ${PROJECT_BINARY_DIR}/tests/support)
endif()
