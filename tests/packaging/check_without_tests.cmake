# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Fails unless a build configured with BUILD_TESTING=OFF has no test and no
# trace of GoogleTest, and its default target built the program, so that it
# installs.
#   cmake -DBUILD=... -DPROGRAM=<path under the build> -P check_without_tests.cmake
cmake_minimum_required(VERSION 3.21)

if(EXISTS "${BUILD}/CTestTestfile.cmake")
  message(FATAL_ERROR "tests were generated")
endif()
file(STRINGS "${BUILD}/CMakeCache.txt" gtest REGEX "^(GTest|gtest|googletest)")
if(gtest OR EXISTS "${BUILD}/tests")
  message(FATAL_ERROR "GoogleTest was looked for: ${gtest}")
endif()
if(NOT EXISTS "${BUILD}/${PROGRAM}")
  message(FATAL_ERROR "the default target did not build ${PROGRAM}")
endif()
# Staged with DESTDIR, so that a library folder given as an absolute path
# stays inside this build too.
include(${CMAKE_CURRENT_LIST_DIR}/install_build.cmake)
install_build("${BUILD}" /install DESTDIR "${BUILD}/staged")
