# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Installs the build in BUILD into PREFIX and fails unless it holds the same
# files, byte for byte and link for link, as the install in THEIRS.
#   cmake -DBUILD=... -DPREFIX=... -DTHEIRS=... -P check_same_install.cmake
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/install_build.cmake)
install_build("${BUILD}" "${PREFIX}")

function(contents out root)
  # The folder's name as a pattern that matches it alone, whatever
  # characters it has: [, ], * and ? each in a class of its own.
  string(REGEX REPLACE "([][*?])" "[\\1]" pattern "${root}")
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}" "${pattern}/*")
  list(SORT files)
  set(ret "")
  foreach(file IN LISTS files)
    if(IS_SYMLINK "${root}/${file}")
      file(READ_SYMLINK "${root}/${file}" hash)
      set(hash "-> ${hash}")
    else()
      file(SHA256 "${root}/${file}" hash)
    endif()
    list(APPEND ret "${file} ${hash}")
  endforeach()
  set(${out} "${ret}" PARENT_SCOPE)
endfunction()

contents(ours "${PREFIX}")
contents(theirs "${THEIRS}")
if(NOT ours OR NOT theirs)
  message(FATAL_ERROR "no file is found in ${PREFIX}, or none in ${THEIRS}")
endif()
if(NOT ours STREQUAL theirs)
  list(JOIN ours "\n  " ours)
  list(JOIN theirs "\n  " theirs)
  message(FATAL_ERROR "built elsewhere, the install differs:\n  ${ours}\nnot\n  ${theirs}")
endif()
