# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Runs a program (through an emulator, if one comes before it) and fails
# unless it prints exactly the expected output and exits 0.
#   cmake -DEXPECTED=<file> -P run_program.cmake [emulator...] <program>
cmake_minimum_required(VERSION 3.21)

# The words after this script's own path are the command.
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(k RANGE 1 ${last})
  if(CMAKE_ARGV${k} STREQUAL "-P")
    math(EXPR first "${k} + 2")
    break()
  endif()
endforeach()
set(command "")
foreach(k RANGE ${first} ${last})
  list(APPEND command "${CMAKE_ARGV${k}}")
endforeach()
execute_process(COMMAND ${command} OUTPUT_VARIABLE out RESULT_VARIABLE status TIMEOUT 10)
file(READ "${EXPECTED}" expected)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "${command} exited with ${status} and printed:\n${out}")
endif()
