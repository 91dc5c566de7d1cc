# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by setup.shared_only: makes TO a copy of the prefix FROM, which holds
# a static and a shared install, as if only the shared one were installed:
# its CMake package without the static library's targets, for
# consumers.find_package_refuses_missing_static.
#   cmake -DFROM=... -DTO=... -DCMAKEDIR=<the package's folder under the prefix>
#         -DCONFIG=<lower-case build type> -P setup_shared_only.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${TO}")
file(COPY "${FROM}/" DESTINATION "${TO}")
foreach(file pics-static-targets.cmake pics-static-targets-${CONFIG}.cmake)
  if(NOT EXISTS "${TO}/${CMAKEDIR}/${file}")
    message(FATAL_ERROR "${FROM}/${CMAKEDIR} has no ${file}")
  endif()
  file(REMOVE "${TO}/${CMAKEDIR}/${file}")
endforeach()
