# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by install.version, and by the rehearsal of a release: fails unless
# every place that states the version states VERSION, the version pics.h
# defines: the newest entry of the changelog, the manual page, pics.pc and
# the CMake package; and unless the manual page states the date of that
# entry. The entry is read by cmake/changelog.cmake. (debian_changelog.sh
# checks the Debian changelog.)
#   cmake -DVERSION=... -DCHANGELOG=... [-DMANUAL=...] -DPC=... -DPACKAGE=...
#         -P install_version.cmake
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

# Each place with its version, and its date if it has one.
foreach(place IN LISTS found)
  string(REGEX REPLACE "^[^:]*: " "" stated "${place}")
  if(NOT stated STREQUAL "${VERSION}" AND NOT stated STREQUAL "${release}")
    list(JOIN found "\n  " found)
    message(FATAL_ERROR "pics.h says ${VERSION}, CHANGELOG.md's entry of it ${PICS_RELEASE_DATE}, "
      "but\n  ${found}")
  endif()
endforeach()
