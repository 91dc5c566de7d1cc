# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Checks, from the build's compile_commands.json (COMMANDS), that pics.cpp
# is compiled with no warning flag but those the consumer's own consumer.cpp
# gets, unless WARNINGS is on: the consumer asked for pics's warnings, and
# -Wall must then be there. -Werror is PICS_WERROR's, which the consumer may
# give.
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
set(own "")
foreach(word IN LISTS pics_words)
  if(word MATCHES "^(-W|-pedantic|/W[0-9])" AND NOT word STREQUAL "-Werror"
      AND NOT word IN_LIST consumer_words)
    list(APPEND own ${word})
  endif()
endforeach()
if(WARNINGS AND NOT "-Wall" IN_LIST own)
  message(FATAL_ERROR "pics.cpp is compiled without pics's warning flags, which were asked for: \
${pics_words}")
elseif(NOT WARNINGS AND own)
  message(FATAL_ERROR "pics.cpp is compiled with warning flags of pics's own: ${own}")
endif()
