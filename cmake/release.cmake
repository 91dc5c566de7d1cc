# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The release artefacts: the source archive (the dist target) and the
# packages CPack makes from the install components.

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

# The binary packages: on Windows a ZIP of the whole install tree, elsewhere
# Debian's, one for each install component.
set(CPACK_PACKAGE_NAME pics)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "the pics authors <pics-maintainers@example.org>")
# Empty, not unset: CPack would otherwise take the project's description and
# set it before the synopsis of each Debian package.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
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

# What cpack cannot make right it refuses, before it makes anything (see
# cmake/cpack_project.cmake): a source package, which would hold the build
# folders of the source tree as well, and Debian packages from a build
# that does not install into Debian's folders for its compiler's
# architecture.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_project.cmake)
set(CPACK_PICS_NOT_DEBIAN "")
if(NOT WIN32)
  # A Debian package is for the architecture its compiler makes code for,
  # whatever machine packs it: dpkg-architecture names it, and its multiarch
  # triplet, from the GNU type the compiler prints. Clang's x86_64-pc-linux-gnu
  # names amd64 too: dpkg-architecture only warns that amd64's own GNU type
  # is x86_64-linux-gnu.
  set(pics_compiler ${CMAKE_CXX_COMPILER})
  if(CMAKE_CXX_COMPILER_TARGET)
    list(APPEND pics_compiler ${CMAKE_CXX_COMPILE_OPTIONS_TARGET}${CMAKE_CXX_COMPILER_TARGET})
  endif()
  execute_process(COMMAND ${pics_compiler} -dumpmachine
    OUTPUT_VARIABLE pics_machine OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  find_program(PICS_DPKG_ARCHITECTURE dpkg-architecture)
  mark_as_advanced(PICS_DPKG_ARCHITECTURE)
  set(pics_debian_arch "")
  set(pics_multiarch "")
  if(PICS_DPKG_ARCHITECTURE AND pics_machine)
    execute_process(COMMAND ${PICS_DPKG_ARCHITECTURE} -t${pics_machine} -qDEB_HOST_ARCH
      OUTPUT_VARIABLE pics_debian_arch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${PICS_DPKG_ARCHITECTURE} -t${pics_machine} -qDEB_HOST_MULTIARCH
      OUTPUT_VARIABLE pics_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  set(pics_debian_libdir lib/${pics_multiarch})
  if(NOT PICS_DPKG_ARCHITECTURE)
    set(CPACK_PICS_NOT_DEBIAN "dpkg-architecture, of dpkg-dev, is not installed to name the \
Debian architecture of the compiler ${CMAKE_CXX_COMPILER}")
  elseif(NOT pics_debian_arch OR NOT pics_multiarch)
    set(CPACK_PICS_NOT_DEBIAN "dpkg-architecture names no Debian architecture for the machine \
'${pics_machine}' that the compiler ${CMAKE_CXX_COMPILER} makes code for")
  elseif(CMAKE_INSTALL_LIBDIR MATCHES "^lib/([^/]+-[^/]+)$"
      AND NOT CMAKE_MATCH_1 STREQUAL pics_multiarch)
    set(CPACK_PICS_NOT_DEBIAN "this build's library folder ${CMAKE_INSTALL_LIBDIR} is that of \
${CMAKE_MATCH_1}, but its compiler makes code for ${pics_multiarch} (${pics_debian_arch}), \
whose library folder is ${pics_debian_libdir}")
  elseif(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR NOT CMAKE_INSTALL_LIBDIR STREQUAL pics_debian_libdir)
    set(CPACK_PICS_NOT_DEBIAN "this build installs into ${CMAKE_INSTALL_PREFIX} with its library \
in ${CMAKE_INSTALL_LIBDIR}, where a Debian package for ${pics_debian_arch} has /usr and \
${pics_debian_libdir}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${pics_debian_arch})
endif()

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
  include(CPack)
  return()
endif()

# The rest is Debian's.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE pics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# The ABI only grows within a soname: a program built against one version
# runs with any later one.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(pics_about "pics treats a picture as lines of text and makes new pictures of old
ones: it measures the width of a picture, frames a picture in a border of
asterisks, and sets two pictures one above the other or side by side.")

# The library's package is named after its soname, so that a library of a
# new ABI can be installed beside the old one.
set(pics_soname libpics.so.${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libpics${PROJECT_VERSION_MAJOR})
# Multi-Arch: the library and its development files install for several
# architectures side by side, and the program serves a user of any. CPack
# 3.25 has no variable for the field, but it writes each field's value as
# given, so the field goes on a line of its own after the section's.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION "libs\nMulti-Arch: same")
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "operations on character pictures - shared library
${pics_about}
.
This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libpics-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION "libdevel\nMulti-Arch: same")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "operations on character pictures - development files
${pics_about}
.
This package holds what a C++ program needs to be built with pics: the
header pics.h, the link to the shared library, the static library, the
CMake package for find_package(pics) and the pkg-config file pics.pc.")
if(PICS_TYPE STREQUAL "SHARED_LIBRARY")
  # The header must declare what the library it links to defines.
  set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
  set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
endif()

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME pics)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION "text\nMulti-Arch: foreign")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "sample picture, framed and set beside itself
The program pics shows the pics library at work: it prints a fixed sample
picture of five lines of text, the sample framed in a border of asterisks,
and the framed sample set beside the plain one.
.
${pics_about}")

# What the packages need beyond the install tree is made in debian/ of the
# build folder.
set(pics_debian_dir ${PROJECT_BINARY_DIR}/debian)
configure_file(cmake/debian/changelog.in ${pics_debian_dir}/changelog @ONLY)

# The template of the symbols file: each version node of the ABI under the
# version of the first release that had it, x.y.0 for PICS_x.y, so that a
# program depends on the oldest library that runs it. cmake/debian/stage.cmake
# has dpkg-gensymbols list the symbols of each node, as dpkg-shlibdeps
# needs them, and fail if a node has none or a symbol is outside them.
set(pics_symbols "${pics_soname} ${CPACK_DEBIAN_RUNTIME_PACKAGE_NAME} #MINVER#\n")
string(APPEND pics_symbols "* Build-Depends-Package: libpics-dev\n")
include(cmake/pics_map.cmake)
pics_map_read(${PROJECT_SOURCE_DIR}/cmake/pics.map pics_map)
foreach(node IN LISTS pics_map_NODES)
  string(REGEX MATCH "^PICS_([0-9]+\\.[0-9]+)$" _ "${node}")
  if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "cmake/pics.map has the version node ${node}, not PICS_<major>.<minor>")
  endif()
  string(APPEND pics_symbols " (symver)${node} ${CMAKE_MATCH_1}.0\n")
