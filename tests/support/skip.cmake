# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# A skipped test: says why, as CTest's "skipped: " pattern expects; where the
# environment's PICS_STRICT_SKIPS is 1, fails instead unless the build
# expects the skip (see pics_skipped_test in pics_tests.cmake).
#   cmake -DEXPECTED=ON|OFF -DREASON=... -P skip.cmake
cmake_minimum_required(VERSION 3.21)

set(strict "$ENV{PICS_STRICT_SKIPS}")
if(NOT strict MATCHES "^[01]?$")
  message(FATAL_ERROR "PICS_STRICT_SKIPS is 1 (a skip this build does not expect fails), "
    "0 or unset, not '${strict}'; this test cannot run here: ${REASON}")
endif()
if(strict STREQUAL "1" AND NOT EXPECTED)
  message(FATAL_ERROR "PICS_STRICT_SKIPS is 1, and this build lists no skip of this test in "
    "PICS_EXPECTED_SKIPS; it cannot run here: ${REASON}")
endif()
message("skipped: ${REASON}")
