# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Installs the build in BUILD into an empty PREFIX, fails unless the install
# holds each of FILES (paths under PREFIX, separated by colons, which pass
# through a command line as they are), then runs the command after `--`.
#   cmake -DBUILD=... -DPREFIX=... -DFILES=<path:...> -P install_and_run.cmake -- <command...>
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/trailing_command.cmake)
install_build("${BUILD}" "${PREFIX}")
string(REPLACE ":" ";" files "${FILES}")
foreach(file IN LISTS files)
  if(NOT EXISTS "${PREFIX}/${file}")
    tree_listing(installed "${PREFIX}")
    list(JOIN installed "\n  " installed)
    message(FATAL_ERROR "the install holds no ${file}, but\n  ${installed}")
  endif()
endforeach()
execute_process(COMMAND ${command} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${command} failed")
endif()
