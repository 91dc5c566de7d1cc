# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Makes a prefix that holds two installs: the build in BUILD, then the
# install in OURS over it, so that where the two share a file, the build
# under test wins.
#   cmake -DBUILD=... -DPREFIX=... -DOURS=... -P install_side_by_side.cmake
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
install_build("${BUILD}" "${PREFIX}")
file(COPY "${OURS}/" DESTINATION "${PREFIX}")
