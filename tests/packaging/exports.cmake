# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Fails unless the shared library exports exactly what the version script
# MAP makes global, one symbol for each pattern: on ELF, each under the
# version node that names it, from the dynamic symbol table (nm -D); on
# Windows, from the DLL's export table (objdump -p).
#   cmake -DFORMAT=elf|pe -DTOOL=<nm or objdump> -DLIBRARY=<file> -DMAP=<pics.map>
#         -P exports.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/pics_map.cmake)

# objdump's headings are translated, as any language the user reads.
set(ENV{LC_ALL} C)
if(FORMAT STREQUAL "elf")
  execute_process(COMMAND ${TOOL} -D --defined-only "${LIBRARY}"
    OUTPUT_VARIABLE table RESULT_VARIABLE status)
  # "<address> <type> <name>", the version after the name.
  string(REGEX MATCHALL "[^\n]+" lines "${table}")
  set(symbols "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9a-f]* +[A-Za-z] +" "" name "${line}")
    list(APPEND symbols "${name}")
  endforeach()
else()
  execute_process(COMMAND ${TOOL} -p "${LIBRARY}" OUTPUT_VARIABLE table RESULT_VARIABLE status)
  string(REGEX REPLACE ".*\\[Ordinal/Name Pointer\\] Table\n" "" table "${table}")
  string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [^\n]+" lines "${table}")
  set(symbols "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\t\\[ *[0-9]+\\] " "" name "${line}")
    list(APPEND symbols "${name}")
  endforeach()
endif()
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
