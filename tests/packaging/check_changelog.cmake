# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Fails unless configuring stops, and says why, for each CHANGELOG.md whose
# newest entry is not that of pics.h's version with its date. Each case is
# configured in a folder of its own under WORK, from a copy of the files
# read before the compiler is looked for.
#   cmake -DSOURCE=<source tree> -DWORK=<folder> -DVERSION=<pics.h's> -P check_changelog.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${WORK}")
set(failures "")
# Configures a copy whose newest entry is `entry`, and fails unless that
# stops with a message that says `expected` of CHANGELOG.md.
function(refused name entry expected)
  set(tree "${WORK}/${name}")
  file(COPY "${SOURCE}/CMakeLists.txt" "${SOURCE}/pics.h" DESTINATION "${tree}")
  file(COPY "${SOURCE}/cmake/version.cmake" "${SOURCE}/cmake/changelog.cmake"
    DESTINATION "${tree}/cmake")
  file(WRITE "${tree}/CHANGELOG.md" "# Changelog\n\n## [Unreleased]\n\n${entry}\n\n- A change.\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${tree}" -B "${tree}/build"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \n]+" " " out "${out}")
  if(status EQUAL 0 OR NOT out MATCHES "CHANGELOG\\.md('s)? ${expected}")
    list(APPEND failures "${name} (${entry}): ${out}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

refused("other version" "## [0.9.0] - 2026-12-23" "newest entry is 0\\.9\\.0, but pics\\.h says ${VERSION}")
refused("no date" "## [${VERSION}]" "entry of ${VERSION} has no date")
refused("no day of the calendar" "## [${VERSION}] - 2026-02-29" "entry of ${VERSION} has no date")
refused("a date of another form" "## [${VERSION}] - 24.12.2026" "entry of ${VERSION} has no date")
refused("no release" "" "has no entry of a release")

if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "configuring did not stop with the reason:\n${failures}")
endif()
