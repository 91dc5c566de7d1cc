# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Fails unless each file of PRESENT is in FOLDER and no file of ABSENT is.
#   cmake -DFOLDER=... -DPRESENT=<files> -DABSENT=<files> -P check_files.cmake
cmake_minimum_required(VERSION 3.21)

foreach(file IN LISTS PRESENT)
  if(NOT EXISTS "${FOLDER}/${file}")
    message(FATAL_ERROR "${file} was not built")
  endif()
endforeach()
foreach(file IN LISTS ABSENT)
  if(EXISTS "${FOLDER}/${file}")
    message(FATAL_ERROR "${file} was built, and should not have been")
  endif()
endforeach()