endforeach()
file(CONFIGURE OUTPUT ${pics_debian_dir}/symbols.in CONTENT "${pics_symbols}")
# dpkg-shlibdeps takes the symbols file of a library it finds below a folder
# that holds DEBIAN/symbols: the packaged library is linked into lib/ there,
# so that the program's dependency on it is computed like its others.
set(pics_lookup ${pics_debian_dir}/${CPACK_DEBIAN_RUNTIME_PACKAGE_NAME})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${pics_lookup}/lib)

# The library activates ldconfig's trigger rather than calling ldconfig
# from maintainer scripts. CPack writes such scripts for a library in
# /usr/lib unless a postinst and a postrm are named here: the two names,
# of files that are not there, only stop it (and CPack warns that they
# are missing).
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
  ${PROJECT_SOURCE_DIR}/cmake/debian/triggers
  ${pics_lookup}/DEBIAN/symbols
  ${pics_debian_dir}/none/postinst
  ${pics_debian_dir}/none/postrm)

set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/stage.cmake)
set(CPACK_PICS_DEBIAN_SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/debian)
set(CPACK_PICS_DEBIAN_DIR ${pics_debian_dir})
set(CPACK_PICS_DOCDIR ${PICS_DOCDIR})
set(CPACK_PICS_STRIP ${CMAKE_STRIP})
set(CPACK_PICS_SONAME ${pics_soname})
set(CPACK_PICS_LOOKUP ${pics_lookup})

include(CPack)
