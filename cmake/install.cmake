# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The install rules, in three components, so that a packager can take the
# parts apart:
#   runtime      the shared library (nothing, for a static build)
#   development  the header, libpics.a, the libpics.so link or import
#                library, the CMake package and pics.pc
#   program      the program and its manual page
# The licence goes with the library: with runtime in a shared build, with
# development in a static one.

include(CMakePackageConfigHelpers)
# Under the prefix, where the package finds the header from where it lies,
# even if the library's folder is given as an absolute path elsewhere.
if(PICS_ABSOLUTE_LIBDIR)
  set(PICS_CMAKE_DIR ${CMAKE_INSTALL_DATADIR}/cmake/pics)
else()
  set(PICS_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/pics)
endif()

if(PICS_TYPE STREQUAL "SHARED_LIBRARY")
  set(pics_library_component runtime)
  install(TARGETS pics EXPORT pics-shared-targets
    RUNTIME COMPONENT runtime
    LIBRARY COMPONENT runtime NAMELINK_COMPONENT development
    ARCHIVE COMPONENT development)
  install(EXPORT pics-shared-targets NAMESPACE pics:: DESTINATION ${PICS_CMAKE_DIR}
    COMPONENT development)
  set(pics_static_target pics_static)
else()
  set(pics_library_component development)
  set(pics_static_target pics)
endif()
# A static and a shared build install their own targets file, so that both
# can share a prefix.
install(TARGETS ${pics_static_target} EXPORT pics-static-targets ARCHIVE COMPONENT development)
install(EXPORT pics-static-targets NAMESPACE pics:: DESTINATION ${PICS_CMAKE_DIR}
  COMPONENT development)
install(FILES pics.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
# In another project's build, GNUInstallDirs may have named the doc folder
# after that project already.
set(PICS_DOCDIR ${CMAKE_INSTALL_DOCDIR})
if(NOT PROJECT_IS_TOP_LEVEL)
  set(PICS_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/pics)
endif()
install(FILES LICENSE DESTINATION ${PICS_DOCDIR} COMPONENT ${pics_library_component})

# The refusal of a component, as the copy that FetchContent takes has it,
# without its heading.
file(READ cmake/pics-components.cmake PICS_COMPONENTS_CHECK)
string(REGEX REPLACE "^(#[^\n]*\n)+" "" PICS_COMPONENTS_CHECK "${PICS_COMPONENTS_CHECK}")
string(STRIP "${PICS_COMPONENTS_CHECK}" PICS_COMPONENTS_CHECK)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/pics-components.cmake)
configure_package_config_file(cmake/pics-config.cmake.in pics-config.cmake
  INSTALL_DESTINATION ${PICS_CMAKE_DIR})
write_basic_package_version_file(pics-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/pics-config.cmake
  ${PROJECT_BINARY_DIR}/pics-config-version.cmake
  DESTINATION ${PICS_CMAKE_DIR} COMPONENT development)

# pics.pc is written at install time, under the destination alone, by
# cmake/install_pc.cmake, which knows the prefix of the install. A folder
# given as an absolute path is written as it is, with its spaces escaped:
# pkg-config would split the flags there.
foreach(folder LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${folder}}")
    string(REPLACE " " "\\ " PICS_PC_${folder} "${CMAKE_INSTALL_${folder}}")
  else()
    set(PICS_PC_${folder} "\${prefix}/${CMAKE_INSTALL_${folder}}")
  endif()
endforeach()
set(PICS_PC_PREFIX "@PICS_PC_PREFIX@")
configure_file(cmake/pics.pc.in pics.pc.in @ONLY)
install(CODE "
  set(pics_pc_template \"${PROJECT_BINARY_DIR}/pics.pc.in\")
  set(pics_pc_libdir \"${CMAKE_INSTALL_LIBDIR}\")
  set(pics_pc_relocatable ${PICS_PC_RELOCATABLE})
  include(\"${PROJECT_SOURCE_DIR}/cmake/install_pc.cmake\")"
  COMPONENT development)

# The program is installed, not exported: pics::pics is the library alone.
if(PICS_PROGRAM)
  install(TARGETS pics_main RUNTIME COMPONENT program)
  if(NOT WIN32)
    configure_file(pics.1.in pics.1 @ONLY)
    # Compressed as man pages are, with no name or time in the file.
    find_program(PICS_GZIP gzip REQUIRED)
    add_custom_command(OUTPUT pics.1.gz
      COMMAND ${PICS_GZIP} -9nkf pics.1
      DEPENDS ${PROJECT_BINARY_DIR}/pics.1 VERBATIM)
    add_custom_target(pics_manual ALL DEPENDS ${PROJECT_BINARY_DIR}/pics.1.gz)
    # Installed with the program, the manual page is made with it, so that
    # any build that made the program installs.
    add_dependencies(pics_main pics_manual)
    install(FILES ${PROJECT_BINARY_DIR}/pics.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
      COMPONENT program)
  endif()
endif()

# The source archive and the packages are this project's own: another
# project that builds pics inside its own has its own, if any.
if(PROJECT_IS_TOP_LEVEL)
  include(cmake/release.cmake)
endif()
