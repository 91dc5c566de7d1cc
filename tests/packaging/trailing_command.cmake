# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Included by a script run as `cmake [-D...] -P <script> -- <command...>`:
# sets `command` to the words after the `--`, which cmake leaves alone (with
# no `--`, it would take a `-D` or `-P` among them as its own), all but a few
# that cmake 3.25 takes wherever they stand, among them -L (and -LA, -LH,
# -LAH), -N, -i, --system-information and --find-package: so a list that may
# hold them (an emulator's words) is passed as one -D word instead. A word
# that holds a `;` stays one word.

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
    string(REPLACE ";" "\\;" word "${CMAKE_ARGV${k}}")
    list(APPEND command "${word}")
  endforeach()
endif()
