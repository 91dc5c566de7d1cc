# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by setup.side_by_side, after its shared build of this source tree:
# makes a prefix that holds two installs, that build's, then this build's
# one install (OURS, from setup.install) over it, so that where the two
# share a file, the build under test wins. consumers.side_by_side_* look at
# it.
#   cmake -DBUILD=... -DPREFIX=... -DOURS=... -P setup_side_by_side.cmake
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
install_build("${BUILD}" "${PREFIX}")
file(COPY "${OURS}/" DESTINATION "${PREFIX}")
