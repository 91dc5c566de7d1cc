# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The release artefacts: the source archive (the dist target) and the
# packages CPack makes from the install components.

# Every tracked file of the commit checked out, under pics-<version>/. git
# gives each file the commit's time and gzip no name or time, so the same
# commit gives the same bytes wherever and whenever it is made.
set(pics_archive pics-${PROJECT_VERSION}.tar.gz)
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  add_custom_target(dist
    COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} archive --format=tar.gz
      --prefix=pics-${PROJECT_VERSION}/ -o ${PROJECT_BINARY_DIR}/${pics_archive} HEAD
    COMMENT "Writing ${pics_archive}"
    VERBATIM)
else()
  add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -E echo "the source archive is made from a git checkout of pics"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
