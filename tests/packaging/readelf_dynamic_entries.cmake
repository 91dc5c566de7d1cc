# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by readelf.dynamic_entries: checks dynamic_value (helpers.cmake),
# through which install.components, install.into_usr, build.for_usr and the
# consumers' run-path checks read an ELF file's dynamic section, on a table
# of lines as `readelf -d` prints them; the expected values are written in
# the table. A value keeps the brackets of a folder's name, the tag is found
# in any language, and a file without the tag has no value.
#   cmake -P readelf_dynamic_entries.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)

set(soname " 0x000000000000000e (SONAME)             Library soname: [libpics.so.1]")
set(needed " 0x0000000000000001 (NEEDED)             Shared library: [libpics.so.1]")
set(runpath " 0x000000000000001d (RUNPATH)            Library runpath: [$ORIGIN/../lib]")
set(bracketed " 0x000000000000001d (RUNPATH)            Library runpath: [/home/a [b]/lib:/c]")
set(french " 0x000000000000001d (RUNPATH)            Chemin d'exécution : [/a [b]/lib]")
set(rpath " 0x000000000000000f (RPATH)              Library rpath: [/x]")

# name, output of readelf (lines joined by |), tags (joined by |), value
set(cases
  "soname" "${needed}|${soname}|${runpath}" "SONAME" "libpics.so.1"
  "run path" "${needed}|${soname}|${runpath}" "RUNPATH|RPATH" "$ORIGIN/../lib"
  "run path with brackets" "${needed}|${bracketed}|${soname}" "RUNPATH|RPATH" "/home/a [b]/lib:/c"
  "another language" "${french}" "RUNPATH" "/a [b]/lib"
  "the older tag" "${needed}|${rpath}" "RUNPATH|RPATH" "/x"
  "no such tag" "${needed}|${soname}" "RUNPATH|RPATH" "")

set(failures "")
list(LENGTH cases length)
math(EXPR last "${length} - 1")
foreach(at RANGE 0 ${last} 4)
  math(EXPR at_text "${at} + 1")
  math(EXPR at_tags "${at} + 2")
  math(EXPR at_expected "${at} + 3")
  list(GET cases ${at} name)
  list(GET cases ${at_text} text)
  list(GET cases ${at_tags} tags)
  list(GET cases ${at_expected} expected)
  string(REPLACE "|" "\n" text "\n${text}\n")
  string(REPLACE "|" ";" tags "${tags}")
  dynamic_value(value "${text}" ${tags})
  if(NOT value STREQUAL expected)
    string(APPEND failures "\n  ${name}: '${value}', not '${expected}'")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "dynamic_value reads wrong:${failures}")
endif()
