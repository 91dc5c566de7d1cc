# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by configure.dates: fails unless cmake/changelog.cmake's calendar
# gives each day of the table below its RFC 5322 form, as a Debian changelog
# writes it, and refuses each text that is not a day of the calendar in the
# form YYYY-MM-DD and nothing else. The forms are those GNU `date -u -d
# <day> -R` gives, written here.
#   cmake -P configure_dates.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/changelog.cmake)

# <name>|<text>|<RFC 5322 form, or nothing where it is refused>
set(table
  "a weekday in January|2026-01-15|Thu, 15 Jan 2026 00:00:00 +0000"
  "a weekday in February|2026-02-01|Sun, 01 Feb 2026 00:00:00 +0000"
  "a weekday in March|2026-03-01|Sun, 01 Mar 2026 00:00:00 +0000"
  "March's last day|2026-03-31|Tue, 31 Mar 2026 00:00:00 +0000"
  "a weekday in April|2026-04-30|Thu, 30 Apr 2026 00:00:00 +0000"
  "a weekday in May|2026-05-31|Sun, 31 May 2026 00:00:00 +0000"
  "a weekday in June|2026-06-01|Mon, 01 Jun 2026 00:00:00 +0000"
  "a weekday in July|2026-07-31|Fri, 31 Jul 2026 00:00:00 +0000"
  "a weekday in August|2026-08-15|Sat, 15 Aug 2026 00:00:00 +0000"
  "a weekday in September|2026-09-30|Wed, 30 Sep 2026 00:00:00 +0000"
  "a weekday in October|2026-10-01|Thu, 01 Oct 2026 00:00:00 +0000"
  "a weekday in November|2026-11-30|Mon, 30 Nov 2026 00:00:00 +0000"
  "a weekday in December|2026-12-31|Thu, 31 Dec 2026 00:00:00 +0000"
  "the first day of a year|2027-01-01|Fri, 01 Jan 2027 00:00:00 +0000"
  "March after a leap day|2028-03-01|Wed, 01 Mar 2028 00:00:00 +0000"
  "the day before 1970|1969-12-31|Wed, 31 Dec 1969 00:00:00 +0000"
  "1970-01-01|1970-01-01|Thu, 01 Jan 1970 00:00:00 +0000"
  "the leap day of a year divisible by 4|2024-02-29|Thu, 29 Feb 2024 00:00:00 +0000"
  "the leap day of a year divisible by 400|2000-02-29|Tue, 29 Feb 2000 00:00:00 +0000"
  "no leap day in a year divisible by 100 alone|2100-02-29|"
  "no leap day in 1900|1900-02-29|"
  "no leap day in a year not divisible by 4|2026-02-29|"
  "no 31st of April|2026-04-31|"
  "no 31st of November|2026-11-31|"
  "no day 32|2026-12-32|"
  "no day 0|2026-12-00|"
  "no month 0|2026-00-10|"
  "no month 13|2026-13-01|"
  "words after the date|2026-12-24 (Christmas Eve)|"
  "a space after the date|2026-12-24 |"
  "a time after the date|2026-12-24T00:00|"
  "a date of another form|24.12.2026|"
  "a day of one digit|2026-12-4|"
  "no date|nothing|")

set(failures "")
foreach(row IN LISTS table)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 name)
  list(GET row 1 text)
  list(LENGTH row length)
  set(expected "")
  if(length EQUAL 3)
    list(GET row 2 expected)
  endif()
  pics_date_rfc5322(found "${text}")
  if(NOT found STREQUAL expected)
    if(NOT expected)
      set(expected "refused")
    endif()
    if(NOT found)
      set(found "refused")
    endif()
    list(APPEND failures "${name}, \"${text}\": ${found}, where it is ${expected}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n  " failures)
  message(FATAL_ERROR "the calendar of cmake/changelog.cmake is wrong:\n  ${failures}")
endif()
