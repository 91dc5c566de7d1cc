# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by consumers.add_subdirectory_install, after the consumer project that
# takes pics with add_subdirectory is built: installs that project into an
# empty PREFIX, fails unless the install holds each of FILES (paths under
# PREFIX, separated by colons: the library and pics's licence, as
# CMakeLists.txt names them), then runs the installed consumer, the command
# after `--` (consumers_run.cmake).
#   cmake -DBUILD=... -DPREFIX=... -DFILES=<path:...> -P consumers_add_subdirectory_install.cmake
#     -- <command...>
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
trailing_command(command)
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
