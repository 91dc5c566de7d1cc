# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# pics_temp_folder(<out>) sets <out> to the temporary folder: TMPDIR where
# it is set and not empty, else TEMP (Windows sets it), else /tmp. The
# shell scripts leave the same rule to mktemp --tmpdir.
#   pics_temp_folder(temp)

function(pics_temp_folder out)
  foreach(variable TMPDIR TEMP)
    if(NOT "$ENV{${variable}}" STREQUAL "")
      set(${out} "$ENV{${variable}}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} /tmp PARENT_SCOPE)
endfunction()
