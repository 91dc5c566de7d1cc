# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# What the packaging scripts share, each in one place:
#   install_build(<build> <prefix> [LISTS <folder>] [DESTDIR <folder>])
#     installs a build, the way every install of the tests is made;
#   tree_listing(<out> <root> [TIMES] [EXCLUDE <regex>])
#     lists a tree with the hash of each file, for two trees to be compared;
#   dynamic_entry(<out> <file> <tag>...), dynamic_value(<out> <text> <tag>...)
#     read an entry of an ELF file's dynamic section with readelf;
#   trailing_command(<out>)
#     reads the command given after `--` to a script run with cmake -P;
#   flat_text(<out> <text>), wrapped_pattern(<out> <phrase>)
#     read a message as wrapped anywhere, by CMake or a script.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/glob_escape.cmake)

# Installs the whole build into an empty prefix, one component at a time,
# and fails if that fails or if anything is installed outside the three
# components. With LISTS, what each component installed is listed in
# <folder>/<component>.txt; with DESTDIR, the files go below that folder,
# emptied first, as a packager stages them.

function(install_build build prefix)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "LISTS;DESTDIR" "")
  set(install ${CMAKE_COMMAND} --install "${build}" --prefix "${prefix}")
  if(arg_DESTDIR)
    file(REMOVE_RECURSE "${arg_DESTDIR}")
    set(install ${CMAKE_COMMAND} -E env "DESTDIR=${arg_DESTDIR}" ${install})
  else()
    file(REMOVE_RECURSE "${prefix}")
  endif()
  if(arg_LISTS)
    file(REMOVE_RECURSE "${arg_LISTS}")
    file(MAKE_DIRECTORY "${arg_LISTS}")
  endif()
  foreach(component runtime development program Unspecified)
    # cmake --install lists what a component installed in the build folder;
    # an empty component writes no list.
    set(manifest "${build}/install_manifest_${component}.txt")
    file(REMOVE "${manifest}")
    execute_process(COMMAND ${install} --component ${component}
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "installing the ${component} component of ${build} failed:\n${out}")
    endif()
    set(installed "")
    if(EXISTS "${manifest}")
      file(READ "${manifest}" installed)
      file(REMOVE "${manifest}")
    endif()
    if(component STREQUAL "Unspecified")
      if(NOT installed STREQUAL "")
        message(FATAL_ERROR "${build} installs files of no component:\n${installed}")
      endif()
    elseif(arg_LISTS)
      file(WRITE "${arg_LISTS}/${component}.txt" "${installed}")
    endif()
  endforeach()
endfunction()

# Sets <out> to each file and folder under <root>, relative to it and
# sorted, with a symbolic link's target, or a file's SHA-256 (and, with
# TIMES, its modification time), leaving out the paths that match EXCLUDE.
# Fails if it finds nothing: two listings of nothing are equal, and a check
# that compares them would compare nothing.
function(tree_listing out root)
  cmake_parse_arguments(PARSE_ARGV 2 arg "TIMES" "EXCLUDE" "")
  pics_glob_escape(pattern "${root}")
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${root}" "${pattern}/*")
  if(arg_EXCLUDE)
    list(FILTER entries EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  if(NOT entries)
    message(FATAL_ERROR "no file is found in ${root}")
  endif()
  list(SORT entries)
  set(ret "")
  foreach(entry IN LISTS entries)
    set(path "${root}/${entry}")
    if(IS_SYMLINK "${path}")
      file(READ_SYMLINK "${path}" state)
      set(state "-> ${state}")
    elseif(IS_DIRECTORY "${path}")
      set(state "folder")
    else()
      file(SHA256 "${path}" state)
      if(arg_TIMES)
        file(TIMESTAMP "${path}" time "%s")
        string(APPEND state " ${time}")
      endif()
    endif()
    list(APPEND ret "${entry} ${state}")
  endforeach()
  set(${out} "${ret}" PARENT_SCOPE)
endfunction()

# Sets <out> to the value readelf (READELF) shows for the first of the tags
# it finds in the file's dynamic section (SONAME, RUNPATH, ...), or to
# nothing.
function(dynamic_entry out file)
  execute_process(COMMAND ${READELF} -d "${file}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${READELF} cannot read ${file}")
  endif()
  dynamic_value(value "${dynamic}" ${ARGN})
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Sets <out> to the value of the first of the tags found in `readelf -d`'s
# output, or to nothing. The entry is found by its tag, which readelf prints
# in any language, and read to the last ] of its line, so that a folder's
# brackets stay in it:
#   " 0x... (RUNPATH)  Library runpath: [<value>]"
function(dynamic_value out dynamic)
  list(JOIN ARGN "|" tags)
  string(REGEX MATCH "\\((${tags})\\)[^[\n]*\\[([^\n]*)\\]" _ "${dynamic}")
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# For a script run as `cmake [-D...] -P <script> -- <command...>`: sets
# <out> to the words after the `--`, which cmake leaves alone (with no `--`,
# it would take a `-D` or `-P` among them as its own), but for a few that
# cmake 3.25 takes wherever they stand: -L and its forms, -N and -i, among
# others. A list that may hold them, such as an emulator's words, goes in
# one -D word instead. A word that holds a `;` stays one word.
function(trailing_command out)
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
  set(${out} "${command}" PARENT_SCOPE)
endfunction()

# CMake wraps a long message at any space, and so may a script: a check of
# what a command said reads each run of spaces and line breaks as one space.
# wrapped_pattern sets <out> to a regular expression (a test's
# PASS_REGULAR_EXPRESSION) of the phrase, each space of which matches such a
# run; flat_text sets it to the text with each such run made one space.
function(wrapped_pattern out phrase)
  string(REPLACE " " "[ \n]+" pattern "${phrase}")
  set(${out} "${pattern}" PARENT_SCOPE)
endfunction()
function(flat_text out text)
  wrapped_pattern(run " ")
  string(REGEX REPLACE "${run}" " " flat "${text}")
  set(${out} "${flat}" PARENT_SCOPE)
endfunction()
