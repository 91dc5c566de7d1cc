# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE, set
# in cmake/release.cmake): refuses what this build cannot make right, and
# gives the Windows zip its time (cmake/zip.cmake).

# Of this project's packages, only the source package is made of whole folders.
if(CPACK_INSTALLED_DIRECTORIES)
  message(FATAL_ERROR "pics has no source package: its source archive, of the commit's tracked "
    "files alone, is made by `cmake --build <build> --target dist`")
endif()
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_PICS_NOT_DEBIAN)
  message(FATAL_ERROR "the Debian packages are made by the deb preset, "
    "`cmake --workflow --preset deb`: ${CPACK_PICS_NOT_DEBIAN}")
endif()

if(CPACK_GENERATOR STREQUAL "ZIP")
  include(${CMAKE_CURRENT_LIST_DIR}/zip.cmake)
endif()
