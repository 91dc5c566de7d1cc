# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by install.into_usr (on this build) and build.for_usr (on a build
# configured for /usr): installs the build in BUILD into /usr as a Debian
# package does, staged with DESTDIR under STAGE. Then fails unless
# pkg-config (PKG_CONFIG, if given) prints `-lpics` alone for the staged
# pics.pc, since its folders are the system's, which pkg-config leaves out;
# unless, given READELF, the staged program has no run path, as its library
# is where the loader looks; and, given PREFIX, unless pics.pc installed
# into PREFIX names that prefix as it is. The expected values are those
# words, written here.
#   cmake -DBUILD=... -DSTAGE=... -DLIBDIR=<under the prefix> [-DPKG_CONFIG=...]
#         [-DREADELF=... -DBINDIR=...] [-DPREFIX=...] -P install_into_usr.cmake
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
install_build("${BUILD}" /usr DESTDIR "${STAGE}")

if(PKG_CONFIG)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PKG_CONFIG_PATH
      PKG_CONFIG_LIBDIR=${STAGE}/usr/${LIBDIR}/pkgconfig ${PKG_CONFIG} --cflags --libs pics
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT flags STREQUAL "-lpics")
    file(READ "${STAGE}/usr/${LIBDIR}/pkgconfig/pics.pc" pc)
    message(FATAL_ERROR "pkg-config --cflags --libs pics prints '${flags}', not '-lpics', for\n${pc}")
  endif()
endif()

if(READELF)
  dynamic_entry(run_path "${STAGE}/usr/${BINDIR}/pics" RUNPATH RPATH)
  if(NOT run_path STREQUAL "")
    message(FATAL_ERROR "the program in /usr/${BINDIR} has the run path '${run_path}'")
  endif()
endif()

if(PREFIX)
  install_build("${BUILD}" "${PREFIX}")
  file(STRINGS "${PREFIX}/${LIBDIR}/pkgconfig/pics.pc" pc_prefix REGEX "^prefix=" ENCODING UTF-8)
  string(REPLACE " " "\\ " escaped "${PREFIX}")
  if(NOT pc_prefix STREQUAL "prefix=${escaped}")
    message(FATAL_ERROR "installed into ${PREFIX}, pics.pc says '${pc_prefix}'")
  endif()
endif()
