# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# program.prints_the_three_blocks: the program, run with each row's
# arguments and standard input, writes exactly the 297 bytes of
# tests/support/expected_output.txt to standard output, nothing to standard
# error, and exits 0. The command is the build's program, through the
# build's emulator if it has one, or another copy such as an installed pics.
# Its runs' files are made in a folder of their own in the temporary folder.
# The command is a list, since cmake takes words such as -L for its own even
# after a script's name and `--`.
#   cmake "-DCOMMAND=[emulator;...;]program" -P program_prints_the_three_blocks.cmake
cmake_minimum_required(VERSION 3.21)

set(command "${COMMAND}")
if(NOT command)
  message(FATAL_ERROR "usage: cmake -DCOMMAND=program -P program_prints_the_three_blocks.cmake")
endif()

set(expected_file ${CMAKE_CURRENT_LIST_DIR}/../support/expected_output.txt)
file(READ ${expected_file} expected HEX)
string(LENGTH "${expected}" length)
if(NOT length EQUAL 594)
  message(FATAL_ERROR "${expected_file} does not hold the program's 297 bytes")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/temp_folder.cmake)
pics_temp_folder(temp)
string(RANDOM LENGTH 12 name)
set(work "${temp}/pics-program-${name}")
file(MAKE_DIRECTORY "${work}")

set(failures "")

# Runs the command with the words after `name` and `input` as its arguments,
# the words of each row as they are, an empty one too, which a list would
# drop: the call is written out with each word in brackets.
function(check name input)
  file(WRITE "${work}/in" "${input}")
  set(words "")
  foreach(i RANGE 2 ${ARGC})
    if(i LESS ARGC)
      string(APPEND words " [==[${ARGV${i}}]==]")
    endif()
  endforeach()
  cmake_language(EVAL CODE "
    execute_process(COMMAND \${command} ${words}
      INPUT_FILE [==[${work}/in]==] OUTPUT_FILE [==[${work}/out]==]
      ERROR_VARIABLE err RESULT_VARIABLE status)")
  file(READ "${work}/out" out HEX)
  set(wrong "")
  if(NOT out STREQUAL expected)
    file(READ "${work}/out" text)
    string(APPEND wrong "  its standard output is not the expected bytes:\n${text}\n")
  endif()
  if(NOT err STREQUAL "")
    string(APPEND wrong "  it wrote to standard error:\n${err}\n")
  endif()
  if(NOT status STREQUAL "0")
    string(APPEND wrong "  it exited with ${status}, not 0\n")
  endif()
  if(wrong)
    set(failures "${failures}${name}:\n${wrong}" PARENT_SCOPE)
  endif()
endfunction()

string(REPEAT "x" 100000 long_input)
check("no arguments, no input" "")
check("arguments are ignored" "" --help - "x y" "")
check("standard input is not read" "this is an\nexample\n\n")
check("both" "${long_input}" frame)

file(REMOVE_RECURSE "${work}")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
