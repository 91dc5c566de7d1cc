# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# readme.program_output: the block after the line <!-- output: pics --> in
# README.md holds the program's output as it is, byte for byte: the bytes of
# tests/support/expected_output.txt, which the program's tests hold the
# program to. A README whose lines end in CRLF, as a checkout on Windows may
# give it, reads the same.
#   cmake -DREADME=<README.md> -DEXPECTED=<expected_output.txt> -P readme_program_output.cmake
cmake_minimum_required(VERSION 3.21)

file(READ "${README}" readme)
string(REPLACE "\r\n" "\n" readme "${readme}")
if(NOT readme MATCHES "\n<!-- output: pics -->\n```text\n([^`]*)```\n")
  message(FATAL_ERROR "${README} has no block ```text ... ``` after a line <!-- output: pics -->")
endif()
set(shown "${CMAKE_MATCH_1}")
file(READ "${EXPECTED}" expected)
if(NOT shown STREQUAL expected)
  message(FATAL_ERROR "${README} shows the program's output as\n${shown}\nand not as "
    "${EXPECTED} holds it:\n${expected}")
endif()
