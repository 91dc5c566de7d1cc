# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The rule for skips, as a table: the project beside this file, whose build
# lists abi.baseline as an expected skip, run by CTest in each environment
# below, skips or fails each of its tests as the table says. The environment
# of this run is left out of each (CI sets PICS_STRICT_SKIPS itself). And
# no preset of the project's CMakePresets.json (PRESETS) sets
# PICS_STRICT_SKIPS in its environment: a user's `--preset` never turns the
# rule on.
#   cmake -DWORK=folder -DGENERATOR=... [-DMAKE_PROGRAM=...] -DMODULE=pics_tests.cmake
#     -DCTEST=ctest -DPRESETS=CMakePresets.json -P check.cmake
cmake_minimum_required(VERSION 3.21)

# Each environment, and for each test in the order abi.baseline, abi,
# baseline, unexpected, inapplicable, whether CTest skips it or fails it.
set(environments none hosted_ci off strict unknown)
set(none_env "")
set(none_results Skipped Skipped Skipped Skipped Skipped)
# What GitHub Actions, GitLab CI and Debian's Salsa CI set.
set(hosted_ci_env CI=true GITHUB_ACTIONS=true GITLAB_CI=true)
set(hosted_ci_results Skipped Skipped Skipped Skipped Skipped)
set(off_env PICS_STRICT_SKIPS=0)
set(off_results Skipped Skipped Skipped Skipped Skipped)
set(strict_env PICS_STRICT_SKIPS=1)
set(strict_results Skipped Failed Failed Failed Skipped)
# A value it does not understand fails every skip, expected or not.
set(unknown_env PICS_STRICT_SKIPS=yes)
set(unknown_results Failed Failed Failed Failed Failed)
set(tests abi.baseline abi baseline unexpected inapplicable)

file(REMOVE_RECURSE "${WORK}")
set(make_program "")
if(MAKE_PROGRAM)
  set(make_program "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${WORK} -G ${GENERATOR}
  ${make_program} -DPICS_TESTS_MODULE=${MODULE}
  "-DPICS_EXPECTED_SKIPS=abi.baseline: the baseline is the ABI on x86-64"
  COMMAND_ERROR_IS_FATAL ANY)

set(wrong "")
foreach(environment IN LISTS environments)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PICS_STRICT_SKIPS --unset=CI
      --unset=GITHUB_ACTIONS --unset=GITLAB_CI ${${environment}_env}
      ${CTEST} --test-dir ${WORK} --no-tests=error
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  foreach(test expected IN ZIP_LISTS tests ${environment}_results)
    string(REPLACE "." "\\." pattern "${test}")
    if(NOT output MATCHES "Test +#[0-9]+: ${pattern} [.]+[ *]*([A-Za-z]+)")
      message(FATAL_ERROR "CTest did not run ${test}:\n${output}")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL expected)
      string(APPEND wrong "\n  with ${environment} (${${environment}_env}), ${test}: "
        "${CMAKE_MATCH_1}, not ${expected}")
    endif()
  endforeach()
endforeach()
file(READ "${PRESETS}" presets)
foreach(kind configurePresets buildPresets testPresets packagePresets)
  string(JSON count ERROR_VARIABLE none LENGTH "${presets}" ${kind})
  if(none)
    continue()
  endif()
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${presets}" ${kind} ${index} name)
    string(JSON value ERROR_VARIABLE none GET "${presets}" ${kind} ${index} environment
      PICS_STRICT_SKIPS)
    if(NOT none)
      string(APPEND wrong "\n  the ${kind} entry ${name} of ${PRESETS} sets PICS_STRICT_SKIPS "
        "to '${value}' for whoever uses it")
    endif()
  endforeach()
endforeach()
if(wrong)
  message(FATAL_ERROR "The rule for skips is broken:${wrong}")
endif()
message("each test skips or fails as the rule says, in each of: ${environments}")
