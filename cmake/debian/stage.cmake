# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by CPack between installing each component into its staging folder and
# making the Debian packages of them (see cmake/release.cmake).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(PICS_GZIP gzip REQUIRED)
find_program(PICS_GENSYMBOLS dpkg-gensymbols REQUIRED)
find_program(PICS_STRIP NAMES ${CPACK_PICS_STRIP} strip REQUIRED)
find_program(PICS_PARSECHANGELOG dpkg-parsechangelog REQUIRED)

# Each file in the packages carries the time of the newest entry of the
# Debian changelog, not the time of packaging, as Debian's own tools give
# it, unless SOURCE_DATE_EPOCH says another: the same sources make the same
# bytes whenever they are packaged.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND ${PICS_PARSECHANGELOG} -l ${CPACK_PICS_DEBIAN_DIR}/changelog
      -STimestamp
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()

# Debian wants a package's copyright and changelog in /usr/share/doc/<package>
# and no other licence file, whereas the install rules put the licence in
# the doc folder of pics, as other systems want it; so the Debian files take
# its place here, in the packages alone.
set(pics_docdir ${CPACK_PICS_DOCDIR})
if(NOT IS_ABSOLUTE "${pics_docdir}")
  set(pics_docdir ${CPACK_PACKAGING_INSTALL_PREFIX}/${pics_docdir})
endif()
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER ${component} upper)
  set(root ${CPACK_TEMPORARY_DIRECTORY}/${component})
  set(doc ${root}/usr/share/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  file(REMOVE_RECURSE ${root}${pics_docdir})
  file(MAKE_DIRECTORY ${doc})
  file(COPY_FILE ${CPACK_PICS_DEBIAN_SOURCE_DIR}/copyright ${doc}/copyright)
  # Compressed as Debian wants it, with no name or time in the file.
  execute_process(COMMAND ${PICS_GZIP} -9nc ${CPACK_PICS_DEBIAN_DIR}/changelog
    OUTPUT_FILE ${doc}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD ${doc}/copyright ${doc}/changelog.gz
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(CHMOD ${root}/usr/share ${root}/usr/share/doc ${doc}
    PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
      WORLD_READ WORLD_EXECUTE)
endforeach()

# The staging folder's path begins the patterns below, escaped so that the
# glob takes it for itself.
include(${CMAKE_CURRENT_LIST_DIR}/../glob_escape.cmake)
pics_glob_escape(pics_staging "${CPACK_TEMPORARY_DIRECTORY}")

# CPack strips the program and the shared library as CMake does; Debian
# also drops the compiler's notes from them and the debugging information
# from a static library.
file(GLOB_RECURSE pics_files LIST_DIRECTORIES false ${pics_staging}/*)
foreach(file IN LISTS pics_files)
  if(IS_SYMLINK ${file})
    continue()
  endif()
  file(READ ${file} magic LIMIT 8 HEX)
  if(magic STREQUAL "213c617263683e0a")
    set(options --strip-debug --enable-deterministic-archives)
  elseif(magic MATCHES "^7f454c46")
    set(options)
  else()
    continue()
  endif()
  execute_process(COMMAND ${PICS_STRIP} ${options} --remove-section=.comment
      --remove-section=.note ${file}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The symbols file of the library as it is packaged, and the library linked
# beside it, where dpkg-shlibdeps looks for the program's dependency on it.
set(root ${CPACK_TEMPORARY_DIRECTORY}/runtime)
file(GLOB_RECURSE pics_library ${pics_staging}/runtime/*/${CPACK_PICS_SONAME})
if(pics_library)
  file(REAL_PATH ${pics_library} pics_library_file)
  file(REMOVE_RECURSE ${CPACK_PICS_LOOKUP})
  file(MAKE_DIRECTORY ${CPACK_PICS_LOOKUP}/DEBIAN ${CPACK_PICS_LOOKUP}/lib)
  execute_process(COMMAND ${PICS_GENSYMBOLS} -c4 -p${CPACK_DEBIAN_RUNTIME_PACKAGE_NAME}
      -v${CPACK_PACKAGE_VERSION} -P${root} -e${pics_library_file}
      -I${CPACK_PICS_DEBIAN_DIR}/symbols.in -O${CPACK_PICS_LOOKUP}/DEBIAN/symbols
    COMMAND_ERROR_IS_FATAL ANY)
  file(CREATE_LINK ${pics_library} ${CPACK_PICS_LOOKUP}/lib/${CPACK_PICS_SONAME} SYMBOLIC)
endif()
