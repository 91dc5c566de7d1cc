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

# The packages: Debian's, one a component, on Linux; a ZIP of the whole
# install tree on Windows. CPack reads what follows from CPackConfig.cmake.
set(CPACK_PACKAGE_NAME pics)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the pics authors")
set(CPACK_PACKAGE_CONTACT "the pics authors <pics-maintainers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()

set(CPACK_COMPONENTS_ALL development)
if(PICS_TYPE STREQUAL "SHARED_LIBRARY")
  list(PREPEND CPACK_COMPONENTS_ALL runtime)
endif()
if(PICS_PROGRAM)
  list(APPEND CPACK_COMPONENTS_ALL program)
endif()

# The library's package is named after its soname, as Debian names them, so
# that a new ABI can be installed beside the old one.
set(pics_soname libpics.so.${PROJECT_VERSION_MAJOR})
set(pics_runtime_package libpics${PROJECT_VERSION_MAJOR})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE pics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${pics_runtime_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers
  ${PROJECT_BINARY_DIR}/nothing/postinst ${PROJECT_BINARY_DIR}/nothing/postrm)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "library of operations on character pictures
pics treats a picture as lines of text and builds new pictures from old
ones: it measures the width of a picture, frames a picture in a border of
asterisks, and sets two pictures one above the other or side by side.
.
This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libpics-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "library of operations on character pictures - development files
pics treats a picture as lines of text and builds new pictures from old
ones: it measures the width of a picture, frames a picture in a border of
asterisks, and sets two pictures one above the other or side by side.
.
This package holds what a C++ program needs to use the library: the header
pics.h, the shared library's link and the static library, the CMake package
(find_package(pics)) and the pkg-config file pics.pc.")
if(PICS_TYPE STREQUAL "SHARED_LIBRARY")
  # The header and the library it declares come from the same build.
  set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
  set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
endif()

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME pics)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION text)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "sample picture framed and set beside itself
pics shows the pics library at work: it prints a fixed sample picture of
five lines of text, the same picture framed in a border of asterisks, and
the framed picture set beside the plain one.
.
The library itself is in the package ${pics_runtime_package}.")

set(pics_debian_dir ${PROJECT_BINARY_DIR}/debian)
configure_file(cmake/debian/changelog.in ${pics_debian_dir}/changelog @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/docs.cmake)
set(CPACK_PICS_DEBIAN_DIR ${pics_debian_dir})
set(CPACK_PICS_DEBIAN_SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/debian)
set(CPACK_PICS_DOCDIR ${CMAKE_INSTALL_DOCDIR})

include(CPack)
