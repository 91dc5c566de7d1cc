# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by configure.changelog: fails unless configuring stops, and says why,
# for each CHANGELOG.md whose entries are not those of a release of pics.h's
# version: its newest entry of another version, an entry with no date, or
# with one of another form, or with words after it, or dated before the
# entry below it. Each case is configured in a folder of its own under
# WORK, from a copy of the files read before the compiler is looked for.
# Fails unless cmake/changelog.cmake, as a script, reads the changelogs that
# have the form and the order, whether or not a date is a day of the
# calendar (debian.changelog checks that); and unless, asked to add an entry,
# it refuses a version that is not x.y.z, a date of another form or none, or
# one that is no day of the calendar, and an entry dated before the newest,
# leaving the file as it was, byte for byte, and adds an entry of a day.
# Fails unless cmake/version.cmake, as a script, prints a pics.h's version,
# and writes a version x.y.z into it, refusing any other and leaving the
# file as it was, byte for byte. And fails unless a copy of
# the project whose pics.h and CHANGELOG.md have lines ending in CRLF
# configures with their version and date, with this build's generator, make
# program, compiler and toolchain file (the four -D arguments, which may be
# empty).
#   cmake -DSOURCE=<source tree> -DWORK=<folder> -DVERSION=<pics.h's>
#         -DGENERATOR=... -DMAKE_PROGRAM=... -DCOMPILER=... -DTOOLCHAIN=...
#         -P configure_changelog.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/setup_version_copies.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)

