# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by build.reproducible: installs the build in BUILD (build.without_tests's
# build of this source tree, in a folder of another name) into PREFIX, and
# fails unless it holds the same files, byte for byte and link for link, as
# THEIRS, this build's own install (setup.install).
#   cmake -DBUILD=... -DPREFIX=... -DTHEIRS=... -P build_reproducible.cmake
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
install_build("${BUILD}" "${PREFIX}")

tree_listing(ours "${PREFIX}")
tree_listing(theirs "${THEIRS}")
if(NOT ours STREQUAL theirs)
  list(JOIN ours "\n  " ours)
  list(JOIN theirs "\n  " theirs)
  message(FATAL_ERROR "built elsewhere, the install differs:\n  ${ours}\nnot\n  ${theirs}")
endif()
