# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Installs a build into a fresh prefix one component at a time, and keeps the
# list of what each component installed, for the tests that look at them.
#   cmake -DBUILD=<build> -DPREFIX=<prefix> -DLISTS=<folder> -P install.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${PREFIX}" "${LISTS}")
file(MAKE_DIRECTORY "${LISTS}")
foreach(component runtime development program)
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
      --component ${component}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "installing the ${component} component failed")
  endif()
  # cmake --install lists what a component installed in the build folder;
  # an empty component writes no list.
  set(manifest "${BUILD}/install_manifest_${component}.txt")
  if(EXISTS "${manifest}")
    file(RENAME "${manifest}" "${LISTS}/${component}.txt")
  else()
    file(WRITE "${LISTS}/${component}.txt" "")
  endif()
endforeach()
