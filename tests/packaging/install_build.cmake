# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Included by the scripts that install a second build: install_build(<build>
# <prefix>) installs the whole build into an empty prefix, or fails.

function(install_build build prefix)
  file(REMOVE_RECURSE "${prefix}")
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${build}" --prefix "${prefix}"
    RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "installing ${build} failed")
  endif()
endfunction()
