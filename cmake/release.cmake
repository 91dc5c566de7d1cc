# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The release artefacts that the build makes: the source archive (the dist
# target) and the Windows zip, which CPack makes from the install components.

# Every tracked file of the commit checked out, under pics-<version>/, the
# same bytes from the same commit (see cmake/dist.cmake).
set(pics_archive pics-${PROJECT_VERSION}.tar.gz)
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -DGIT=${GIT_EXECUTABLE} -DSOURCE=${PROJECT_SOURCE_DIR}
      -DVERSION=${PROJECT_VERSION} -DOUTPUT=${PROJECT_BINARY_DIR}/${pics_archive}
      -P ${PROJECT_SOURCE_DIR}/cmake/dist.cmake
    COMMENT "Writing ${pics_archive}"
    VERBATIM)
else()
  # Said as the target runs: the library and the program build without git.
  set(pics_why "the source archive is made from a git checkout of pics, and ${PROJECT_SOURCE_DIR} is not one")
  if(EXISTS ${PROJECT_SOURCE_DIR}/.git)
    set(pics_why "the source archive is made by git, which is not installed (Debian's package git)")
  endif()
  add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -E echo "${pics_why}"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()

# The binary package: on Windows a ZIP of the whole install tree. Elsewhere
# cpack makes none: the Debian packages are made from debian/ at the top of
# the source tree, the Debian way (cmake/cpack_project.cmake says so to
# whoever runs cpack).
set(CPACK_PACKAGE_NAME pics)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_COMPONENTS_ALL development)
if(PICS_TYPE STREQUAL "SHARED_LIBRARY")
  list(PREPEND CPACK_COMPONENTS_ALL runtime)
endif()
if(PICS_PROGRAM)
  list(APPEND CPACK_COMPONENTS_ALL program)
endif()

# What cpack must not make it refuses, before it makes anything (see
# cmake/cpack_project.cmake): a source package, which would hold the build
# folders of the source tree as well, and any package of a build that is not
# for Windows.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_project.cmake)
set(CPACK_PICS_WINDOWS ${WIN32})
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  # The same bytes for the same commit: see cmake/zip.cmake, which
  # cmake/cpack_project.cmake reads too.
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/zip.cmake)
  set(CPACK_PICS_SOURCE_DIR ${PROJECT_SOURCE_DIR})
  set(CPACK_PICS_GIT "")
  if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    set(CPACK_PICS_GIT ${GIT_EXECUTABLE})
  endif()
endif()
include(CPack)
