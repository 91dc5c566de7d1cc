# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by install.pc_prefix: fails unless pics.pc, installed with the
# development component of BUILD into each prefix of the table below (staged
# under WORK with DESTDIR), names its prefix as it is in the system's
# prefixes /usr and /usr/local, where pkg-config then leaves the system's
# folders out of the flags, and finds it from its own folder in any other,
# so that the install can be moved. LIBDIR is the build's library folder,
# relative to the prefix.
#   cmake -DBUILD=... -DLIBDIR=... -DWORK=... -P install_pc_prefix.cmake
cmake_minimum_required(VERSION 3.21)

# From pics.pc's folder, LIBDIR/pkgconfig, up to the prefix.
file(RELATIVE_PATH up "/${LIBDIR}/pkgconfig" /)
string(REGEX REPLACE "/$" "" up "${up}")
set(moves "\${pcfiledir}/${up}")
# <prefix>|<what pics.pc's prefix= says, where it is not the prefix itself>
set(table "/usr|" "/usr/|" "/usr/local|" "/usr/local/|" "/usr/foo|${moves}"
  "/usr/local/foo|${moves}" "/usrfoo|${moves}" "/usr/localfoo|${moves}" "/opt/usr|${moves}"
  "/opt/usr/local|${moves}")

file(REMOVE_RECURSE "${WORK}")
set(failures "")
foreach(row IN LISTS table)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 prefix)
  list(GET row 1 expected)
  # cmake --install takes a prefix without its last slash.
  string(REGEX REPLACE "/$" "" folder "${prefix}")
  if(NOT expected)
    set(expected "${folder}")
  endif()
  string(MAKE_C_IDENTIFIER "${prefix}" stage)
  set(stage "${WORK}/${stage}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${stage}"
      ${CMAKE_COMMAND} --install "${BUILD}" --component development --prefix "${prefix}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "installing ${BUILD} into ${prefix} under ${stage} failed:\n${out}")
  endif()
  set(pc "${stage}${folder}/${LIBDIR}/pkgconfig/pics.pc")
  file(STRINGS "${pc}" said REGEX "^prefix=")
  if(NOT said STREQUAL "prefix=${expected}")
    list(APPEND failures "installed into ${prefix}, ${pc} says ${said}, not prefix=${expected}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n  " failures)
  message(FATAL_ERROR "pics.pc's prefix is wrong:\n  ${failures}")
endif()
