# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# program.out_of_memory_at_start: under a limit of its address space just
# above what the loader needs, the program says `pics: out of memory` and
# exits 1, with every block it wrote whole, even where the exception for its
# first failed allocation cannot be allocated itself. The limit moves with
# the machine, the build and the libraries, so it is searched for: the
# smallest limit (in steps of a 4 KB page) under which the program prints its
# 297 bytes, then each limit below it, down to the first under which the
# loader cannot start the program (status 127). Expected values: the
# program's output, tests/support/expected_output.txt.
#   cmake -DEXPECTED=expected_output.txt -DCOMMAND=program -P program_out_of_memory_at_start.cmake
cmake_minimum_required(VERSION 3.21)

set(command "${COMMAND}")
if(NOT command OR NOT EXISTS "${EXPECTED}")
  message(FATAL_ERROR
    "usage: cmake -DEXPECTED=file -DCOMMAND=program -P program_out_of_memory_at_start.cmake")
endif()

# The output whole, and up to the end of its first and of its second block,
# each block ending in an empty line; as hexadecimal, to compare every byte.
file(READ "${EXPECTED}" text)
string(FIND "${text}" "\n\n" end)
math(EXPR end "${end} + 2")
string(SUBSTRING "${text}" 0 ${end} one_block)
string(SUBSTRING "${text}" ${end} -1 rest)
string(FIND "${rest}" "\n\n" end)
math(EXPR end "${end} + 2")
string(SUBSTRING "${rest}" 0 ${end} second_block)
string(HEX "${text}" expected)
string(HEX "${one_block}" one_block)
string(HEX "${second_block}" second_block)
set(whole_blocks "" "${one_block}" "${one_block}${second_block}")

set(out "${CMAKE_CURRENT_BINARY_DIR}/program_out_of_memory_at_start.out")

# Runs the program under a limit of `kb` KB and sets `outcome` to: runs,
# out_of_memory or cannot_start; or fails, saying what it did.
function(run_under kb)
  execute_process(COMMAND /bin/sh -c "ulimit -v ${kb} && exec \"$@\"" sh ${command}
    OUTPUT_FILE "${out}" ERROR_VARIABLE err RESULT_VARIABLE status)
  file(READ "${out}" written HEX)
  if(status STREQUAL "0" AND err STREQUAL "" AND written STREQUAL expected)
    set(outcome runs PARENT_SCOPE)
  elseif(status STREQUAL "1" AND err STREQUAL "pics: out of memory\n" AND written IN_LIST whole_blocks)
    set(outcome out_of_memory PARENT_SCOPE)
  elseif(status STREQUAL "127")
    set(outcome cannot_start PARENT_SCOPE)
  else()
    file(READ "${out}" text)
    message(FATAL_ERROR "under ulimit -v ${kb}, the program ended with status ${status}, "
      "and wrote to standard error:\n${err}\nand to standard output:\n${text}")
  endif()
endfunction()

# The smallest limit that lets the program run, then each limit below it in
# turn. A run's needs may differ by a page from one run to the next, so a
# limit below the smallest found may let it run too.
set(low 1024)
set(high 1048576)
run_under(${high})
if(NOT outcome STREQUAL "runs")
  message(FATAL_ERROR "the program does not print its output under ulimit -v ${high}")
endif()
math(EXPR gap "${high} - ${low}")
while(gap GREATER 4)
  math(EXPR middle "(${low} + ${high}) / 2 / 4 * 4")
  run_under(${middle})
  if(outcome STREQUAL "runs")
    set(high ${middle})
  else()
    set(low ${middle})
  endif()
  math(EXPR gap "${high} - ${low}")
endwhile()

set(out_of_memory "")
math(EXPR kb "${high} - 4")
while(kb GREATER 0)
  run_under(${kb})
  if(outcome STREQUAL "cannot_start")
    break()
  elseif(outcome STREQUAL "out_of_memory")
    list(APPEND out_of_memory ${kb})
  endif()
  math(EXPR kb "${kb} - 4")
endwhile()
if(NOT out_of_memory)
  message(FATAL_ERROR "the loader starts the program under no limit below ${high} KB, "
    "the smallest under which it runs: there is no limit left under which it can start but not run")
endif()
list(LENGTH out_of_memory count)
list(GET out_of_memory -1 smallest)
message("the program runs under ulimit -v ${high}, and says it is out of memory under "
  "each of the ${count} limits from ${smallest} KB up")
