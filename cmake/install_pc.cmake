# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Installs pics.pc, run by the install rules (see cmake/install.cmake), which
# set pics_pc_template (pics.pc.in of the build, all but its prefix filled
# in), pics_pc_libdir and pics_pc_relocatable. It is written under the
# destination alone, never in the build tree, which may be read-only.
#
# Its prefix is found from the folder of pics.pc, so that the install can be
# moved; but it is written as it is where the install is not meant to move:
# in the system's prefixes /usr and /usr/local, whose folders pkg-config
# then leaves out of the flags, on request (PICS_PC_RELOCATABLE=OFF), and
# where the library's folder is an absolute path, which moves with nothing.

if(IS_ABSOLUTE "${pics_pc_libdir}")
  set(pics_pc_folder "${pics_pc_libdir}/pkgconfig")
else()
  set(pics_pc_folder "${CMAKE_INSTALL_PREFIX}/${pics_pc_libdir}/pkgconfig")
endif()
if(NOT pics_pc_relocatable OR CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$"
    OR IS_ABSOLUTE "${pics_pc_libdir}")
  # pkg-config splits its flags at spaces that are not escaped.
  string(REPLACE " " "\\ " PICS_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH pics_pc_up "/${pics_pc_libdir}/pkgconfig" /)
  string(REGEX REPLACE "/$" "" pics_pc_up "${pics_pc_up}")
  set(PICS_PC_PREFIX "\${pcfiledir}/${pics_pc_up}")
endif()

set(pics_pc "$ENV{DESTDIR}${pics_pc_folder}/pics.pc")
message(STATUS "Installing: ${pics_pc}")
if(NOT EXISTS "$ENV{DESTDIR}${pics_pc_folder}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${pics_pc_folder}")
  file(CHMOD "$ENV{DESTDIR}${pics_pc_folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
file(READ "${pics_pc_template}" pics_pc_text)
file(CONFIGURE OUTPUT "${pics_pc}" CONTENT "${pics_pc_text}" @ONLY)
file(CHMOD "${pics_pc}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# Listed with what the rest of the install wrote, as file(INSTALL) lists it.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${pics_pc}")
