# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The release date is written once, in the newest entry of CHANGELOG.md,
# `## [<version>] - <YYYY-MM-DD>`, which must be the entry of the version
# pics.h defines. Every reader and writer of the changelog is here:
#
#   pics_changelog_read(<CHANGELOG.md> <version>)
#     stops, naming the file and the reason, unless the file has an entry of
#     a release, its newest entry is that of version, and every entry of a
#     release is dated in the form YYYY-MM-DD (a year of four digits, a
#     month and a day of two) with nothing after it, and no earlier than the
#     entry below it (two entries may share a day); then sets, in the
#     caller's scope, PICS_RELEASE_DATE to the newest entry's date, 2026-12-26,
#     as the manual page shows it. Whether a date is a day of the calendar
#     is not looked at here: the test debian.changelog fails unless the
#     newest entry of debian/changelog, as dpkg-parsechangelog reads it and
#     date turns its time back into a day, is of that day.
#   pics_changelog_add(<var> <text> <version> <YYYY-MM-DD>)
#     sets var to the changelog text with an empty entry of version, of that
#     date, before its newest entry.
#
# As a script, for a shell that needs the same answers:
#   cmake -DCHANGELOG=<file> -P changelog.cmake
#     checks the file as pics_changelog_read does, taking its newest entry's
#     version for the one it must be, and prints that version and date,
#     "1.1.0 2026-12-26"
#   cmake -DCHANGELOG=<file> -DADD=<x.y.z> -DDATE=<YYYY-MM-DD> -P changelog.cmake
#     adds the entry to the file, as pics_changelog_add does; it stops, and
#     writes nothing, unless ADD is a version of three numbers, DATE has the
#     form and is a day of the calendar from 1970-01-01 to 9999-12-31, and
#     the file with the entry added passes pics_changelog_read's checks for
#     version ADD.

