# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The version is written once, in pics.h, where a program can read it too.
# pics_version_of(<var> <text>) sets var to the version the text of a pics.h
# defines, MAJOR.MINOR.PATCH, or to the empty string if it does not define
# all three.
function(pics_version_of var text)
  set(version "")
  foreach(part MAJOR MINOR PATCH)
    if(NOT text MATCHES "(^|\n)#define PICS_VERSION_${part} +([0-9]+)\r?(\n|$)")
      set(${var} "" PARENT_SCOPE)
      return()
    endif()
    list(APPEND version ${CMAKE_MATCH_2})
  endforeach()
  list(JOIN version . version)
  set(${var} ${version} PARENT_SCOPE)
endfunction()
