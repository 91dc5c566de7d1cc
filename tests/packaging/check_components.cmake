# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Fails unless each install component holds exactly its own files, the
# shared library has the names and soname of its version, and the program
# has the run path it needs (RUN_PATH, or none).
#   cmake -DLISTS=... -DPREFIX=... -DBINDIR=... -DLIBDIR=... -DCMAKEDIR=... -DINCLUDEDIR=...
#         -DDOCDIR=... -DMANDIR=... -DKIND=static|shared -DWINDOWS=ON|OFF
#         -DCONFIG=<lower-case build type> -DVERSION=... [-DREADELF=...]
#         [-DRUN_PATH=...] -P check_components.cmake
cmake_minimum_required(VERSION 3.21)

# A folder as the install lists name it: under the prefix, or absolute.
function(full out folder)
  if(IS_ABSOLUTE "${folder}")
    set(${out} "${folder}" PARENT_SCOPE)
  else()
    set(${out} "${PREFIX}/${folder}" PARENT_SCOPE)
  endif()
endfunction()
full(bin "${BINDIR}")
full(lib "${LIBDIR}")
full(package "${CMAKEDIR}")
full(include "${INCLUDEDIR}")
full(doc "${DOCDIR}")
full(man "${MANDIR}")
string(REGEX MATCH "^[0-9]+" major "${VERSION}")

set(runtime "")
set(development "${include}/pics.h" "${lib}/libpics.a" "${lib}/pkgconfig/pics.pc"
  "${package}/pics-config.cmake" "${package}/pics-config-version.cmake"
  "${package}/pics-static-targets.cmake"
  "${package}/pics-static-targets-${CONFIG}.cmake")
set(program "${bin}/pics")
if(WINDOWS)
  set(program "${bin}/pics.exe")
else()
  list(APPEND program "${man}/man1/pics.1.gz")
endif()
if(KIND STREQUAL "shared")
  list(APPEND runtime "${doc}/LICENSE")
  list(APPEND development "${package}/pics-shared-targets.cmake"
    "${package}/pics-shared-targets-${CONFIG}.cmake")
  if(WINDOWS)
    list(APPEND runtime "${bin}/libpics-${major}.dll")
    list(APPEND development "${lib}/libpics.dll.a")
  else()
    list(APPEND runtime "${lib}/libpics.so.${VERSION}" "${lib}/libpics.so.${major}")
    list(APPEND development "${lib}/libpics.so")
  endif()
else()
  list(APPEND development "${doc}/LICENSE")
endif()

foreach(component runtime development program)
  file(STRINGS "${LISTS}/${component}.txt" installed)
  list(SORT installed)
  list(SORT ${component})
  if(NOT installed STREQUAL ${component})
    list(JOIN installed "\n  " installed)
    list(JOIN ${component} "\n  " expected)
    message(FATAL_ERROR
      "the ${component} component installs\n  ${installed}\nnot\n  ${expected}")
  endif()
endforeach()

if(NOT READELF)
  return()
endif()
# libpics.so -> libpics.so.<major> -> libpics.so.<version>, whose soname is
# libpics.so.<major>, the name programs ask for.
if(KIND STREQUAL "shared")
  file(READ_SYMLINK "${lib}/libpics.so" link)
  file(READ_SYMLINK "${lib}/libpics.so.${major}" soname_link)
  execute_process(COMMAND ${READELF} -d "${lib}/libpics.so.${VERSION}" OUTPUT_VARIABLE dynamic)
  string(REGEX MATCH "Library soname: \\[([^]]*)\\]" _ "${dynamic}")
  if(NOT link STREQUAL "libpics.so.${major}" OR NOT soname_link STREQUAL "libpics.so.${VERSION}"
      OR NOT CMAKE_MATCH_1 STREQUAL "libpics.so.${major}")
    message(FATAL_ERROR "libpics.so links to '${link}', libpics.so.${major} to '${soname_link}',"
      " and the soname is '${CMAKE_MATCH_1}'")
  endif()
endif()
execute_process(COMMAND ${READELF} -d "${bin}/pics" OUTPUT_VARIABLE dynamic)
string(REGEX MATCH "\\((RPATH|RUNPATH)\\)[^\n]*\\[([^]]*)\\]" _ "${dynamic}")
if(NOT "${CMAKE_MATCH_2}" STREQUAL "${RUN_PATH}")
  message(FATAL_ERROR "the installed program's run path is '${CMAKE_MATCH_2}', not '${RUN_PATH}'")
endif()
