# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by listing.trees: checks tree_listing (helpers.cmake), through which
# the checks that compare two trees (build.without_tests,
# build.reproducible) list them, on a table of trees made here under WORK;
# the expected listings are written in the table. A folder whose path holds
# [, ], * or ? is listed as any other; a tree with nothing in it fails the
# listing, since two empty listings are equal and their comparison would
# pass on nothing.
#   cmake -DWORK=... -P listing_trees.cmake
cmake_minimum_required(VERSION 3.21)

if(DEFINED LIST)
  # One listing, in a cmake of its own, since a failed one ends its script.
  include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
  tree_listing(listing "${LIST}")
  list(JOIN listing "|" listing)
  message("${listing}")
  return()
endif()

# name, folder under WORK, file made in it ("" for none), exit status,
# what the listing prints
set(cases
  "plain folder" "plain" "f" 0 "f [0-9a-f]+"
  "folder with brackets" "a [b]" "f" 0 "f [0-9a-f]+"
  "folder with * and ?" "a*b?c" "f" 0 "f [0-9a-f]+"
  "empty folder" "empty" "" 1 "no file is found in"
  "empty folder with brackets" "e [b]" "" 1 "no file is found in")
# A glob that takes `a [b]` for a pattern matches `a b`, and `a*b?c` matches
# `aXbYc`: each holds a file of its own, so that the wrong folder's listing
# shows.
set(decoys "a b" "e b" "aXbYc")

file(REMOVE_RECURSE "${WORK}")
foreach(decoy IN LISTS decoys)
  file(WRITE "${WORK}/${decoy}/decoy" "")
endforeach()
set(failures "")
list(LENGTH cases length)
math(EXPR last "${length} - 1")
foreach(at RANGE 0 ${last} 5)
  math(EXPR at_folder "${at} + 1")
  math(EXPR at_file "${at} + 2")
  math(EXPR at_status "${at} + 3")
  math(EXPR at_expected "${at} + 4")
  list(GET cases ${at} name)
  list(GET cases ${at_folder} folder)
  list(GET cases ${at_file} file)
  list(GET cases ${at_status} status)
  list(GET cases ${at_expected} expected)
  file(MAKE_DIRECTORY "${WORK}/${folder}")
  if(file)
    file(WRITE "${WORK}/${folder}/${file}" "${name}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} "-DLIST=${WORK}/${folder}" -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 10)
  string(STRIP "${out}" out)
  if(NOT result EQUAL status OR NOT out MATCHES "${expected}" OR out MATCHES "decoy")
    string(APPEND failures "\n  ${name}: exit ${result}, printed '${out}', not '${expected}'")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "tree_listing is wrong for:${failures}")
endif()
