# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by abi.baseline: compares the shared library with the ABI of pics 1.0.0 kept in
# tests/packaging/libpics.abi, and fails on any change: a removed or changed
# operation, a changed type. Without debug information in the library only
# the symbols are compared. After a deliberate, compatible addition (a new
# operation in a new version node of cmake/pics.map), make the baseline anew,
# from the top of the checkout, with g++ and the source folder named "." in
# the debug information, so that it records no folder of this machine:
#   cmake -S . -B build-abi -G Ninja -DCMAKE_CXX_COMPILER=g++ \
#     -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF \
#     "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$PWD=."
#   cmake --build build-abi --target pics
#   abidw --no-show-locs --no-corpus-path --no-comp-dir-path --header-file pics.h \
#     --out-file tests/packaging/libpics.abi build-abi/libpics.so
#
#   cmake -DABIDIFF=... -DBASELINE=... -DLIBRARY=... -DHEADER=<pics.h> -P abi_baseline.cmake
cmake_minimum_required(VERSION 3.21)

file(STRINGS "${BASELINE}" recorded REGEX "path='/")
if(recorded)
  message(FATAL_ERROR "${BASELINE} records a folder of the machine it was made on:\n${recorded}")
endif()
execute_process(COMMAND ${ABIDIFF} --header-file2 "${HEADER}" "${BASELINE}" "${LIBRARY}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the ABI of ${LIBRARY} is not that of ${BASELINE} (abidiff exit ${status})")
endif()
message(STATUS "${LIBRARY} has the ABI of ${BASELINE}")
