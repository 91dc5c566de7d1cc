# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by abi.baseline_rule: the rule of abi_baseline.cmake, as a table, on
# the stored ABIs of 1.0 and 1.1 (DIR) in place of a library: the same ABI
# passes, additions alone pass, removals fail, and so does a version with no
# baseline of its own.
#   cmake -DABIDIFF=... -DDIR=<tests/packaging> -DHEADER=<pics.h> -P abi_baseline_rule.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)

# Each case: the baseline's version, the version of the build, the ABI
# that stands for its library, and what the check must say.
set(names "the same ABI" "additions alone" "removals" "no baseline of this version")
set(baselines 1.1 1.0 1.1 1.0)
set(versions 1.1 1.0 1.1 1.1)
set(libraries 1.1 1.1 1.0 1.1)
set(expected "has the ABI of" "keeps the ABI of .* and adds to it" "does not keep that of"
  "there is no libpics-1\\.1\\.abi among the baselines")
set(wrong "")
foreach(name baseline version library says IN ZIP_LISTS names baselines versions libraries expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DABIDIFF=${ABIDIFF} "-DBASELINES=${DIR}/libpics-${baseline}.abi"
      -DVERSION=${version} "-DLIBRARY=${DIR}/libpics-${library}.abi" "-DHEADER=${HEADER}"
      -P ${CMAKE_CURRENT_LIST_DIR}/abi_baseline.cmake
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  flat_text(flat "${out}")
  set(passes ON)
  if(name MATCHES "^(removals|no baseline)")
    set(passes OFF)
  endif()
  if(NOT flat MATCHES "${says}" OR (passes AND NOT status EQUAL 0) OR (NOT passes AND status EQUAL 0))
    string(APPEND wrong "\n  ${name}: status ${status}, not saying '${says}':\n${out}")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "abi_baseline.cmake does not keep its rule:${wrong}")
endif()
message(STATUS "abi_baseline.cmake passes the same ABI and additions alone, and fails the rest")
