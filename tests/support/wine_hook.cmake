# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Under wine, one wineserver runs for the tests' prefix from before the
# first test to after the last, as cmake/wine.sh says why: where the
# emulator's first word is a cmake/wine.sh, the build's CTestCustom.cmake
# has CTest start the server before the tests and stop it after them.
# The emulator's path is one word, whatever its folder's name holds.
#   pics_wine_hook(<build folder> [<emulator word>...])
function(pics_wine_hook folder)
  if(NOT ARGN)
    return()
  endif()
  list(GET ARGN 0 emulator)
  get_filename_component(name "${emulator}" NAME)
  if(name STREQUAL "wine.sh")
    file(WRITE "${folder}/CTestCustom.cmake"
      "set(CTEST_CUSTOM_PRE_TEST [==[\"${emulator}\" --start-server]==])\n"
      "set(CTEST_CUSTOM_POST_TEST [==[\"${emulator}\" --stop-server]==])\n")
  endif()
endfunction()
