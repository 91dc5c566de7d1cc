# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Every test of the build in BUILD has a time limit of its own in the build
# tree, CTest's TIMEOUT, a whole number of seconds, so that every way of
# running the tests (ctest --test-dir, a package build's, a preset's) has
# it. Without one, a test that never ends would hold up its run for as long
# as CTest lets it.
#   cmake -DCTEST=ctest -DBUILD=folder -P check_time_limits.cmake
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/listing.cmake)
pics_listing(json ${CTEST} "${BUILD}" tests.time_limits)
string(JSON count LENGTH "${json}" tests)
math(EXPR last "${count} - 1")
set(wrong "")
foreach(index RANGE ${last})
  string(JSON test GET "${json}" tests ${index})
  string(JSON name GET "${test}" name)
  set(limit "")
  string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
  if(NOT none)
    string(JSON properties_count LENGTH "${properties}")
    math(EXPR last_property "${properties_count} - 1")
    foreach(property RANGE ${last_property})
      string(JSON property_name GET "${properties}" ${property} name)
      if(property_name STREQUAL "TIMEOUT")
        string(JSON limit GET "${properties}" ${property} value)
      endif()
    endforeach()
  endif()
  if(limit STREQUAL "")
    string(APPEND wrong "\n  ${name}: no TIMEOUT")
  elseif(NOT limit MATCHES "^[1-9][0-9]*(\\.0*)?$")
    string(APPEND wrong "\n  ${name}: TIMEOUT ${limit}, not a whole number of seconds")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "Tests without a time limit of their own:${wrong}")
endif()
message("each of the ${count} tests has a TIMEOUT of its own")
