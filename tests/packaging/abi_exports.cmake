# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by abi.exports (on this build's library) and abi.exports_another_build
# (on a DLL another build makes of pics.cpp): fails unless the shared
# library exports exactly what the version script MAP makes global, one
# symbol for each pattern: on ELF, each under the version node that names
# it, from the dynamic symbol table (nm -D); on Windows, from the DLL's
# export table (objdump -p).
#   cmake -DFORMAT=elf|pe -DTOOL=<nm or objdump> -DLIBRARY=<file> -DMAP=<pics.map>
#         -P abi_exports.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/pics_map.cmake)

# objdump translates its headings into the user's language; in the C locale
# they are the ones read here.
set(ENV{LC_ALL} C)
if(FORMAT STREQUAL "elf")
  execute_process(COMMAND ${TOOL} -D --defined-only "${LIBRARY}"
    OUTPUT_VARIABLE table RESULT_VARIABLE status)
  # "<address> <type> <name>", the version after the name.
  set(entry "[^\n]+")
  set(before_name "^[0-9a-f]* +[A-Za-z] +")
else()
  execute_process(COMMAND ${TOOL} -p "${LIBRARY}" OUTPUT_VARIABLE table RESULT_VARIABLE status)
  string(REGEX REPLACE ".*\\[Ordinal/Name Pointer\\] Table\n" "" table "${table}")
  # "\t[<ordinal>] <name>"
  set(entry "\t\\[ *[0-9]+\\] [^\n]+")
  set(before_name "^\t\\[ *[0-9]+\\] ")
endif()
string(REGEX MATCHALL "${entry}" lines "${table}")
list(TRANSFORM lines REPLACE "${before_name}" "" OUTPUT_VARIABLE symbols)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} cannot read ${LIBRARY}")
endif()

# Each pattern, a glob of a mangled name, as a regular expression of the
# symbol (on ELF, with its node after it); the node itself is a symbol too,
# which llvm-nm shows with its own name after it.
pics_map_read("${MAP}" map)
set(expected "")
foreach(node IN LISTS map_NODES)
  set(version "")
  if(FORMAT STREQUAL "elf")
    string(REPLACE "." "\\." node_pattern "${node}")
    set(version "@@${node_pattern}")
    list(APPEND expected "${node_pattern}(${version})?")
  endif()
  foreach(glob IN LISTS map_${node})
    string(REGEX REPLACE "([.+^$()|\\\\])" "\\\\\\1" pattern "${glob}")
    string(REPLACE "*" "[^@]*" pattern "${pattern}")
    string(REPLACE "?" "[^@]" pattern "${pattern}")
    list(APPEND expected "${pattern}${version}")
  endforeach()
endforeach()

set(wrong "")
foreach(pattern IN LISTS expected)
  set(matched "")
  foreach(symbol IN LISTS symbols)
    if(symbol MATCHES "^${pattern}$")
      list(APPEND matched "${symbol}")
    endif()
  endforeach()
  list(LENGTH matched count)
  if(NOT count EQUAL 1)
    list(APPEND wrong "${count} symbols for ${pattern}")
  endif()
  list(REMOVE_ITEM symbols ${matched})
endforeach()
if(wrong OR symbols)
  list(TRANSFORM symbols PREPEND "not global: ")
  list(APPEND wrong ${symbols})
  list(JOIN wrong "\n  " wrong)
  message(FATAL_ERROR "${LIBRARY} does not export what ${MAP} makes global, each once:\n  ${wrong}")
endif()
message(STATUS "${LIBRARY} exports exactly what ${MAP} makes global")
