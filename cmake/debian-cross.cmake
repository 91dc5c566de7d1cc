# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Included by the toolchain file of each of Debian's cross compilers for
# Linux, once it has set PICS_CROSS_TRIPLET, the GNU triplet that names the
# compiler (aarch64-linux-gnu, arm-linux-gnueabihf, ...), and
# CMAKE_SYSTEM_PROCESSOR, what `uname -m` prints on the target (aarch64,
# armv7l, ...): the two differ on most architectures. The compilers are
# <triplet>-gcc and <triplet>-g++, with the target's libraries and headers in
# /usr/<triplet>.
if(NOT PICS_CROSS_TRIPLET OR NOT CMAKE_SYSTEM_PROCESSOR)
  message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE} needs PICS_CROSS_TRIPLET and \
CMAKE_SYSTEM_PROCESSOR set first")
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${PICS_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${PICS_CROSS_TRIPLET}-g++)

# Libraries and headers of the target alone; packages also where a test
# names them, such as this build's own install.
set(CMAKE_FIND_ROOT_PATH /usr/${PICS_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
