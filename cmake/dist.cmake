# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Writes the source archive, as the dist target does: every tracked file of
# the commit checked out, under pics-<version>/. Refuses where the work
# tree's pics.h says another version than the commit's, since the archive
# would hold the commit's under the work tree's name.
#   cmake -DGIT=... -DSOURCE=<work tree> -DVERSION=<the build's version>
#         -DOUTPUT=<archive> -P dist.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/version.cmake)

pics_version_read(work_tree "${SOURCE}/pics.h")
execute_process(COMMAND "${GIT}" -C "${SOURCE}" show HEAD:pics.h
  OUTPUT_VARIABLE header RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "git cannot read the pics.h of HEAD in ${SOURCE}")
endif()
pics_version_of(head "${header}")
if(NOT head)
  message(FATAL_ERROR "the pics.h of HEAD in ${SOURCE} does not define the version")
endif()
if(NOT work_tree STREQUAL head)
  message(FATAL_ERROR "${SOURCE}/pics.h says ${work_tree} in the work tree but ${head} in HEAD, "
    "which the archive is made of: commit the version first")
endif()
if(NOT VERSION STREQUAL head)
  message(FATAL_ERROR "the build is configured for ${VERSION}, but ${SOURCE}/pics.h says "
    "${head} in HEAD: configure the build again")
endif()

# git gives each file the commit's time and gzip no name or time, so the
# same commit gives the same bytes wherever and whenever it is made; the
# settings that would change them are set here, whatever the maintainer's
# are: no end-of-line conversion, modes 0644 and 0755, and the compressor.
execute_process(COMMAND "${GIT}" -C "${SOURCE}" -c core.autocrlf=false -c core.eol=lf
    -c tar.umask=0022 -c "tar.tar.gz.command=gzip -cn"
    archive --format=tar.gz --prefix=pics-${VERSION}/ -o "${OUTPUT}" HEAD
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "git archive failed")
endif()
