# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Included by a script run as `cmake [-D...] -P <script> -- <command...>`:
# sets `command` to the words after the `--`, which cmake leaves alone (with
# no `--`, it would take a `-D` or `-P` among them as its own), but for a few
# that cmake 3.25 takes wherever they stand: -L and its forms, -N and -i,
# among others. A list that may hold them, such as an emulator's words, goes
# in one -D word instead. A word that holds a `;` stays one word.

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
