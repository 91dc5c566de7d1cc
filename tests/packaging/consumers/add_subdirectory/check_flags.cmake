# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Checks, from the build's compile_commands.json (COMMANDS), that pics.cpp
# is compiled with no warning flag but those the consumer's own consumer.cpp
# gets, unless WARNINGS is on: the consumer asked for pics's warnings, which
# must then be the flags README.md (README) lists in its row of
# PICS_WARNINGS, those for MSVC where MSVC is on, each of them, and no other
# of pics's own. -Werror is PICS_WERROR's, which the consumer may give.
# And, with a compiler that takes -std=, that pics.cpp is compiled at
# the consumer's language level (STANDARD, with GNU extensions if EXTENSIONS
# is on), or, where the consumer sets none, as C++11 without extensions.
cmake_minimum_required(VERSION 3.21)

file(READ "${COMMANDS}" json)
string(JSON count LENGTH "${json}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON file GET "${json}" ${index} file)
  string(JSON command GET "${json}" ${index} command)
  separate_arguments(words UNIX_COMMAND "${command}")
  if(file MATCHES "/pics\\.cpp$" AND NOT DEFINED pics_words)
    set(pics_words "${words}")
  elseif(file MATCHES "/consumer\\.cpp$")
    set(consumer_words "${words}")
  endif()
endforeach()
if(NOT DEFINED pics_words OR NOT DEFINED consumer_words)
  message(FATAL_ERROR "${COMMANDS} has no command for pics.cpp, or none for consumer.cpp")
endif()
list(JOIN pics_words " " pics_command)
set(own "")
foreach(word IN LISTS pics_words)
  if(word MATCHES "^(-W|-pedantic|/W[0-9])" AND NOT word STREQUAL "-Werror"
      AND NOT word IN_LIST consumer_words)
    list(APPEND own ${word})
  endif()
endforeach()
if(WARNINGS)
  file(READ "${README}" readme)
  if(NOT readme MATCHES "\n\\| `PICS_WARNINGS` \\|[^\n]*\\(`([^`]+)`, or `([^`]+)` with MSVC\\)")
    message(FATAL_ERROR "${README} has no row of PICS_WARNINGS that lists its flags as \
(`<flags>`, or `<flags>` with MSVC)")
  endif()
  set(listed "${CMAKE_MATCH_1}")
  if(MSVC)
    set(listed "${CMAKE_MATCH_2}")
  endif()
  separate_arguments(listed UNIX_COMMAND "${listed}")
  set(missing ${listed})
  list(REMOVE_ITEM missing ${pics_words})
  set(unlisted ${own})
  list(REMOVE_ITEM unlisted ${listed})
  if(missing OR unlisted)
    list(JOIN missing " " missing)
    list(JOIN unlisted " " unlisted)
    message(FATAL_ERROR "pics.cpp is compiled without the warning flags README.md lists, \
'${missing}', or with flags of pics's own that it does not list, '${unlisted}': ${pics_command}")
  endif()
elseif(own)
  list(JOIN own " " own)
  message(FATAL_ERROR "pics.cpp is compiled with warning flags of pics's own: ${own}")
endif()

if(GNU_LIKE)
  set(level "c++11")
  if(STANDARD)
    set(level "c++${STANDARD}")
    if(EXTENSIONS)
      set(level "gnu++${STANDARD}")
    endif()
  endif()
  set(std "")
  foreach(word IN LISTS pics_words)
    if(word MATCHES "^-std=")
      set(std ${word})
    endif()
  endforeach()
  # CMake leaves -std= out where the level a consumer asks for is the
  # compiler's own; no compiler takes C++11 without extensions by default.
  if(NOT std STREQUAL "-std=${level}" AND (std OR NOT STANDARD))
    message(FATAL_ERROR "pics.cpp is compiled with '${std}', not -std=${level}: ${pics_command}")
  endif()
endif()
