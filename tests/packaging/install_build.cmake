# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Included by the scripts that install a build:
#   install_build(<build> <prefix> [LISTS <folder>] [DESTDIR <folder>])
# installs the whole build into an empty prefix, one component at a time,
# and fails if that fails or if anything is installed outside the three
# components. With LISTS, what each component installed is listed in
# <folder>/<component>.txt; with DESTDIR, the files go below that folder,
# emptied first, as a packager stages them.

function(install_build build prefix)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "LISTS;DESTDIR" "")
  set(install ${CMAKE_COMMAND} --install "${build}" --prefix "${prefix}")
  if(arg_DESTDIR)
    file(REMOVE_RECURSE "${arg_DESTDIR}")
    set(install ${CMAKE_COMMAND} -E env "DESTDIR=${arg_DESTDIR}" ${install})
  else()
    file(REMOVE_RECURSE "${prefix}")
  endif()
  if(arg_LISTS)
    file(REMOVE_RECURSE "${arg_LISTS}")
    file(MAKE_DIRECTORY "${arg_LISTS}")
  endif()
  foreach(component runtime development program Unspecified)
    # cmake --install lists what a component installed in the build folder;
    # an empty component writes no list.
    set(manifest "${build}/install_manifest_${component}.txt")
    file(REMOVE "${manifest}")
    execute_process(COMMAND ${install} --component ${component}
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "installing the ${component} component of ${build} failed:\n${out}")
    endif()
    set(installed "")
    if(EXISTS "${manifest}")
      file(READ "${manifest}" installed)
      file(REMOVE "${manifest}")
    endif()
    if(component STREQUAL "Unspecified")
      if(NOT installed STREQUAL "")
        message(FATAL_ERROR "${build} installs files of no component:\n${installed}")
      endif()
    elseif(arg_LISTS)
      file(WRITE "${arg_LISTS}/${component}.txt" "${installed}")
    endif()
  endforeach()
endfunction()
