# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Makes, in TO/<version> for each of VERSIONS, a copy of the project in
# SOURCE as that version would be released: what a build without tests reads
# (the files at the top and cmake/), with pics.h saying the version and the
# changelog's newest entry for it. Anything else in TO is removed.
#   cmake -DSOURCE=... -DTO=... "-DVERSIONS=<major.minor.patch> ..." -P copy_of_version.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${TO}")
# Not a checkout: no .git, nor the logs and builds that are kept beside it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/glob_escape.cmake)
pics_glob_escape(source "${SOURCE}")
file(GLOB files LIST_DIRECTORIES false "${source}/*")
list(FILTER files EXCLUDE REGEX "/(\\.git|build[^/]*)$")
separate_arguments(versions UNIX_COMMAND "${VERSIONS}")
foreach(version IN LISTS versions)
  set(copy ${TO}/${version})
  file(COPY ${files} "${SOURCE}/cmake" DESTINATION "${copy}")

  set(parts MAJOR MINOR PATCH)
  string(REPLACE "." ";" numbers "${version}")
  file(READ "${copy}/pics.h" header)
  foreach(part number IN ZIP_LISTS parts numbers)
    string(REGEX REPLACE "(#define PICS_VERSION_${part}) +[0-9]+" "\\1 ${number}" header "${header}")
  endforeach()
  file(WRITE "${copy}/pics.h" "${header}")

  # The new entry goes before the newest, with its date.
  file(READ "${copy}/CHANGELOG.md" changelog)
  string(REGEX MATCH "\n## \\[[0-9][^]]*\\]([^\n]*)" newest "${changelog}")
  if(NOT newest)
    message(FATAL_ERROR "${SOURCE}/CHANGELOG.md has no release entry")
  endif()
  string(REPLACE "${newest}" "\n## [${version}]${CMAKE_MATCH_1}\n${newest}" changelog "${changelog}")
  file(WRITE "${copy}/CHANGELOG.md" "${changelog}")
endforeach()
