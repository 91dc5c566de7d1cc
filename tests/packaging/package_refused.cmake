# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by package.refused and package.refused_other_triplet: fails unless
# cpack, run on the build in BUILD, refuses each package of PACKAGES and
# says what to do instead: `source`, the source package (the source archive
# is the dist target), and `deb`, the Debian packages of a build that does
# not install into Debian's folders (they are the deb preset's). A deb
# refusal also names each of NAMES, if given (the library folder and the
# triplet it is not). The expected reasons are written below, as
# cmake/cpack_project.cmake words them. Whatever cpack makes all the same
# goes into SCRATCH, not into the build tree. A refusal comes before any
# packing, so a cpack that runs past TIME_LIMIT seconds is packing: it is
# ended, and fails the check.
#   cmake -DBUILD=... -DSCRATCH=... -DPACKAGES=source[:deb] -DTIME_LIMIT=<seconds>
#         [-DNAMES=<word>[:<word>...]] -P package_refused.cmake
cmake_minimum_required(VERSION 3.21)

string(REPLACE ":" ";" packages "${PACKAGES}")
set(failures "")
string(REPLACE ":" ";" names "${NAMES}")
function(refused package config expected)
  if(NOT package IN_LIST packages)
    return()
  endif()
  set(missing "")
  file(REMOVE_RECURSE "${SCRATCH}")
  execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config "${BUILD}/${config}" -B "${SCRATCH}"
    WORKING_DIRECTORY "${BUILD}" TIMEOUT ${TIME_LIMIT}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \n]+" " " flat "${out}")
  foreach(phrase IN LISTS expected ARGN)
    string(FIND "${flat}" "${phrase}" at)
    if(at EQUAL -1)
      string(APPEND missing " '${phrase}'")
    endif()
  endforeach()
  if(status EQUAL 0 OR missing)
    list(APPEND failures "${package} (exit ${status}, not saying${missing}):\n${out}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

refused(source CPackSourceConfig.cmake "--target dist")
refused(deb CPackConfig.cmake "the deb preset, `cmake --workflow --preset deb`" ${names})

file(REMOVE_RECURSE "${SCRATCH}")
if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "cpack did not refuse, with the reason:\n${failures}")
endif()
