# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# A skipped test: says why, as CTest's "skipped: " pattern expects; in CI
# (CI=true in the environment), fails instead unless the build expects the
# skip (see pics_skipped_test).
#   cmake -DEXPECTED=ON|OFF -DREASON=... -P skip.cmake
cmake_minimum_required(VERSION 3.21)

if(NOT EXPECTED AND "$ENV{CI}" STREQUAL "true")
  message(FATAL_ERROR "CI runs this test in this build, which lists no skip of it in "
    "PICS_EXPECTED_SKIPS; it cannot run here: ${REASON}")
endif()
message("skipped: ${REASON}")
