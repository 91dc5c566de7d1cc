# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by configure.messages: fails unless, in copies of the project in
# folders of their own under WORK, configured as this build is (each -D
# may be empty), what is missing is named, with what to do:
# - GoogleTest, for a build with its tests: configuring stops, naming the
#   package and -DBUILD_TESTING=OFF;
# - git, for the source archive of a checkout (a copy with a .git folder):
#   the dist target fails, saying that git is missing;
# - the checkout, for the source archive of a copy without .git.
#   cmake -DSOURCE=<source tree> -DWORK=<folder>
#         -DGENERATOR=... -DMAKE_PROGRAM=... -DCOMPILER=... -DTOOLCHAIN=...
#         -P configure_messages.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/setup_version_copies.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)

file(REMOVE_RECURSE "${WORK}")
pics_configure_options(options)
set(failures "")

# Runs `command` (a list) and records a failure unless it fails saying
# `expected`, a regular expression of its output with each run of spaces
# and line breaks made one space.
function(says name expected)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  flat_text(flat "${out}")
  if(status EQUAL 0 OR NOT flat MATCHES "${expected}")
    list(APPEND failures "${name}: status ${status}, not a failure saying '${expected}':\n${out}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

set(tree "${WORK}/without GoogleTest")
pics_copy_source("${SOURCE}" "${tree}")
file(COPY "${SOURCE}/tests" DESTINATION "${tree}")
file(MAKE_DIRECTORY "${WORK}/no source")
says("without GoogleTest"
  "The tests need GoogleTest, which is not installed, nor is its source in .*no source: install it \\(Debian's package libgtest-dev\\), or build without the tests \\(-DBUILD_TESTING=OFF\\)"
  ${CMAKE_COMMAND} ${options} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  "-DPICS_GTEST_SOURCE_DIR=${WORK}/no source" -S "${tree}" -B "${tree}/build")

foreach(case "a checkout without git" "not a checkout")
  set(tree "${WORK}/${case}")
  pics_copy_source("${SOURCE}" "${tree}")
  set(expected "the source archive is made from a git checkout of pics, and .* is not one")
  if(case STREQUAL "a checkout without git")
    file(MAKE_DIRECTORY "${tree}/.git")
    set(expected "the source archive is made by git, which is not installed \\(Debian's package git\\)")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${options} -DBUILD_TESTING=OFF
      -DCMAKE_DISABLE_FIND_PACKAGE_Git=ON -S "${tree}" -B "${tree}/build"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    list(APPEND failures "${case}: configuring failed:\n${out}")
    continue()
  endif()
  says("${case}" "${expected}" ${CMAKE_COMMAND} --build "${tree}/build" --target dist)
endforeach()

if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "what is missing was not named:\n${failures}")
endif()
