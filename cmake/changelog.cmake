# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The release date is written once, in the newest entry of CHANGELOG.md,
# `## [<version>] - <YYYY-MM-DD>`, which must be the entry of the version
# pics.h defines. Included before project(), with that version in
# pics_version; sets
#   PICS_RELEASE_DATE         2026-12-23, as the manual page shows it
#   PICS_RELEASE_DATE_RFC5322 Wed, 23 Dec 2026 00:00:00 +0000, as a Debian
#                             changelog shows it

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG.md pics_releases REGEX "^## \\[[0-9]")
set(pics_entry_help "## [${pics_version}] - YYYY-MM-DD")
if(NOT pics_releases)
  message(FATAL_ERROR "CHANGELOG.md has no entry of a release; the entry of pics.h's version "
    "${pics_version} starts with the line\n  ${pics_entry_help}")
endif()
list(GET pics_releases 0 pics_newest)
if(NOT pics_newest MATCHES "^## \\[([^]]*)\\]")
  message(FATAL_ERROR "CHANGELOG.md's newest entry is not of the form\n  ${pics_entry_help}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL pics_version)
  message(FATAL_ERROR "CHANGELOG.md's newest entry is ${CMAKE_MATCH_1}, but pics.h says "
    "${pics_version}: add its entry, starting with the line\n  ${pics_entry_help}")
endif()

# A day of the Gregorian calendar.
set(pics_bad_date "CHANGELOG.md's entry of ${pics_version} has no date, or not one of the form\n  ${pics_entry_help}")
if(NOT pics_newest MATCHES "^## \\[[^]]*\\] - (([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]))$")
  message(FATAL_ERROR "${pics_bad_date}")
endif()
set(PICS_RELEASE_DATE ${CMAKE_MATCH_1})
set(pics_day_text ${CMAKE_MATCH_4})
math(EXPR pics_year "${CMAKE_MATCH_2}")
# Without the leading zero, which would not be read as a decimal number.
math(EXPR pics_month "1${CMAKE_MATCH_3} - 100")
math(EXPR pics_day "1${CMAKE_MATCH_4} - 100")
set(pics_month_days 31 28 31 30 31 30 31 31 30 31 30 31)
math(EXPR pics_by_4 "${pics_year} % 4")
math(EXPR pics_by_100 "${pics_year} % 100")
math(EXPR pics_by_400 "${pics_year} % 400")
if(pics_by_4 EQUAL 0 AND (NOT pics_by_100 EQUAL 0 OR pics_by_400 EQUAL 0))
  set(pics_month_days 31 29 31 30 31 30 31 31 30 31 30 31)
endif()
if(pics_month LESS 1 OR pics_month GREATER 12)
  message(FATAL_ERROR "${pics_bad_date}")
endif()
math(EXPR pics_index "${pics_month} - 1")
list(GET pics_month_days ${pics_index} pics_last_day)
if(pics_day LESS 1 OR pics_day GREATER pics_last_day)
  message(FATAL_ERROR "${pics_bad_date}")
endif()

# Its weekday, by Sakamoto's method.
set(pics_y ${pics_year})
if(pics_month LESS 3)
  math(EXPR pics_y "${pics_y} - 1")
endif()
set(pics_month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
list(GET pics_month_offsets ${pics_index} pics_offset)
math(EXPR pics_weekday
  "(${pics_y} + ${pics_y} / 4 - ${pics_y} / 100 + ${pics_y} / 400 + ${pics_offset} + ${pics_day}) % 7")
set(pics_weekdays Sun Mon Tue Wed Thu Fri Sat)
list(GET pics_weekdays ${pics_weekday} pics_weekday)
set(pics_month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET pics_month_names ${pics_index} pics_month_name)
set(PICS_RELEASE_DATE_RFC5322
  "${pics_weekday}, ${pics_day_text} ${pics_month_name} ${pics_year} 00:00:00 +0000")
