# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Included by the toolchain file of each of Debian's cross compilers for
# Linux, once it has set CMAKE_SYSTEM_PROCESSOR: the compilers
# <processor>-linux-gnu-gcc and -g++, with the target's libraries and
# headers in /usr/<processor>-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu-g++)

# Libraries and headers of the target alone; packages also where a test
# names them, such as this build's own install.
set(CMAKE_FIND_ROOT_PATH /usr/${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
