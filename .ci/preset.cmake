# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# What CI knows of a preset beyond how it is built: the facts in its
# configure preset's "vendor" field, under "pics/ci", in CMakePresets.json.
# No cmake command prints that field, and presets do not inherit it: each
# preset states its own. Prints one line each, `fact=value`:
#   apart=HOW       CI runs the preset in a step of its own, HOW, not with
#                   the other workflow presets;
#   machine=ERE     what `file -b` must print of its program, up to a comma;
#   compiler=ID N   the compiler (CMake's id) and major version that built it;
#   skips=NAME;…    the tests it expects to skip (the file gives each reason).
#   cmake -DPRESET=name -P .ci/preset.cmake
cmake_minimum_required(VERSION 3.21)

file(READ "${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" configurePresets)
math(EXPR last "${count} - 1")
set(facts "")
set(found OFF)
foreach(index RANGE ${last})
  string(JSON name GET "${presets}" configurePresets ${index} name)
  if(name STREQUAL PRESET)
    string(JSON facts ERROR_VARIABLE none GET "${presets}" configurePresets ${index} vendor pics/ci)
    set(found ON)
  endif()
endforeach()
if(NOT found)
  message(FATAL_ERROR "CMakePresets.json has no configure preset ${PRESET}")
endif()
if(NOT facts)
  return()
endif()

string(JSON count LENGTH "${facts}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON fact MEMBER "${facts}" ${index})
  if(fact MATCHES "^(apart|machine|compiler)$")
    string(JSON value GET "${facts}" ${fact})
  elseif(fact STREQUAL "skips")
    set(value "")
    string(JSON reasons LENGTH "${facts}" skips)
    math(EXPR last_reason "${reasons} - 1")
    foreach(reason RANGE ${last_reason})
      string(JSON why MEMBER "${facts}" skips ${reason})
      string(JSON tests LENGTH "${facts}" skips ${why})
      if(NOT why MATCHES "[a-z]" OR tests EQUAL 0)
        message(FATAL_ERROR "The preset ${PRESET} expects skips without saying why, "
          "or names no test for a reason: '${why}'")
      endif()
      math(EXPR last_test "${tests} - 1")
      foreach(test RANGE ${last_test})
        string(JSON name GET "${facts}" skips ${why} ${test})
        list(APPEND value "${name}")
      endforeach()
    endforeach()
  else()
    message(FATAL_ERROR "The preset ${PRESET} states '${fact}' under pics/ci, which CI does not know")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${fact}=${value}")
endforeach()
