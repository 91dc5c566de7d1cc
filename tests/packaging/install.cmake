# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Installs a build into a fresh prefix one component at a time, and, with
# LISTS, keeps the list of what each component installed, for the tests that
# look at them.
#   cmake -DBUILD=<build> -DPREFIX=<prefix> [-DLISTS=<folder>] -P install.cmake
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
install_build("${BUILD}" "${PREFIX}" LISTS "${LISTS}")
