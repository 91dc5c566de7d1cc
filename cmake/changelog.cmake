# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# The release date is written once, in the newest entry of CHANGELOG.md,
# `## [<version>] - <YYYY-MM-DD>`, which must be the entry of the version
# pics.h defines. Every reader of the changelog, and the calendar, are here:
#
#   pics_date_rfc5322(<var> <YYYY-MM-DD>)
#     sets var to the day's RFC 5322 form, as a Debian changelog writes it
#     (Sat, 26 Dec 2026 00:00:00 +0000), or to "" if the text is not a day
#     of the Gregorian calendar, in that form and nothing else.
#   pics_changelog_read(<CHANGELOG.md> <version> [WITHOUT_CALENDAR])
#     stops, naming the file and the reason, unless the newest entry is that
#     of version, and every entry is dated with a day of the calendar and no
#     earlier than the entry below it; then sets, in the caller's scope,
#       PICS_RELEASE_DATE          2026-12-26, as the manual page shows it
#       PICS_RELEASE_DATE_RFC5322  Sat, 26 Dec 2026 00:00:00 +0000
#     WITHOUT_CALENDAR, for a build that takes pics into its own, which
#     makes no release: the newest entry's date is taken as it is written,
#     if it has the form, and PICS_RELEASE_DATE alone is set.
#   pics_changelog_add(<var> <text> <version> <YYYY-MM-DD>)
#     sets var to the changelog text with an empty entry of version, of that
#     date, before its newest entry.
#
# As a script, for a shell that needs the same answers:
#   cmake -DCHANGELOG=<file> -P changelog.cmake
#     prints the newest entry's version and date, "1.1.0 2026-12-26"
#   cmake -DCHANGELOG=<file> -DADD=<version> -DDATE=<YYYY-MM-DD> -P changelog.cmake
#     adds the entry to the file, as pics_changelog_add does

