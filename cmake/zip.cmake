# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Makes the Windows zip the same bytes for the same commit, whenever and
# wherever it is packed. CPack reads this file twice:
#
# - as it starts (included by cmake/cpack_project.cmake): the time of the
#   sources becomes SOURCE_DATE_EPOCH for all that CPack runs. CPack gives it
#   to every file in the zip, in place of the file's own time, some of them
#   the time of packaging; and strip, which writes a time into each program
#   and DLL. It is SOURCE_DATE_EPOCH if that is set already, else the time
#   of the commit checked out, else that of pics.h: in a source archive
#   every file has the commit's time.
# - once the zip is made (CPACK_POST_BUILD_SCRIPTS): it is made again from
#   the same files in the order of their names, where CPack takes the order
#   in which the file system lists a folder, which differs between file
#   systems; and in UTC, as a zip holds local times too.

if(NOT CPACK_PACKAGE_FILES)
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    return()
  endif()
  set(epoch "")
  if(CPACK_PICS_GIT)
    execute_process(COMMAND ${CPACK_PICS_GIT} -C ${CPACK_PICS_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  if(NOT epoch)
    file(TIMESTAMP ${CPACK_PICS_SOURCE_DIR}/pics.h epoch %s UTC)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  return()
endif()

# Files alone: a folder named to cmake -E tar would bring its files in again.
file(GLOB_RECURSE files RELATIVE ${CPACK_TOPLEVEL_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT files)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0
    ${CMAKE_COMMAND} -E tar cf ${CPACK_PACKAGE_FILES} --format=zip -- ${files}
  WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot make ${CPACK_PACKAGE_FILES} again in the order of its files")
endif()