# pics_changelog_check(<name> <text> <version> <error>): the checks of
# pics_changelog_read on the text of a changelog, called `name` in what it
# says: sets error, in the caller's scope, to the reason the text is
# refused, or to "" and PICS_RELEASE_DATE to the newest entry's date.
function(pics_changelog_check name text version error)
  set(${error} "" PARENT_SCOPE)
  set(entry_help "## [${version}] - YYYY-MM-DD")
  # Each line that starts an entry of a release; the line [Unreleased] does
  # not. A semicolon, which would split a line in a list, is kept escaped.
  string(REPLACE ";" "\\;" text "${text}")
  string(REGEX MATCHALL "\n## \\[[0-9][^\n]*" entries "\n${text}")
  if(NOT entries)
    set(${error} "${name} has no entry of a release; the entry of pics.h's version ${version} \
starts with the line\n  ${entry_help}" PARENT_SCOPE)
    return()
  endif()
  set(newest ON)
  foreach(entry IN LISTS entries)
    string(SUBSTRING "${entry}" 1 -1 entry)
    if(NOT entry MATCHES "^## \\[([^]]*)\\]")
      set(${error} "${name}'s entry\n  ${entry}\nis not of the form\n  ${entry_help}" PARENT_SCOPE)
      return()
    endif()
    set(this "${CMAKE_MATCH_1}")
    if(newest AND NOT this STREQUAL version)
      set(${error} "${name}'s newest entry is ${this}, but pics.h says ${version}: add its entry, \
starting with the line\n  ${entry_help}" PARENT_SCOPE)
      return()
    endif()
    set(date "")
    if(entry MATCHES "^## \\[[^]]*\\] - (.*)$")
      set(date "${CMAKE_MATCH_1}")
    endif()
    if(NOT date MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
      set(${error} "${name}'s entry of ${this} has no date, or not one of the form\n  \
## [${this}] - YYYY-MM-DD\nwith nothing after it" PARENT_SCOPE)
      return()
    endif()
    if(newest)
      set(release_date ${date})
    elseif(newer_date STRLESS date)
      set(${error} "${name}'s entry of ${newer} is dated ${newer_date}, before the entry of \
${this} below it, dated ${date}: the newest entry comes first" PARENT_SCOPE)
      return()
    endif()
    set(newest OFF)
    set(newer "${this}")
    set(newer_date ${date})
  endforeach()
  set(PICS_RELEASE_DATE ${release_date} PARENT_SCOPE)
endfunction()

function(pics_changelog_read changelog version)
  if(NOT EXISTS "${changelog}")
    message(FATAL_ERROR "${changelog} is missing; it holds the entry of pics.h's version "
      "${version}, starting with the line\n  ## [${version}] - YYYY-MM-DD")
  endif()
  # A CRLF is read as a line feed.
  file(READ "${changelog}" text)
  pics_changelog_check("${changelog}" "${text}" "${version}" error)
  if(error)
    message(FATAL_ERROR "${error}")
  endif()
  set(PICS_RELEASE_DATE ${PICS_RELEASE_DATE} PARENT_SCOPE)
endfunction()

function(pics_changelog_add var text version date)
  string(REGEX MATCH "\n## \\[[0-9]" newest_release "${text}")
  if(NOT newest_release)
    message(FATAL_ERROR "the changelog has no entry of a release, before which ${version}'s goes")
  endif()
  string(FIND "${text}" "${newest_release}" at)
  string(SUBSTRING "${text}" 0 ${at} before)
  string(SUBSTRING "${text}" ${at} -1 after)
  set(${var} "${before}\n## [${version}] - ${date}\n${after}" PARENT_SCOPE)
endfunction()

# pics_changelog_is_day(<var> <YYYY-MM-DD>): sets var to whether the date is
# a day of the calendar from 1970-01-01 to 9999-12-31: a month from 1 to 12,
# and a day of that month, February having 29 in a leap year. Counted here,
# not by string(TIMESTAMP): a 32-bit CMake reads no SOURCE_DATE_EPOCH after
# 2038.
function(pics_changelog_is_day var date)
  set(${var} OFF PARENT_SCOPE)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    return()
  endif()
  set(parts "${CMAKE_MATCH_1};${CMAKE_MATCH_2};${CMAKE_MATCH_3}")
  # Without the leading zeros, which math() would not read as decimal.
  list(TRANSFORM parts REPLACE "^0+([0-9])" "\\1")
  list(GET parts 0 year)
  list(GET parts 1 month)
  list(GET parts 2 day)
  set(days 31)
  if(month MATCHES "^(4|6|9|11)$")
    set(days 30)
  elseif(month EQUAL 2)
    set(days 28)
    math(EXPR by_4 "${year} % 4")
    math(EXPR by_100 "${year} % 100")
    math(EXPR by_400 "${year} % 400")
    if(by_4 EQUAL 0 AND (NOT by_100 EQUAL 0 OR by_400 EQUAL 0))
      set(days 29)
    endif()
  endif()
  if(year GREATER_EQUAL 1970 AND month GREATER_EQUAL 1 AND month LESS_EQUAL 12
      AND day GREATER_EQUAL 1 AND day LESS_EQUAL days)
    set(${var} ON PARENT_SCOPE)
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  set(usage "usage: cmake -DCHANGELOG=<file> [-DADD=<x.y.z> -DDATE=<YYYY-MM-DD>] \
-P ${CMAKE_CURRENT_LIST_FILE}")
  if(NOT CHANGELOG)
    message(FATAL_ERROR "${usage}")
  endif()
  if(DEFINED ADD)
    # Both are looked at before the file is read, let alone written.
    if(NOT ADD MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
      message(FATAL_ERROR "ADD is '${ADD}', not a version x.y.z of three numbers; nothing was "
        "written to ${CHANGELOG}\n${usage}")
    endif()
    if(NOT DATE MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
      message(FATAL_ERROR "DATE is '${DATE}', not a date of the form YYYY-MM-DD; nothing was "
        "written to ${CHANGELOG}\n${usage}")
    endif()
    pics_changelog_is_day(is_day "${DATE}")
    if(NOT is_day)
      message(FATAL_ERROR "DATE is '${DATE}', not a day of the calendar from 1970-01-01 to "
        "9999-12-31; nothing was written to ${CHANGELOG}")
    endif()
    if(NOT EXISTS "${CHANGELOG}")
      message(FATAL_ERROR "${CHANGELOG} is missing")
    endif()
    file(READ "${CHANGELOG}" text)
    pics_changelog_add(text "${text}" "${ADD}" "${DATE}")
    # The file as it would be must pass, or it is left as it is.
    pics_changelog_check("${CHANGELOG}" "${text}" "${ADD}" error)
    if(error)
      message(FATAL_ERROR "nothing was written to ${CHANGELOG}: with the entry of ${ADD}, of "
        "${DATE}, before its newest, it would be refused, as\n${error}")
    endif()
    file(WRITE "${CHANGELOG}" "${text}")
  else()
    # The newest entry is taken for the version it must be.
    set(version "")
    if(EXISTS "${CHANGELOG}")
      file(READ "${CHANGELOG}" text)
      if("\n${text}" MATCHES "\n## \\[([0-9][^]\n]*)\\]")
        set(version "${CMAKE_MATCH_1}")
      endif()
    endif()
    pics_changelog_read("${CHANGELOG}" "${version}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${version} ${PICS_RELEASE_DATE}")
  endif()
endif()
