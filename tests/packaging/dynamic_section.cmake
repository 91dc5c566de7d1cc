# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Included by the scripts that read an ELF file's dynamic section with
# readelf (READELF): dynamic_entry(<out> <file> <tag>...) sets <out> to the
# value readelf shows for the first of the tags it finds (SONAME, RUNPATH,
# ...), or to nothing. The entry is found by its tag, which readelf prints
# in any language, and read to the end of its line, so that a folder's
# brackets stay in it.

function(dynamic_entry out file)
  list(JOIN ARGN "|" tags)
  execute_process(COMMAND ${READELF} -d "${file}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${READELF} cannot read ${file}")
  endif()
  # " 0x... (RUNPATH)  Library runpath: [<value>]"
  string(REGEX MATCH "\\((${tags})\\)[^[\n]*\\[([^\n]*)\\]" _ "${dynamic}")
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()
