# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Fails unless every place that states the version states VERSION, the
# version pics.h defines: the newest entry of the changelog, the manual page,
# pics.pc, the CMake package and the Debian changelog; and unless the manual
# page and the Debian changelog state the date of that entry.
#   cmake -DVERSION=... -DCHANGELOG=... [-DMANUAL=...] -DPC=... -DPACKAGE=...
#         [-DDEBIAN_CHANGELOG=...] -P check_version.cmake
cmake_minimum_required(VERSION 3.21)

set(found "")
file(STRINGS "${CHANGELOG}" releases REGEX "^## \\[[0-9]")
list(GET releases 0 newest)
string(REGEX MATCH "^## \\[([^]]*)\\] - ([0-9-]*)" _ "${newest}")
set(date "${CMAKE_MATCH_2}")
list(APPEND found "CHANGELOG.md's newest entry: ${CMAKE_MATCH_1} of ${date}")
set(release "${VERSION} of ${date}")
file(STRINGS "${PC}" pc REGEX "^Version: ")
string(REPLACE "Version: " "" pc "${pc}")
list(APPEND found "pics.pc: ${pc}")
include("${PACKAGE}")
list(APPEND found "the CMake package: ${PACKAGE_VERSION}")
if(MANUAL)
  file(STRINGS "${MANUAL}" th REGEX "^\\.TH ")
  string(REGEX MATCH "^\\.TH PICS 1 ([^ ]*) \"pics ([^\"]*)\"" _ "${th}")
  list(APPEND found "the manual page: ${CMAKE_MATCH_2} of ${CMAKE_MATCH_1}")
endif()
if(DEBIAN_CHANGELOG)
  # Its dates are those of RFC 5322: Wed, 23 Dec 2026 00:00:00 +0000.
  file(STRINGS "${DEBIAN_CHANGELOG}" lines)
  list(GET lines 0 title)
  string(REGEX MATCH "^pics \\(([^)]*)\\)" _ "${title}")
  set(debian_version "${CMAKE_MATCH_1}")
  list(FILTER lines INCLUDE REGEX "^ -- ")
  list(GET lines 0 trailer)
  string(REGEX MATCH ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) 00:00:00 \\+0000$" _
    "${trailer}")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months "${CMAKE_MATCH_2}" month)
  math(EXPR month "${month} + 101")
  string(SUBSTRING "${month}" 1 2 month)
  list(APPEND found
    "the Debian changelog: ${debian_version} of ${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1}")
endif()

# Each place with its version, and its date if it has one.
foreach(place IN LISTS found)
  string(REGEX REPLACE "^[^:]*: " "" stated "${place}")
  if(NOT stated STREQUAL "${VERSION}" AND NOT stated STREQUAL "${release}")
    list(JOIN found "\n  " found)
    message(FATAL_ERROR "pics.h says ${VERSION}, CHANGELOG.md's entry of it ${date}, but\n  ${found}")
  endif()
endforeach()
