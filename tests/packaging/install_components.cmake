# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by install.components: fails unless each install component of the
# one install (setup.install, which kept the lists in LISTS) holds exactly
# its own files, the shared library has the names and soname of its
# version, and the program has the run path it needs (RUN_PATH, or none).
# The expected files are listed below, from the folders CMakeLists.txt
# passes in; the version is pics.h's.
#   cmake -DLISTS=... -DPREFIX=... -DBINDIR=... -DLIBDIR=... -DCMAKEDIR=... -DINCLUDEDIR=...
#         -DDOCDIR=... -DMANDIR=... -DKIND=static|shared -DWINDOWS=ON|OFF
#         -DCONFIG=<lower-case build type> -DVERSION=... [-DREADELF=...]
#         [-DRUN_PATH=...] -P install_components.cmake
cmake_minimum_required(VERSION 3.21)

# What a component installs, one file a line: under the prefix, relative
# to it, so that no list holds the prefix's name, whatever characters that
# has; elsewhere, absolute.
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
set(bin "${BINDIR}")
set(lib "${LIBDIR}")
set(package "${CMAKEDIR}")
set(include "${INCLUDEDIR}")
set(doc "${DOCDIR}")
set(man "${MANDIR}")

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
  # The list as cmake --install wrote it, absolute, read as text: file(STRINGS)
  # would cut a line at a letter beyond ASCII.
  file(READ "${LISTS}/${component}.txt" installed)
  string(REPLACE "\n${PREFIX}/" "\n" installed "\n${installed}")
  string(STRIP "${installed}" installed)
  string(REPLACE "\n" ";" installed "${installed}")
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
include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
cmake_path(ABSOLUTE_PATH bin BASE_DIRECTORY "${PREFIX}")
cmake_path(ABSOLUTE_PATH lib BASE_DIRECTORY "${PREFIX}")
# libpics.so -> libpics.so.<major> -> libpics.so.<version>, whose soname is
# libpics.so.<major>, the name programs ask for.
if(KIND STREQUAL "shared")
  file(READ_SYMLINK "${lib}/libpics.so" link)
  file(READ_SYMLINK "${lib}/libpics.so.${major}" soname_link)
  dynamic_entry(soname "${lib}/libpics.so.${VERSION}" SONAME)
  if(NOT link STREQUAL "libpics.so.${major}" OR NOT soname_link STREQUAL "libpics.so.${VERSION}"
      OR NOT soname STREQUAL "libpics.so.${major}")
    message(FATAL_ERROR "libpics.so links to '${link}', libpics.so.${major} to '${soname_link}',"
      " and the soname is '${soname}'")
  endif()
endif()
dynamic_entry(run_path "${bin}/pics" RUNPATH RPATH)
if(NOT "${run_path}" STREQUAL "${RUN_PATH}")
  message(FATAL_ERROR "the installed program's run path is '${run_path}', not '${RUN_PATH}'")
endif()
