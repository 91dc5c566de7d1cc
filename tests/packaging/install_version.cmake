# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by install.version, and by the rehearsal of a release: fails unless
# every place that states the version states VERSION, the version pics.h
# defines: the newest entry of the changelog, the manual page, pics.pc, the
# CMake package and the Debian changelog; and unless the manual page and the
# Debian changelog state the date of that entry. The entry is read, and its
# date put in a Debian changelog's form, by cmake/changelog.cmake, whose
# calendar configure.dates tries on known days.
#   cmake -DVERSION=... -DCHANGELOG=... [-DMANUAL=...] -DPC=... -DPACKAGE=...
#         [-DDEBIAN_CHANGELOG=...] -P install_version.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/changelog.cmake)

# Stops unless the newest entry is that of VERSION, with a date.
pics_changelog_read("${CHANGELOG}" "${VERSION}")
set(found "CHANGELOG.md's newest entry: ${VERSION} of ${PICS_RELEASE_DATE}")
set(release "${VERSION} of ${PICS_RELEASE_DATE}")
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
  file(STRINGS "${DEBIAN_CHANGELOG}" lines)
  list(GET lines 0 title)
  string(REGEX MATCH "^pics \\(([^)]*)\\)" _ "${title}")
  set(debian_version "${CMAKE_MATCH_1}")
  list(FILTER lines INCLUDE REGEX "^ -- ")
  list(GET lines 0 trailer)
  # The trailer ends with two spaces and the date.
  string(REGEX REPLACE "^.*  " "" debian_date "${trailer}")
  set(date_stated "another date (${debian_date})")
  if(debian_date STREQUAL PICS_RELEASE_DATE_RFC5322)
    set(date_stated "${PICS_RELEASE_DATE}")
  endif()
  list(APPEND found "the Debian changelog: ${debian_version} of ${date_stated}")
endif()

# Each place with its version, and its date if it has one.
foreach(place IN LISTS found)
  string(REGEX REPLACE "^[^:]*: " "" stated "${place}")
  if(NOT stated STREQUAL "${VERSION}" AND NOT stated STREQUAL "${release}")
    list(JOIN found "\n  " found)
    message(FATAL_ERROR "pics.h says ${VERSION}, CHANGELOG.md's entry of it ${PICS_RELEASE_DATE}, "
      "but\n  ${found}")
  endif()
endforeach()
