# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by setup.version_copies, and included by configure.changelog and
# configure.depends: makes, in TO/<version> for each of VERSIONS, a copy of
# the project in SOURCE as that version would be released: what a build
# without tests reads, with pics.h saying the version and the changelog a
# new newest entry for it, of the newest entry's date. Anything else in TO
# is removed.
#   cmake -DSOURCE=... -DTO=... "-DVERSIONS=<major.minor.patch> ..." -P setup_version_copies.cmake
# Included, it only defines pics_copy_source(<source> <copy>), which copies
# what a build without tests reads: the files at the top and cmake/; and
# pics_configure_options(<var>), the options that configure a copy as this
# build is configured, from the script's GENERATOR, MAKE_PROGRAM, COMPILER
# and TOOLCHAIN, each of which may be empty.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/version.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/changelog.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/glob_escape.cmake)

function(pics_copy_source source copy)
  pics_glob_escape(pattern "${source}")
  file(GLOB files LIST_DIRECTORIES false "${pattern}/*")
  # Not a checkout: no .git, nor the logs and builds that are kept beside it.
  list(FILTER files EXCLUDE REGEX "/(\\.git|build[^/]*)$")
  file(COPY ${files} "${source}/cmake" DESTINATION "${copy}")
endfunction()

function(pics_configure_options out)
  set(options "")
  if(GENERATOR)
    list(APPEND options -G "${GENERATOR}")
  endif()
  foreach(setting MAKE_PROGRAM:CMAKE_MAKE_PROGRAM COMPILER:CMAKE_CXX_COMPILER
      TOOLCHAIN:CMAKE_TOOLCHAIN_FILE)
    string(REPLACE ":" ";" setting "${setting}")
    list(GET setting 0 given)
    list(GET setting 1 variable)
    if(${given})
      list(APPEND options "-D${variable}=${${given}}")
    endif()
  endforeach()
  set(${out} "${options}" PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  return()
endif()
file(REMOVE_RECURSE "${TO}")
pics_version_read(version "${SOURCE}/pics.h")
pics_changelog_read("${SOURCE}/CHANGELOG.md" "${version}")
separate_arguments(versions UNIX_COMMAND "${VERSIONS}")
foreach(version IN LISTS versions)
  set(copy "${TO}/${version}")
  pics_copy_source("${SOURCE}" "${copy}")
  file(READ "${copy}/pics.h" text)
  pics_version_set(text "${text}" ${version})
  file(WRITE "${copy}/pics.h" "${text}")
  file(READ "${copy}/CHANGELOG.md" text)
  pics_changelog_add(text "${text}" ${version} ${PICS_RELEASE_DATE})
  file(WRITE "${copy}/CHANGELOG.md" "${text}")
endforeach()
