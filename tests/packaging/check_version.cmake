# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Fails unless every place that states the version states VERSION, the
# version pics.h defines: the newest entry of the changelog, the manual page,
# pics.pc and the CMake package.
#   cmake -DVERSION=... -DCHANGELOG=... [-DMANUAL=...] -DPC=... -DPACKAGE=...
#         -P check_version.cmake
cmake_minimum_required(VERSION 3.21)

set(found "")
file(STRINGS "${CHANGELOG}" releases REGEX "^## \\[[0-9]")
list(GET releases 0 newest)
string(REGEX MATCH "[0-9][^]]*" newest "${newest}")
list(APPEND found "CHANGELOG.md's newest entry: ${newest}")
file(STRINGS "${PC}" pc REGEX "^Version: ")
string(REPLACE "Version: " "" pc "${pc}")
list(APPEND found "pics.pc: ${pc}")
include("${PACKAGE}")
list(APPEND found "the CMake package: ${PACKAGE_VERSION}")
if(MANUAL)
  file(STRINGS "${MANUAL}" th REGEX "^\\.TH ")
  string(REGEX MATCH "\"pics ([^\"]*)\"" _ "${th}")
  list(APPEND found "the manual page: ${CMAKE_MATCH_1}")
endif()

foreach(place IN LISTS found)
  if(NOT place MATCHES ": ${VERSION}$")
    list(JOIN found "\n  " found)
    message(FATAL_ERROR "pics.h says ${VERSION}, but\n  ${found}")
  endif()
endforeach()
