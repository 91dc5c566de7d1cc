# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Installs the build in BUILD into PREFIX and fails unless it holds the same
# files, byte for byte and link for link, as the install in THEIRS.
#   cmake -DBUILD=... -DPREFIX=... -DTHEIRS=... -P check_same_install.cmake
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
