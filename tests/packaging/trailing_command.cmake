# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Included by a script run as `cmake [-D...] -P <script> -- <command...>`:
# sets `command` to the words after the `--`, which cmake leaves alone (with
# no `--`, it would take a `-D` or `-P` among them as its own).

set(command "")
set(first ${CMAKE_ARGC})
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(k RANGE 1 ${last})
  if(CMAKE_ARGV${k} STREQUAL "--")
    math(EXPR first "${k} + 1")
    break()
  endif()
endforeach()
if(first LESS_EQUAL last)
  foreach(k RANGE ${first} ${last})
    list(APPEND command "${CMAKE_ARGV${k}}")
  endforeach()
endif()
