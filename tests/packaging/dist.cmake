# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by the dist.* tests: tries cmake/dist.cmake on a git repository of its
# own in WORK, which holds this project's pics.h, a text file and a script:
#   git_settings         the repository set up as a maintainer's may be
#                        (end-of-line conversion to CRLF, every file text
#                        in its own attributes, a umask of 0, a compressor
#                        of its own) gives the same bytes as with
#                        no settings, and each file's mode is 0644, or 0755
#                        for the script;
#   uncommitted_version  a version in the work tree's pics.h that HEAD's
#                        does not have is refused, saying so;
#   configured_version   a build configured for another version than the
#                        one pics.h says, in HEAD and the work tree alike,
#                        is refused, saying so;
#   crlf_header          a pics.h whose lines end in CRLF, committed so,
#                        gives the archive of its version.
#   cmake -DCASE=... -DGIT=... -DDIST=<dist.cmake> -DHEADER=<pics.h> -DWORK=... -P dist.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/version.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)

# Only the settings this script gives are the repository's.
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
set(ENV{GIT_CONFIG_GLOBAL} /dev/null)
function(git)
  execute_process(COMMAND "${GIT}" -C "${WORK}/repository" ${ARGN} RESULT_VARIABLE status
    OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "git ${command} failed")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/repository")
file(COPY_FILE "${HEADER}" "${WORK}/repository/pics.h")
file(WRITE "${WORK}/repository/notes.txt" "one line\nanother\n")
file(WRITE "${WORK}/repository/run.sh" "#!/bin/sh\necho run\n")
file(CHMOD "${WORK}/repository/run.sh" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
git(init -q)
git(add pics.h notes.txt run.sh)
git(-c user.name=pics -c user.email=pics@example.org commit -q -m files)
file(READ "${HEADER}" header)
pics_version_of(version "${header}")
pics_version_next_patch(next_patch ${version})

# Runs dist.cmake on the repository, for this build's version or the one
# given after the archive: `status` is its exit status, `messages` what it
# said, and `said` the same on one line.
function(dist archive)
  set(configured ${version})
  if(ARGC GREATER 1)
    set(configured ${ARGV1})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DGIT=${GIT} -DSOURCE=${WORK}/repository
      -DVERSION=${configured} -DOUTPUT=${archive} -P ${DIST}
    RESULT_VARIABLE status OUTPUT_VARIABLE messages ERROR_VARIABLE messages)
  set(status ${status} PARENT_SCOPE)
  set(messages "${messages}" PARENT_SCOPE)
  flat_text(said "${messages}")
  set(said "${said}" PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "git_settings")
  dist("${WORK}/plain.tar.gz")
  git(config core.autocrlf true)
  git(config core.eol crlf)
  git(config tar.umask 0)
  git(config tar.tar.gz.command "gzip -1c")
  # Every file text, in the maintainer's own attributes: core.eol then
  # applies to them.
  file(WRITE "${WORK}/repository/.git/info/attributes" "* text\n")
  dist("${WORK}/set.tar.gz")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dist failed:\n${messages}")
  endif()
  file(SHA256 "${WORK}/plain.tar.gz" plain)
  file(SHA256 "${WORK}/set.tar.gz" set)
  if(NOT plain STREQUAL set)
    message(FATAL_ERROR "the maintainer's git settings change the archive's bytes")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar tvf "${WORK}/set.tar.gz"
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  set(modes "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([-drwx]+) .* (pics-[^ ]+)$" _ "${line}")
    list(APPEND modes "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
  endforeach()
  set(expected "drwxr-xr-x pics-${version}/" "-rw-r--r-- pics-${version}/notes.txt"
    "-rw-r--r-- pics-${version}/pics.h" "-rwxr-xr-x pics-${version}/run.sh")
  if(NOT modes STREQUAL expected)
    list(JOIN modes "\n  " modes)
    message(FATAL_ERROR "the archive holds\n  ${modes}")
  endif()
elseif(CASE STREQUAL "uncommitted_version")
  # HACKING's patch release, not yet committed.
  pics_version_set(bumped "${header}" ${next_patch})
  file(WRITE "${WORK}/repository/pics.h" "${bumped}")
  dist("${WORK}/bumped.tar.gz")
  if(status EQUAL 0 OR NOT said MATCHES "in the work tree but ${version} in HEAD")
    message(FATAL_ERROR "an uncommitted version is not refused:\n${messages}")
  endif()
elseif(CASE STREQUAL "configured_version")
  # The patch release committed, and the build not configured again.
  pics_version_set(bumped "${header}" ${next_patch})
  file(WRITE "${WORK}/repository/pics.h" "${bumped}")
  git(-c user.name=pics -c user.email=pics@example.org commit -q -am release)
  dist("${WORK}/stale.tar.gz")
  if(status EQUAL 0 OR NOT said MATCHES "configured for ${version}, but .* says ${next_patch} in HEAD")
    message(FATAL_ERROR "a build configured for another version is not refused:\n${messages}")
  endif()
  if(EXISTS "${WORK}/stale.tar.gz")
    message(FATAL_ERROR "a build configured for another version wrote an archive")
  endif()
elseif(CASE STREQUAL "crlf_header")
  string(REPLACE "\n" "\r\n" crlf "${header}")
  file(WRITE "${WORK}/repository/pics.h" "${crlf}")
  git(-c core.autocrlf=false -c user.name=pics -c user.email=pics@example.org commit -q -am crlf)
  dist("${WORK}/crlf.tar.gz")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "a pics.h whose lines end in CRLF is refused:\n${messages}")
  endif()
  file(ARCHIVE_EXTRACT INPUT "${WORK}/crlf.tar.gz" DESTINATION "${WORK}/crlf")
  file(READ "${WORK}/crlf/pics-${version}/pics.h" archived HEX)
  if(NOT archived MATCHES "0d0a")
    message(FATAL_ERROR "the archive's pics.h is not the one committed, with CRLF")
  endif()
else()
  message(FATAL_ERROR "no case ${CASE}")
endif()
