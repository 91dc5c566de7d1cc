# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Fails if groff finds anything to warn about in the manual page.
#   cmake -DGROFF=... -DPAGE=... -P check_manual.cmake
cmake_minimum_required(VERSION 3.21)

execute_process(COMMAND ${GROFF} -man -ww -z "${PAGE}" RESULT_VARIABLE status
  OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "groff warns about ${PAGE}:\n${out}")
endif()
