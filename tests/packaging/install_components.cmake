# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Installs each component of a build on its own and checks what it holds:
# `library` is the header, the library, the CMake package and pics.pc;
# `program` is the program alone, with a run path only if it needs one.
#   cmake -DBUILD=... -DWORK=... -DLIBDIR=... -DBINDIR=... -DPROGRAM=...
#         -DLIBRARY_TYPE=... [-DREADELF=...] -P install_components.cmake
cmake_minimum_required(VERSION 3.21)

function(install_component component)
  file(REMOVE_RECURSE "${WORK}/${component}")
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${WORK}/${component}"
      --component ${component}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "installing ${component} failed")
  endif()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${WORK}/${component}"
    "${WORK}/${component}/*")
  set(files ${files} PARENT_SCOPE)
endfunction()

install_component(library)
foreach(file include/pics.h ${LIBDIR}/cmake/pics/pics-config.cmake
    ${LIBDIR}/cmake/pics/pics-config-version.cmake ${LIBDIR}/pkgconfig/pics.pc)
  if(NOT file IN_LIST files)
    message(FATAL_ERROR "the library component lacks ${file}: ${files}")
  endif()
endforeach()
if(NOT files MATCHES "(^|;)(${LIBDIR}|${BINDIR})/[^/;]*pics[^/;]*\\.(a|so|lib|dll)")
  message(FATAL_ERROR "the library component holds no library: ${files}")
endif()
if("${BINDIR}/${PROGRAM}" IN_LIST files)
  message(FATAL_ERROR "the library component holds the program")
endif()

install_component(program)
if(NOT files STREQUAL "${BINDIR}/${PROGRAM}")
  message(FATAL_ERROR "the program component is not the program alone: ${files}")
endif()

# Only a program linked to a shared libpics needs to be told where it is.
if(READELF)
  execute_process(COMMAND ${READELF} -d "${WORK}/program/${BINDIR}/${PROGRAM}"
    OUTPUT_VARIABLE dynamic)
  string(REGEX MATCH "(RPATH|RUNPATH)[^\n]*" run_path "${dynamic}")
  if(LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
    if(NOT run_path MATCHES "\\[\\$ORIGIN/\\.\\./${LIBDIR}\\]")
      message(FATAL_ERROR "the program linked to libpics.so has no run path to it: ${run_path}")
    endif()
  elseif(run_path)
    message(FATAL_ERROR "the program linked to libpics.a has a run path: ${run_path}")
  endif()
endif()
