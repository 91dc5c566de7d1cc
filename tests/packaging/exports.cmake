# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Fails unless the shared library exports exactly the four operations: on
# ELF, each under the version node PICS_1.0, from the dynamic symbol table
# (nm -D); on Windows, from the DLL's export table (objdump -p).
#   cmake -DFORMAT=elf|pe -DTOOL=<nm or objdump> -DLIBRARY=<file> -P exports.cmake
cmake_minimum_required(VERSION 3.21)

if(FORMAT STREQUAL "elf")
  execute_process(COMMAND ${TOOL} -D --defined-only "${LIBRARY}"
    OUTPUT_VARIABLE table RESULT_VARIABLE status)
  # "<address> <type> <name>", the version after the name.
  string(REGEX MATCHALL "[^\n]+" lines "${table}")
  set(symbols "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9a-f]* +[A-Za-z] +" "" name "${line}")
    if(NOT name MATCHES "^PICS_1\\.0(@@PICS_1\\.0)?$")  # the version node itself
      list(APPEND symbols "${name}")
    endif()
  endforeach()
  set(version "@@PICS_1\\.0")
else()
  execute_process(COMMAND ${TOOL} -p "${LIBRARY}" OUTPUT_VARIABLE table RESULT_VARIABLE status)
  string(REGEX REPLACE ".*\\[Ordinal/Name Pointer\\] Table\n" "" table "${table}")
  string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [^\n]+" lines "${table}")
  set(symbols "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\t\\[ *[0-9]+\\] " "" name "${line}")
    list(APPEND symbols "${name}")
  endforeach()
  set(version "")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} cannot read ${LIBRARY}")
endif()

# width, frame, vcat and hcat, each of const references, as mangled names.
set(expected "_Z4hcatRK[^@]*${version}" "_Z4vcatRK[^@]*${version}" "_Z5frameRK[^@]*${version}"
  "_Z5widthRK[^@]*${version}")
list(SORT symbols)
list(LENGTH symbols count)
set(matched 0)
foreach(symbol pattern IN ZIP_LISTS symbols expected)
  if(symbol MATCHES "^${pattern}$")
    math(EXPR matched "${matched} + 1")
  endif()
endforeach()
if(NOT count EQUAL 4 OR NOT matched EQUAL 4)
  list(JOIN symbols "\n  " symbols)
  message(FATAL_ERROR "${LIBRARY} exports more or less than the four operations:\n  ${symbols}")
endif()
message(STATUS "${LIBRARY} exports exactly width, frame, vcat and hcat")
