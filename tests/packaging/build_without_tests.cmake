# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by build.without_tests, in its build of the source tree configured
# with BUILD_TESTING=OFF: fails if it has a test or any trace of GoogleTest,
# or if its default target did not build the program (PROGRAM), so that it
# installs; and unless an install of it leaves the build tree as it was,
# byte for byte and time for time, as a packager's read-only tree must be
# left. What it compares with is the build tree's own listing, made before
# the install. Only CMake's own lists of what it installed are written
# there: CMake writes them into the build tree whatever the project.
#   cmake -DBUILD=... -DPROGRAM=<path under the build> -P build_without_tests.cmake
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
include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
# Each file and folder of the build tree, with its link, or its hash and
# time, but for CMake's install lists and the staged install.
set(not_the_build "^(install_manifest.*\\.txt|staged(/.*)?)$")
# Staged with DESTDIR, so that a library folder given as an absolute path
# stays inside this build too.
tree_listing(before "${BUILD}" TIMES EXCLUDE "${not_the_build}")
install_build("${BUILD}" /install DESTDIR "${BUILD}/staged")
tree_listing(after "${BUILD}" TIMES EXCLUDE "${not_the_build}")
if(NOT before STREQUAL after)
  set(changed ${after})
  list(REMOVE_ITEM changed ${before})
  set(gone ${before})
  list(REMOVE_ITEM gone ${after})
  list(JOIN changed "\n  " changed)
  list(JOIN gone "\n  " gone)
  message(FATAL_ERROR "the install wrote into the build tree:\n  ${changed}\nwhere it had\n  ${gone}")
endif()
