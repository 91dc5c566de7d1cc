# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE, set
# in cmake/release.cmake): refuses what it must not make of this build,
# stages the package of a build in a folder whose name CPack takes for a
# pattern through a link of a plain name, and gives the Windows zip its
# time (cmake/zip.cmake).

# Of this project's packages, only the source package is made of whole folders.
if(CPACK_INSTALLED_DIRECTORIES)
  message(FATAL_ERROR "pics has no CPack source package: its source archive, of the commit's "
    "tracked files alone, is made by `cmake --build <build> --target dist`, and its Debian "
    "source package from debian/ at the top of the source tree")
endif()
if(NOT CPACK_PICS_WINDOWS)
  message(FATAL_ERROR "cpack makes pics's Windows zip alone, of a build for Windows: pics's "
    "Debian packages are made from debian/ at the top of the source tree, by "
    "dpkg-buildpackage, or by tools/deb.sh with sbuild")
endif()

# CPack 3.25 finds the files of a package, and cmake/zip.cmake those it
# zips again, by globbing the staging folder's path as it is: below a folder
# named 'a [b]', which the glob takes for 'a b', it finds nothing, and the
# package comes out empty, or not at all. A build whose package folder's
# path holds a [, ], * or ? stages through a link of a plain name to its
# package folder, one for each package folder, in the temporary folder,
# where it is left; the package is still written into the package folder
# itself.
if(CPACK_PACKAGE_DIRECTORY MATCHES "[][*?]")
  include(${CMAKE_CURRENT_LIST_DIR}/temp_folder.cmake)
  pics_temp_folder(pics_tmp)
  if(pics_tmp MATCHES "[][*?]")
    message(FATAL_ERROR "cpack cannot package in ${CPACK_PACKAGE_DIRECTORY}, whose path it takes "
      "for a pattern, nor stage the package through the temporary folder ${pics_tmp}, whose "
      "path it would take for one too")
  endif()
  string(SHA256 pics_link "${CPACK_PACKAGE_DIRECTORY}")
  string(SUBSTRING ${pics_link} 0 16 pics_link)
  set(pics_link ${pics_tmp}/pics-cpack-${pics_link})
  file(REMOVE ${pics_link})
  file(CREATE_LINK ${CPACK_PACKAGE_DIRECTORY} ${pics_link} SYMBOLIC)
  set(CPACK_OUTPUT_FILE_PREFIX ${CPACK_PACKAGE_DIRECTORY})
  set(CPACK_PACKAGE_DIRECTORY ${pics_link})
endif()

if(CPACK_GENERATOR STREQUAL "ZIP")
  include(${CMAKE_CURRENT_LIST_DIR}/zip.cmake)
endif()
