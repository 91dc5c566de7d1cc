# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by manual.no_warnings: fails if groff finds anything to warn about in
# the manual page this build made.
#   cmake -DGROFF=... -DPAGE=... -P manual_no_warnings.cmake
cmake_minimum_required(VERSION 3.21)

execute_process(COMMAND ${GROFF} -man -ww -z "${PAGE}" RESULT_VARIABLE status
  OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "groff warns about ${PAGE}:\n${out}")
endif()
