# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# What every consumer project checks of the pics::pics it was given, and the
# code it adds: the kind of library it must be, and, in a project below
# C++17, code that C++17 rejects, which builds only if pics leaves the
# project's language level alone.

get_target_property(pics_type pics::pics TYPE)
if(PICS_EXPECTED_TYPE AND NOT pics_type STREQUAL PICS_EXPECTED_TYPE)
  message(FATAL_ERROR "pics::pics is a ${pics_type}, not a ${PICS_EXPECTED_TYPE}")
endif()
if(WIN32 AND pics_type STREQUAL "SHARED_LIBRARY")
  target_compile_definitions(consumer PRIVATE CONSUMER_EXPECTS_DLL)
endif()
if(CMAKE_CXX_STANDARD AND CMAKE_CXX_STANDARD LESS 17)
  target_sources(consumer PRIVATE ${CMAKE_CURRENT_LIST_DIR}/legacy.cpp)
endif()
