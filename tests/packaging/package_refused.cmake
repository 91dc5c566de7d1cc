# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by package.refused: fails unless cpack, run on the build in BUILD,
# refuses each package of PACKAGES and says what to do instead: `source`,
# the source package (the source archive is the dist target, the Debian
# source package is made from debian/), and `binary`, the packages of a
# build that is not for Windows, of which cpack makes none (the Debian
# packages are made from debian/), with the generators cpack takes by
# default and with the Windows zip's, ZIP. The expected reasons are written
# below, as cmake/cpack_project.cmake words them. Whatever cpack makes all
# the same goes into SCRATCH, not into the build tree. A refusal comes
# before any packing, so a cpack that runs past TIME_LIMIT seconds is
# packing: it is ended, and fails the check.
#   cmake -DBUILD=... -DSCRATCH=... -DPACKAGES=source[:binary] -DTIME_LIMIT=<seconds>
#         -P package_refused.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)

string(REPLACE ":" ";" packages "${PACKAGES}")
set(failures "")
# Runs cpack on the configuration file `config` of the build, with the
# generator `generator` if it is not "", and records a failure unless it
# fails saying `expected` and each further phrase.
function(refused package config generator expected)
  if(NOT package IN_LIST packages)
    return()
  endif()
  set(missing "")
  set(generator_option "")
  if(generator)
    set(generator_option -G ${generator})
    set(package "${package} of ${generator}")
  endif()
  file(REMOVE_RECURSE "${SCRATCH}")
  execute_process(COMMAND ${CMAKE_CPACK_COMMAND} ${generator_option} --config "${BUILD}/${config}"
      -B "${SCRATCH}"
    WORKING_DIRECTORY "${BUILD}" TIMEOUT ${TIME_LIMIT}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  flat_text(flat "${out}")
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

refused(source CPackSourceConfig.cmake "" "--target dist" "Debian source package from debian/")
foreach(generator "" ZIP)
  refused(binary CPackConfig.cmake "${generator}" "Debian packages are made from debian/")
endforeach()

file(REMOVE_RECURSE "${SCRATCH}")
if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "cpack did not refuse, with the reason:\n${failures}")
endif()
