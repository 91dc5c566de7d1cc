# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# pics_glob_escape(<out> <path>) sets <out> to <path> as the start of a
# file(GLOB) pattern that matches that path alone: each [, ], * and ? is set
# in a bracket class of its own. A folder named `a [b]`, put into a pattern
# as it is, matches `a b` instead, and the glob finds nothing there.
#   pics_glob_escape(pattern "${folder}")
#   file(GLOB_RECURSE files "${pattern}/*")

function(pics_glob_escape out path)
  string(REGEX REPLACE "([][*?])" "[\\1]" escaped "${path}")
  set(${out} "${escaped}" PARENT_SCOPE)
endfunction()
