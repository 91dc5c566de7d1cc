# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by debian.changelog_rule: the rule of debian_changelog.sh, as a table.
# The real debian/changelog (CHANGELOG), of VERSION, DATE and DISTRIBUTION,
# passes; so does a changelog written below, of version 1.2.3 for bookworm
# on Saturday 26 December 2026, and one with an older entry below it; and
# each changelog that differs from it in one thing fails, saying so: another
# version, another distribution, another day, a day that is not one of the
# calendar (dpkg-parsechangelog reads `Mon, 30 Feb 2026` as 2 March, a
# Monday), a weekday that is not the day's, in the newest entry alone or
# above an older entry whose weekday is right. Each is written into WORK.
#   cmake -DSCRIPT=<debian_changelog.sh> -DCHANGELOG=<debian/changelog> -DVERSION=...
#         -DDATE=<YYYY-MM-DD> -DDISTRIBUTION=... -DWORK=<folder> -P debian_changelog_rule.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# An entry of pics, in the form dch writes.
function(entry out version distribution date)
  set(${out} "pics (${version}) ${distribution}; urgency=medium

  * Release ${version}: see CHANGELOG.md for the changes.

 -- the pics authors <pics-maintainers@example.org>  ${date}
" PARENT_SCOPE)
endfunction()
entry(older 1.2.2 bookworm "Sat, 19 Dec 2026 00:00:00 +0000")

# Each case: its name, the changelog's newest entry (version, distribution,
# date), whether an older entry follows, the day the script is given, and
# what it must say: "" where it passes. The script is always given version
# 1.2.3 and bookworm.
set(names "the right entry" "the right entry above an older one" "another version"
  "another distribution" "another day" "a day that is not one of the calendar"
  "a weekday that is not the day's" "a weekday that is not the day's, above an older entry")
set(versions 1.2.3 1.2.3 1.2.4 1.2.3 1.2.3 1.2.3 1.2.3 1.2.3)
set(distributions bookworm bookworm bookworm unstable bookworm bookworm bookworm bookworm)
set(dates "Sat, 26 Dec 2026 12:00:00 +0000" "Sat, 26 Dec 2026 00:00:00 +0000"
  "Sat, 26 Dec 2026 00:00:00 +0000" "Sat, 26 Dec 2026 00:00:00 +0000"
  "Fri, 25 Dec 2026 00:00:00 +0000" "Mon, 30 Feb 2026 00:00:00 +0000"
  "Fri, 26 Dec 2026 00:00:00 +0000" "Fri, 26 Dec 2026 23:59:59 +0000")
set(with_older OFF ON OFF OFF OFF OFF OFF ON)
set(days 2026-12-26 2026-12-26 2026-12-26 2026-12-26 2026-12-26 2026-02-30 2026-12-26 2026-12-26)
set(expected "" "" "of version 1.2.4, not 1.2.3" "for the distribution unstable, not bookworm"
  "on the day 2026-12-25, not 2026-12-26" "on the day 2026-03-02, not 2026-02-30"
  "writes the weekday 'Fri', but its time, 'Fri, 26 Dec 2026 00:00:00 +0000', falls in UTC on a Sat"
  "writes the weekday 'Fri', but its time, 'Fri, 26 Dec 2026 23:59:59 +0000', falls in UTC on a Sat")

set(wrong "")
# Runs the script, and records what is wrong unless it passes where `says`
# is "", and otherwise fails saying `says` (a run of spaces and line breaks
# in its output read as one space).
function(check name says)
  execute_process(COMMAND bash "${SCRIPT}" ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  flat_text(flat "${out}")
  if(says STREQUAL "")
    if(NOT status EQUAL 0)
      string(APPEND wrong "\n  ${name}: status ${status}, where it passes:\n${out}")
    endif()
  else()
    string(FIND "${flat}" "${says}" at)
    if(status EQUAL 0 OR at EQUAL -1)
      string(APPEND wrong "\n  ${name}: status ${status}, not a failure saying \"${says}\":\n${out}")
    endif()
  endif()
  set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

check("the real debian/changelog" "" "${CHANGELOG}" "${VERSION}" "${DATE}" "${DISTRIBUTION}")
set(index 0)
foreach(name version distribution date older_too day says IN ZIP_LISTS
    names versions distributions dates with_older days expected)
  entry(text ${version} ${distribution} "${date}")
  if(older_too)
    string(APPEND text "\n${older}")
  endif()
  set(file "${WORK}/changelog-${index}")
  file(WRITE "${file}" "${text}")
  check("${name} (${file})" "${says}" "${file}" 1.2.3 ${day} bookworm)
  math(EXPR index "${index} + 1")
endforeach()
if(wrong)
  message(FATAL_ERROR "debian_changelog.sh does not keep its rule:${wrong}")
endif()
message(STATUS "debian_changelog.sh passes the right entries and fails each wrong one")
