# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Taken into a project's build by FetchContent with FIND_PACKAGE_ARGS (or
# OVERRIDE_FIND_PACKAGE), pics answers that project's later find_package(pics)
# from the folder FetchContent redirects it to. There FetchContent wrote a
# pics-config.cmake, which includes pics-extra.cmake if there is one, and a
# version file that accepts every request but gives no version. Where that
# redirect is set up, the version file is written again with the version,
# still accepting every request and taking it as exact, since the fetched
# copy is meant to answer every later find_package(pics); and
# pics-extra.cmake refuses a component as the installed package does, unless
# the project wrote one of its own.
set(pics_redirects "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}")
if(pics_redirects AND EXISTS "${pics_redirects}/pics-config.cmake")
  file(WRITE "${pics_redirects}/pics-config-version.cmake"
"# Written by pics, taken into this build by FetchContent.
set(PACKAGE_VERSION \"${PROJECT_VERSION}\")
set(PACKAGE_VERSION_COMPATIBLE TRUE)
set(PACKAGE_VERSION_EXACT TRUE)
")
  if(NOT EXISTS "${pics_redirects}/pics-extra.cmake")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/pics-components.cmake
      "${pics_redirects}/pics-extra.cmake" COPYONLY)
  endif()
endif()
unset(pics_redirects)
