# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by setup.install (the one install of this build, which the tests of
# an install look at) and setup.version_* (the installs of the copies of
# other versions): installs a build into a fresh prefix one component at a
# time, failing if a file belongs to no component, and, with LISTS, keeps
# the list of what each component installed, for install.components and
# package.zip.
#   cmake -DBUILD=<build> -DPREFIX=<prefix> [-DLISTS=<folder>] -P setup_install.cmake
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
install_build("${BUILD}" "${PREFIX}" LISTS "${LISTS}")
