# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by abi.baseline and abi.baseline_rule: compares the shared library
# (or, for abi.baseline_rule, an ABI that abidw wrote) with each ABI kept in
# tests/packaging, libpics-<major>.<minor>.abi, that of the first release of
# that minor version, and fails unless there is one for VERSION, this
# build's. The library passes where it has that ABI, or adds to it alone
# (abidiff's status 4, a change, with nothing removed or changed in any of
# its summaries), as a later minor version may; it fails on a removed or
# changed operation or a changed type. Without debug information in the
# library only the symbols are compared.
#
# A release that adds to the ABI (a new version node of cmake/pics.map)
# keeps the baselines before it and adds its own: from the top of the
# checkout, with g++ and the source folder named "." in the debug
# information, so that it records no folder of this machine:
#   cmake -S . -B build-abi -G Ninja -DCMAKE_CXX_COMPILER=g++ \
#     -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF \
#     "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$PWD=."
#   cmake --build build-abi --target pics
#   abidw --no-show-locs --no-corpus-path --no-comp-dir-path --header-file pics.h \
#     --out-file tests/packaging/libpics-<major>.<minor>.abi build-abi/libpics.so
#
#   cmake -DABIDIFF=... "-DBASELINES=<file>;..." -DVERSION=<major>.<minor> -DLIBRARY=... \
#         -DHEADER=<pics.h> -P abi_baseline.cmake
cmake_minimum_required(VERSION 3.21)

set(own "")
foreach(baseline IN LISTS BASELINES)
  get_filename_component(name "${baseline}" NAME)
  if(name STREQUAL "libpics-${VERSION}.abi")
    set(own ${baseline})
  endif()
endforeach()
if(NOT own)
  message(FATAL_ERROR "there is no libpics-${VERSION}.abi among the baselines, ${BASELINES}: make it \
as this file says")
endif()

foreach(baseline IN LISTS BASELINES)
  file(STRINGS "${baseline}" recorded REGEX "path='/")
  if(recorded)
    message(FATAL_ERROR "${baseline} records a folder of the machine it was made on:\n${recorded}")
  endif()
  execute_process(COMMAND ${ABIDIFF} --header-file2 "${HEADER}" "${baseline}" "${LIBRARY}"
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  message("${report}")
  if(status EQUAL 0)
    message(STATUS "${LIBRARY} has the ABI of ${baseline}")
    continue()
  endif()
  # abidiff's status is a set of bits: 4 an ABI change, which may be additions
  # alone; 8 a change known to be incompatible; 1 and 2 its own failure.
  string(REGEX MATCHALL "[^\n]*changes summary:[^\n]*" summaries "${report}")
  set(taken "")
  foreach(summary IN LISTS summaries)
    if(summary MATCHES "[1-9][0-9]* (Removed|Changed)")
      list(APPEND taken "${summary}")
    endif()
  endforeach()
  if(NOT status EQUAL 4 OR NOT report MATCHES "(^|\n)Functions changes summary: " OR taken)
    message(FATAL_ERROR
      "the ABI of ${LIBRARY} does not keep that of ${baseline} (abidiff exit ${status}): ${taken}")
  endif()
  message(STATUS "${LIBRARY} keeps the ABI of ${baseline}, and adds to it")
endforeach()
