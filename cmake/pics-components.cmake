# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The package is the library alone, pics::pics: it has no components. A
# request for one is refused, with the reason, by the installed package
# (pics-config.cmake holds this file's code) and by the copy that
# FetchContent takes into a project's build (as its pics-extra.cmake).
set(_pics_unknown "")
foreach(_pics_component IN LISTS pics_FIND_COMPONENTS)
  if(pics_FIND_REQUIRED_${_pics_component})
    list(APPEND _pics_unknown ${_pics_component})
  endif()
endforeach()
unset(_pics_component)
if(_pics_unknown)
  list(JOIN _pics_unknown ", " _pics_unknown)
  set(pics_FOUND FALSE)
  set(pics_NOT_FOUND_MESSAGE "pics has no components, and ${_pics_unknown} was asked for: \
the package is the library alone, pics::pics (PICS_USE_STATIC_LIBS asks for the static one)")
  unset(_pics_unknown)
  return()
endif()
unset(_pics_unknown)
