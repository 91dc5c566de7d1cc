# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The version is written once, in pics.h, where a program can read it too.
# Every reader and writer of it is here:
#
#   pics_version_of(<var> <text>)
#     sets var to the version the text of a pics.h defines, MAJOR.MINOR.PATCH,
#     or to "" if it does not define all three. A pics.h whose lines end in
#     CRLF, as a checkout on Windows may give it, reads the same: file(READ)
#     and execute_process hand a CRLF over as a line feed.
#   pics_version_read(<var> <pics.h>)
#     the same of a file, stopping with the file's name where it has none.
#   pics_version_set(<var> <text> <MAJOR.MINOR.PATCH>)
#     sets var to the text with that version in its three definitions.
#   pics_version_next_patch(<var> <MAJOR.MINOR.PATCH>)
#     sets var to the version of the next patch release: 1.1.0 gives 1.1.1.
#
# As a script, for a shell that needs the same answers:
#   cmake -DPICS_H=<file> -P version.cmake                 prints the version
#   cmake -DPICS_H=<file> -DNEXT_PATCH=ON -P version.cmake  prints the next patch release's
#   cmake -DPICS_H=<file> -DSET=<version> -P version.cmake  writes it there
function(pics_version_of var text)
  set(version "")
  foreach(part MAJOR MINOR PATCH)
    if(NOT text MATCHES "(^|\n)#define PICS_VERSION_${part} +([0-9]+)(\n|$)")
      set(${var} "" PARENT_SCOPE)
      return()
    endif()
    list(APPEND version ${CMAKE_MATCH_2})
  endforeach()
  list(JOIN version . version)
  set(${var} ${version} PARENT_SCOPE)
endfunction()

function(pics_version_read var header)
  if(NOT EXISTS "${header}")
    message(FATAL_ERROR "${header} is missing; it defines the version of pics")
  endif()
  file(READ "${header}" text)
  pics_version_of(version "${text}")
  if(NOT version)
    message(FATAL_ERROR "${header} does not define PICS_VERSION_MAJOR, _MINOR and _PATCH, "
      "each on a line `#define PICS_VERSION_<part> <number>`")
  endif()
  set(${var} ${version} PARENT_SCOPE)
endfunction()

function(pics_version_set var text version)
  if(NOT version MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "${version} is not a version MAJOR.MINOR.PATCH")
  endif()
  set(numbers ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
  set(parts MAJOR MINOR PATCH)
  foreach(part number IN ZIP_LISTS parts numbers)
    string(REGEX REPLACE "(^|\n)(#define PICS_VERSION_${part}) +[0-9]+" "\\1\\2 ${number}"
      text "${text}")
  endforeach()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

function(pics_version_next_patch var version)
  if(NOT version MATCHES "^([0-9]+\\.[0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "${version} is not a version MAJOR.MINOR.PATCH")
  endif()
  math(EXPR patch "${CMAKE_MATCH_2} + 1")
  set(${var} ${CMAKE_MATCH_1}.${patch} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT PICS_H)
    message(FATAL_ERROR "usage: cmake -DPICS_H=<file> [-DNEXT_PATCH=ON | -DSET=<version>] -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  pics_version_read(version "${PICS_H}")
  if(DEFINED SET)
    file(READ "${PICS_H}" text)
    pics_version_set(text "${text}" "${SET}")
    file(WRITE "${PICS_H}" "${text}")
    pics_version_read(version "${PICS_H}")
    if(NOT version STREQUAL SET)
      message(FATAL_ERROR "${PICS_H} says ${version} after ${SET} was written into it")
    endif()
  else()
    if(NEXT_PATCH)
      pics_version_next_patch(version ${version})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${version}")
  endif()
endif()
