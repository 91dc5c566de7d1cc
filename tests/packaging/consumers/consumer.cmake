# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# What every consumer project checks of the pics::pics it was given, and the
# code it adds: the kind of library it must be, and, in a project below
# C++17, code that C++17 rejects, which builds only if pics leaves the
# project's language level alone.

# CMake gives a program a run path to the shared library as
# -Wl,-rpath,<folder>, which the compiler splits at the folder's commas;
# -Xlinker hands the linker the folder whole.
if(CMAKE_EXECUTABLE_RUNTIME_CXX_FLAG STREQUAL "-Wl,-rpath,")
  set(CMAKE_EXECUTABLE_RUNTIME_CXX_FLAG "-Xlinker -rpath -Xlinker ")
endif()

get_target_property(pics_type pics::pics TYPE)
if(PICS_EXPECTED_TYPE AND NOT pics_type STREQUAL PICS_EXPECTED_TYPE)
  message(FATAL_ERROR "pics::pics is a ${pics_type}, not a ${PICS_EXPECTED_TYPE}")
endif()
# An installed pics::pics names the folder of its header, which must be the
# install's own: were it not, the compiler would take any pics.h in its
# default folders instead.
get_target_property(pics_imported pics::pics IMPORTED)
if(pics_imported)
  get_target_property(pics_includes pics::pics INTERFACE_INCLUDE_DIRECTORIES)
  set(pics_in_prefix ON)
  if(PICS_ONLY_PREFIX_PATH)
    cmake_path(IS_PREFIX CMAKE_PREFIX_PATH "${pics_includes}" NORMALIZE pics_in_prefix)
  endif()
  if(NOT pics_includes OR NOT pics_in_prefix)
    message(FATAL_ERROR "pics::pics takes its header from '${pics_includes}'")
  endif()
endif()
if(WIN32 AND pics_type STREQUAL "SHARED_LIBRARY")
  target_compile_definitions(consumer PRIVATE CONSUMER_EXPECTS_DLL)
endif()
if(CMAKE_CXX_STANDARD AND CMAKE_CXX_STANDARD LESS 17)
  target_sources(consumer PRIVATE ${CMAKE_CURRENT_LIST_DIR}/legacy.cpp)
endif()