file(REMOVE_RECURSE "${WORK}")
set(failures "")
# Configures a copy whose entries of releases are `entries`, and fails
# unless that stops with a message that says `expected` of CHANGELOG.md.
function(refused name entries expected)
  set(tree "${WORK}/${name}")
  file(COPY "${SOURCE}/CMakeLists.txt" "${SOURCE}/pics.h" DESTINATION "${tree}")
  file(COPY "${SOURCE}/cmake/version.cmake" "${SOURCE}/cmake/changelog.cmake"
    DESTINATION "${tree}/cmake")
  file(WRITE "${tree}/CHANGELOG.md" "# Changelog\n\n## [Unreleased]\n\n${entries}\n\n- A change.\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${tree}" -B "${tree}/build"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  flat_text(out "${out}")
  if(status EQUAL 0 OR NOT out MATCHES "CHANGELOG\\.md('s)? ${expected}")
    list(APPEND failures "${name} (${entries}): ${out}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

set(older "\n\n- A change.\n\n## [1.0.0] - 2026-12-23")
refused("other version" "## [0.9.0] - 2026-12-23" "newest entry is 0\\.9\\.0, but pics\\.h says ${VERSION}")
refused("no date" "## [${VERSION}]" "entry of ${VERSION} has no date")
refused("a date of another form" "## [${VERSION}] - 24.12.2026" "entry of ${VERSION} has no date")
refused("a year of three digits" "## [${VERSION}] - 926-12-24" "entry of ${VERSION} has no date")
refused("a month of one digit" "## [${VERSION}] - 2026-2-24" "entry of ${VERSION} has no date")
refused("a day of one digit" "## [${VERSION}] - 2026-12-4" "entry of ${VERSION} has no date")
refused("words after the date" "## [${VERSION}] - 2026-12-24 (Christmas Eve)"
  "entry of ${VERSION} has no date")
refused("a semicolon and words after the date" "## [${VERSION}] - 2026-12-24;words"
  "entry of ${VERSION} has no date")
refused("no release" "" "has no entry of a release")
refused("dated before the entry below" "## [${VERSION}] - 2026-12-22${older}"
  "entry of ${VERSION} is dated 2026-12-22, before the entry of 1\\.0\\.0 below it, dated 2026-12-23")
refused("an older entry with a date of another form"
  "## [${VERSION}] - 2026-12-24\n\n- A change.\n\n## [1.0.0] - 2026-11-3"
  "entry of 1\\.0\\.0 has no date")

# cmake/changelog.cmake as a script, on a changelog whose entries of
# releases are `entries`: fails unless it prints `expected`, the newest
# entry's version and date.
function(read name entries expected)
  set(file "${WORK}/read/${name}.md")
  file(WRITE "${file}" "# Changelog\n\n## [Unreleased]\n\n${entries}\n\n- A change.\n")
  execute_process(COMMAND ${CMAKE_COMMAND} "-DCHANGELOG=${file}"
      -P "${SOURCE}/cmake/changelog.cmake"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "${expected}\n")
    list(APPEND failures "${name} (${entries}): status ${status}, not printing '${expected}':\n${out}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()
read("a date that is no day of the calendar"
  "## [1.0.1] - 2026-02-29\n\n- A change.\n\n## [1.0.0] - 2026-02-28" "1.0.1 2026-02-29")
read("an older entry's date that is no day of the calendar"
  "## [1.0.1] - 2026-12-24\n\n- A change.\n\n## [1.0.0] - 2026-11-31" "1.0.1 2026-12-24")
read("two entries of one day" "## [1.0.1] - 2026-12-23${older}" "1.0.1 2026-12-23")

# cmake/changelog.cmake as a script, asked to add an entry (each of `args`
# a -D argument) to a changelog whose newest entry is of 1.0.0, dated
# 2026-01-10: where `expected` is "wrote <version> <date>", fails unless it
# writes the entry of that version and date just before the newest, and
# then prints them as the newest; otherwise, fails unless it refuses, saying
# `expected`, and leaves the file as it was, byte for byte.
set(base "# Changelog\n\n## [Unreleased]\n\n## [1.0.0] - 2026-01-10\n\n- A change.\n")
function(add name expected)
  set(file "${WORK}/add/${name}.md")
  file(WRITE "${file}" "${base}")
  set(args ${ARGN})
  list(TRANSFORM args PREPEND -D)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DCHANGELOG=${file}" ${args}
      -P "${SOURCE}/cmake/changelog.cmake"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  flat_text(flat "${out}")
  file(READ "${file}" text)
  if(expected MATCHES "^wrote ([^ ]+) ([^ ]+)$")
    set(version "${CMAKE_MATCH_1}")
    set(date "${CMAKE_MATCH_2}")
    execute_process(COMMAND ${CMAKE_COMMAND} "-DCHANGELOG=${file}"
        -P "${SOURCE}/cmake/changelog.cmake"
      OUTPUT_VARIABLE newest ERROR_VARIABLE newest)
    string(REPLACE "## [1.0.0]" "## [${version}] - ${date}\n\n## [1.0.0]" with_entry "${base}")
    if(NOT status EQUAL 0 OR NOT text STREQUAL with_entry
        OR NOT newest STREQUAL "${version} ${date}\n")
      list(APPEND failures "${name}: status ${status}, the file then read as '${newest}', "
        "and holding\n${text}\n${out}")
    endif()
  elseif(status EQUAL 0 OR NOT flat MATCHES "${expected}" OR NOT text STREQUAL base)
    list(APPEND failures "${name}: status ${status}, not a refusal saying '${expected}' with the "
      "file as it was; it holds\n${text}\n${out}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()
add("an entry of a leap day" "wrote 1.0.1 2028-02-29" ADD=1.0.1 DATE=2028-02-29)
add("a date of the form that is no day of the calendar"
  "DATE is '2026-02-30', not a day of the calendar" ADD=1.0.1 DATE=2026-02-30)
add("the 31st of a month of 30 days" "DATE is '2026-04-31', not a day of the calendar"
  ADD=1.0.1 DATE=2026-04-31)
add("a month 13" "DATE is '2026-13-01', not a day of the calendar" ADD=1.0.1 DATE=2026-13-01)
add("a version of two numbers" "ADD is '1\\.0', not a version x\\.y\\.z" ADD=1.0 DATE=2026-02-03)
add("a version with words after it" "ADD is '1\\.0\\.1-rc1', not a version x\\.y\\.z"
  ADD=1.0.1-rc1 DATE=2026-02-03)
add("a version with a letter before it" "ADD is 'v1\\.0\\.1', not a version x\\.y\\.z"
  ADD=v1.0.1 DATE=2026-02-03)
add("a date with a letter after it" "DATE is '2026-02-03x', not a date of the form YYYY-MM-DD"
  ADD=1.0.1 DATE=2026-02-03x)
add("a date with a digit before it" "DATE is '02026-02-03', not a date of the form YYYY-MM-DD"
  ADD=1.0.1 DATE=02026-02-03)
add("a month and a day of one digit" "DATE is '2026-2-3', not a date of the form YYYY-MM-DD"
  ADD=1.0.1 DATE=2026-2-3)
add("an empty date" "DATE is '', not a date of the form YYYY-MM-DD" ADD=1.0.1 DATE=)
add("no date" "DATE is '', not a date of the form YYYY-MM-DD" ADD=1.0.1)
add("a date before the newest entry's"
  "nothing was written .* entry of 1\\.0\\.1 is dated 2026-01-09, before the entry of 1\\.0\\.0 below it"
  ADD=1.0.1 DATE=2026-01-09)

# cmake/version.cmake as a script, on a pics.h of version 1.0.2, given
# `args` (each a -D argument): where `expected` is "prints <version>",
# fails unless it prints that and leaves the file as it was; where it is
# "wrote <version>", fails unless the file then holds that version in its
# three definitions, and is otherwise as it was, and the script then prints
# it; otherwise, fails unless it refuses, saying `expected`, and leaves the
# file as it was, byte for byte.
set(header "/* pics */\n#define PICS_VERSION_MAJOR 1\n#define PICS_VERSION_MINOR 0\n\
#define PICS_VERSION_PATCH 2\n#define PICS_VERSION_MAJOR_TOO 1\n")
function(set_version name expected)
  set(file "${WORK}/version/${name}/pics.h")
  file(WRITE "${file}" "${header}")
  set(args ${ARGN})
  list(TRANSFORM args PREPEND -D)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DPICS_H=${file}" ${args}
      -P "${SOURCE}/cmake/version.cmake"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  flat_text(flat "${out}")
  file(READ "${file}" text)
  if(expected MATCHES "^prints (.*)$")
    if(NOT status EQUAL 0 OR NOT out STREQUAL "${CMAKE_MATCH_1}\n" OR NOT text STREQUAL header)
      list(APPEND failures "version ${name}: status ${status}, not printing '${CMAKE_MATCH_1}' "
        "alone:\n${out}")
    endif()
  elseif(expected MATCHES "^wrote (([0-9]+)\\.([0-9]+)\\.([0-9]+))$")
    set(version "${CMAKE_MATCH_1}")
    set(with_version "${header}")
    set(parts MAJOR MINOR PATCH)
    set(olds 1 0 2)
    set(news ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
    foreach(part old new IN ZIP_LISTS parts olds news)
      string(REPLACE "PICS_VERSION_${part} ${old}\n" "PICS_VERSION_${part} ${new}\n"
        with_version "${with_version}")
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} "-DPICS_H=${file}" -P "${SOURCE}/cmake/version.cmake"
      OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
    if(NOT status EQUAL 0 OR NOT text STREQUAL with_version OR NOT printed STREQUAL "${version}\n")
      list(APPEND failures "version ${name}: status ${status}, the file then read as "
        "'${printed}', and holding\n${text}\n${out}")
    endif()
  elseif(status EQUAL 0 OR NOT flat MATCHES "${expected}" OR NOT text STREQUAL header)
    list(APPEND failures "version ${name}: status ${status}, not a refusal saying '${expected}' "
      "with the file as it was; it holds\n${text}\n${out}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()
set_version("read" "prints 1.0.2")
set_version("a version" "wrote 1.0.3" SET=1.0.3)
set_version("a version of numbers of two digits" "wrote 2.10.11" SET=2.10.11)
set_version("a version of two numbers" "1\\.1 is not a version MAJOR\\.MINOR\\.PATCH" SET=1.1)
set_version("a version with a letter after it" "1\\.0\\.3x is not a version MAJOR" SET=1.0.3x)
set_version("a version with a letter before it" "x1\\.0\\.3 is not a version MAJOR" SET=x1.0.3)
set_version("an empty version" ": is not a version MAJOR" SET=)

# The whole project, pics.h and CHANGELOG.md with CRLF line ends.
set(tree "${WORK}/crlf")
pics_copy_source("${SOURCE}" "${tree}")
foreach(file pics.h CHANGELOG.md)
  file(READ "${tree}/${file}" text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${tree}/${file}" "${text}")
endforeach()
pics_configure_options(options)
list(APPEND options -DBUILD_TESTING=OFF)
execute_process(COMMAND ${CMAKE_COMMAND} ${options} -S "${tree}" -B "${tree}/build"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(READ "${SOURCE}/CHANGELOG.md" text)
string(REGEX MATCH "\n## \\[${VERSION}\\] - ([0-9-]+)" _ "${text}")
set(date "${CMAKE_MATCH_1}")
if(NOT status EQUAL 0)
  list(APPEND failures "CRLF line ends: configuring failed:\n${out}")
else()
  file(STRINGS "${tree}/build/CMakeCache.txt" configured REGEX "^CMAKE_PROJECT_VERSION:")
  if(NOT configured STREQUAL "CMAKE_PROJECT_VERSION:STATIC=${VERSION}")
    list(APPEND failures "CRLF line ends: the build is of ${configured}, not ${VERSION}")
  endif()
  # A build for Windows makes no manual page.
  if(EXISTS "${tree}/build/pics.1")
    file(STRINGS "${tree}/build/pics.1" th REGEX "^\\.TH ")
    if(NOT th MATCHES "^\\.TH PICS 1 ${date} \"pics ${VERSION}\"")
      list(APPEND failures "CRLF line ends: the manual page says ${th}, not ${VERSION} of ${date}")
    endif()
  endif()
endif()

if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "configuring did not stop with the reason, or did not read the release:\n"
    "${failures}")
endif()
