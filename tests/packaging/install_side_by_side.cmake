# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Makes a prefix that holds two installs: the build in BUILD, then the
# install in OURS over it, so that where the two share a file, the build
# under test wins.
#   cmake -DBUILD=... -DPREFIX=... -DOURS=... -P install_side_by_side.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "installing ${BUILD} failed")
endif()
file(COPY "${OURS}/" DESTINATION "${PREFIX}")
