# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by every test that CMakeLists.txt declares with pics_subbuild (the
# consumers.* that build a consumer project, targets.*, build.without_tests,
# build.for_usr, abi.exports_another_build, setup.version_* and
# setup.side_by_side): removes the sub-build's folder, so that nothing of an
# earlier run's cache is left in it, then runs the sub-build, the command
# after `--`: `ctest --build-and-test` of a project. What it checks is that
# project, built, and its `--test-command`, if any; where the sub-build must
# fail, the words it must fail with are the test's PASS_REGULAR_EXPRESSION,
# in CMakeLists.txt.
#   cmake -DFOLDER=... -P subbuild.cmake -- ctest --build-and-test ...
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
trailing_command(command)
file(REMOVE_RECURSE "${FOLDER}")
execute_process(COMMAND ${command} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the sub-build in ${FOLDER} failed")
endif()
