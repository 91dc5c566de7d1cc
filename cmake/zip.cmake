# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Makes the Windows zip the same bytes for the same commit, whenever,
# wherever and by whomever it is packed. CPack reads this file twice:
#
# - as it starts (included by cmake/cpack_project.cmake): Info-ZIP's zip,
#   which makes the zip again below, must be there; and the time of the
#   sources becomes SOURCE_DATE_EPOCH for all that CPack runs, strip among
#   them, which writes a time into each program and DLL. It is
#   SOURCE_DATE_EPOCH if that is set already, else the time of the commit
#   checked out, else that of pics.h: in a source archive every file has the
#   commit's time, in a clone without git the clone's.
# - once CPack's own zip is made (CPACK_POST_BUILD_SCRIPTS): it is made
#   again from the same files, each given that time, in the order of their
#   names, where CPack takes the order in which the file system lists a
#   folder, which differs between file systems; in UTC, as a zip holds local
#   times; and with no owner's uid and gid (-X), which CPack's writer would
#   record.

find_program(PICS_ZIP zip)
if(NOT PICS_ZIP)
  message(FATAL_ERROR "the Windows zip is made by Info-ZIP's zip, which is not installed \
(Debian's package zip)")
endif()
find_program(PICS_TOUCH touch REQUIRED)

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

# Files alone, with no entry for a folder.
file(GLOB_RECURSE files RELATIVE ${CPACK_TOPLEVEL_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT files)
file(REMOVE ${CPACK_PACKAGE_FILES})
execute_process(COMMAND ${PICS_TOUCH} -h -d @$ENV{SOURCE_DATE_EPOCH} -- ${files}
  WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY}
  RESULT_VARIABLE status)
if(status EQUAL 0)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 ${PICS_ZIP} -q -X -D -nw ${CPACK_PACKAGE_FILES} ${files}
    WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY}
    RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot make ${CPACK_PACKAGE_FILES} again in the order of its files")
endif()
