# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Compares the shared library with the ABI of pics 1.0.0 kept in
# tests/libpics.abi, and fails on any change: a removed or changed operation,
# a changed type. Without debug information in the library only the symbols
# are compared. After a deliberate, compatible addition (a new operation in
# a new version node), make the baseline anew from a RelWithDebInfo build
# with g++:
#   abidw --no-show-locs --no-corpus-path --header-file pics.h \
#     --out-file tests/packaging/libpics.abi libpics.so
#
#   cmake -DABIDIFF=... -DBASELINE=... -DLIBRARY=... -DHEADER=<pics.h> -P abi.cmake
cmake_minimum_required(VERSION 3.21)

execute_process(COMMAND ${ABIDIFF} --header-file2 "${HEADER}" "${BASELINE}" "${LIBRARY}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the ABI of ${LIBRARY} is not that of ${BASELINE} (abidiff exit ${status})")
endif()
message(STATUS "${LIBRARY} has the ABI of ${BASELINE}")
