# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Reads cmake/pics.map, the shared library's version script, for the build
# and the tests that need its version nodes or what each makes global:
#   pics_map_read(<map> <prefix>)
# sets <prefix>_NODES to the nodes in the order written (PICS_1.0, ...) and
# <prefix>_<node> to the patterns that node makes global (_Z5widthRK*, ...).

function(pics_map_read map prefix)
  file(READ "${map}" text)
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
  # A pattern ends with a semicolon, which would also end a list's element.
  string(REPLACE ";" " " text "${text}")
  string(REGEX MATCHALL "[A-Za-z0-9_.]+[ \t\n]*{[^}]*}" nodes "${text}")
  set(names "")
  foreach(node IN LISTS nodes)
    string(REGEX MATCH "^[A-Za-z0-9_.]+" name "${node}")
    list(APPEND names ${name})
    # The words between "global:" and "local:" or the end.
    set(globals "")
    if(node MATCHES "global:([^}]*)")
      string(REGEX REPLACE "local:.*" "" body "${CMAKE_MATCH_1}")
      string(REGEX MATCHALL "[^ \t\n]+" globals "${body}")
    endif()
    set(${prefix}_${name} "${globals}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_NODES "${names}" PARENT_SCOPE)
endfunction()