# CMake reads no date, but string(TIMESTAMP) formats the time that
# SOURCE_DATE_EPOCH gives, with the platform's own calendar. So each day is
# turned into its count of days since 1970-01-01 (the civil-to-days method,
# exact for every day from the year 1), and that time is formatted back: a
# text that is not a day of the calendar, 2026-02-29 or 2026-13-01, comes
# back as another day, or as nothing, and is refused; the weekday comes
# with it. A year before 1000 is refused too, since %Y writes it with fewer
# than four digits; and where CMake's time is 32 bits, a day after
# 2038-01-19. The names are written here, the same in every locale.
#   pics_dates_rfc5322(<var> <YYYY-MM-DD>...)
# sets var to the list of their forms, "" for each day refused.
function(pics_dates_rfc5322 var)
  set(epochs "")
  foreach(date IN LISTS ARGN)
    set(epoch none)
    if(date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
      # With a 1 before it, a number with a leading zero is read as decimal.
      math(EXPR year "1${CMAKE_MATCH_1} - 10000")
      math(EXPR month "1${CMAKE_MATCH_2} - 100")
      math(EXPR day "1${CMAKE_MATCH_3} - 100")
      # The year counted from March, so that a leap day ends it.
      if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
      endif()
      if(year GREATER_EQUAL 0 AND month GREATER_EQUAL 1 AND month LESS_EQUAL 12)
        math(EXPR epoch "(${year} / 400 * 146097 + ${year} % 400 * 365 + ${year} % 400 / 4 \
          - ${year} % 400 / 100 + (153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1 - 719468) \
          * 86400")
      endif()
    endif()
    list(APPEND epochs ${epoch})
  endforeach()

  # Formatted in a cmake of its own, which leaves this one's environment
  # alone, and whose failure (a cmake whose time is 32 bits stops on a day
  # after 2038-01-19) refuses every day.
  list(JOIN epochs "," epochs)
  execute_process(COMMAND ${CMAKE_COMMAND} -DPICS_FORMAT_EPOCHS=${epochs}
      -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    OUTPUT_VARIABLE formatted ERROR_QUIET)
  string(REGEX MATCHALL "[^\n]+" formatted "${formatted}")

  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(forms "")
  foreach(date IN LISTS ARGN)
    set(form "")
    list(LENGTH forms index)
    list(LENGTH formatted count)
    if(index LESS count)
      list(GET formatted ${index} back)
      # <YYYY-MM-DD> <weekday, 0 for Sunday>, or - where there is none.
      string(SUBSTRING "${back}" 0 10 back_day)
      if(back_day STREQUAL date)
        string(SUBSTRING "${back}" 11 -1 weekday)
        list(GET weekdays ${weekday} weekday)
        string(SUBSTRING "${date}" 5 2 month)
        math(EXPR month "1${month} - 101")
        list(GET months ${month} month)
        string(SUBSTRING "${date}" 8 2 day)
        string(SUBSTRING "${date}" 0 4 year)
        set(form "${weekday}, ${day} ${month} ${year} 00:00:00 +0000")
      endif()
    endif()
    # A list keeps an empty element only between others.
    list(APPEND forms "-${form}")
  endforeach()
  list(TRANSFORM forms REPLACE "^-" "")
  set(${var} "${forms}" PARENT_SCOPE)
endfunction()

# pics_date_rfc5322(<var> <YYYY-MM-DD>): the same of one day.
function(pics_date_rfc5322 var date)
  string(REPLACE ";" "," date "${date}")
  pics_dates_rfc5322(form "${date}")
  set(${var} "${form}" PARENT_SCOPE)
endfunction()

function(pics_changelog_read changelog version)
  set(entry_help "## [${version}] - YYYY-MM-DD")
  if(NOT EXISTS "${changelog}")
    message(FATAL_ERROR "${changelog} is missing; it holds the entry of pics.h's version "
      "${version}, starting with the line\n  ${entry_help}")
  endif()
  # Each line that starts an entry of a release; the line [Unreleased] does not.
  file(STRINGS "${changelog}" entries REGEX "^## \\[[0-9]")
  if(NOT entries)
    message(FATAL_ERROR "${changelog} has no entry of a release; the entry of pics.h's version "
      "${version} starts with the line\n  ${entry_help}")
  endif()
  set(versions "")
  set(dates "")
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^## \\[([^]]*)\\]")
      message(FATAL_ERROR "${changelog}'s entry\n  ${entry}\nis not of the form\n  ${entry_help}")
    endif()
    list(APPEND versions "${CMAKE_MATCH_1}")
    set(date "")
    if(entry MATCHES "^## \\[[^]]*\\] - (.*)$")
      # A semicolon would split it in a list: put another wrong character
      # in its place.
      string(REPLACE ";" "," date "${CMAKE_MATCH_1}")
    endif()
    # A list keeps an empty element only between others.
    list(APPEND dates "-${date}")
  endforeach()
  list(TRANSFORM dates REPLACE "^-" "")
  list(GET versions 0 newest)
  if(NOT newest STREQUAL version)
    message(FATAL_ERROR "${changelog}'s newest entry is ${newest}, but pics.h says "
      "${version}: add its entry, starting with the line\n  ${entry_help}")
  endif()
  if(ARGV2 STREQUAL "WITHOUT_CALENDAR")
    list(GET dates 0 date)
    if(NOT date MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
      message(FATAL_ERROR "${changelog}'s entry of ${version} has no date of the form\n"
        "  ${entry_help}")
    endif()
    set(PICS_RELEASE_DATE ${date} PARENT_SCOPE)
    return()
  endif()
  pics_dates_rfc5322(forms ${dates})

  set(newer "")
  foreach(this date form IN ZIP_LISTS versions dates forms)
    if(NOT form)
      message(FATAL_ERROR "${changelog}'s entry of ${this} has no date, or not one of the form\n"
        "  ## [${this}] - YYYY-MM-DD\nwith a day of the calendar and nothing after it")
    endif()
    if(newer STREQUAL "")
      set(PICS_RELEASE_DATE ${date} PARENT_SCOPE)
      set(PICS_RELEASE_DATE_RFC5322 "${form}" PARENT_SCOPE)
    elseif(newer_date STRLESS date)
      message(FATAL_ERROR "${changelog}'s entry of ${newer} is dated ${newer_date}, before the "
        "entry of ${this} below it, dated ${date}: the newest entry comes first")
    endif()
    set(newer ${this})
    set(newer_date ${date})
  endforeach()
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

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(DEFINED PICS_FORMAT_EPOCHS)
    string(REPLACE "," ";" epochs "${PICS_FORMAT_EPOCHS}")
    set(lines "")
    foreach(epoch IN LISTS epochs)
      set(back -)
      if(NOT epoch STREQUAL "none")
        set(ENV{SOURCE_DATE_EPOCH} ${epoch})
        string(TIMESTAMP back "%Y-%m-%d %w" UTC)
      endif()
      if(back STREQUAL "")
        set(back -)
      endif()
      string(APPEND lines "${back}\n")
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${lines}")
    return()
  endif()
  if(NOT CHANGELOG)
    message(FATAL_ERROR "usage: cmake -DCHANGELOG=<file> [-DADD=<version> -DDATE=<YYYY-MM-DD>] "
      "-P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  if(DEFINED ADD)
    file(READ "${CHANGELOG}" text)
    pics_changelog_add(text "${text}" "${ADD}" "${DATE}")
    file(WRITE "${CHANGELOG}" "${text}")
    pics_changelog_read("${CHANGELOG}" "${ADD}")
  else()
    # The newest entry is taken for the version it must be.
    file(STRINGS "${CHANGELOG}" entries REGEX "^## \\[[0-9]")
    set(version "")
    if(entries)
      list(GET entries 0 newest)
      string(REGEX MATCH "^## \\[([^]]*)\\]" _ "${newest}")
      set(version "${CMAKE_MATCH_1}")
    endif()
    pics_changelog_read("${CHANGELOG}" "${version}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${version} ${PICS_RELEASE_DATE}")
  endif()
endif()
