# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Cross build for 32-bit x86 Linux (Debian's i386) with g++-i686-linux-gnu.
# An x86-64 kernel runs its programs, tests included, as they are, with
# Debian's i386 libraries installed (libc6:i386, libstdc++6:i386,
# libgcc-s1:i386): there is no emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)

# Libraries and headers of the target alone; packages also where a test
# names them, such as this build's own install.
set(CMAKE_FIND_ROOT_PATH /usr/i686-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
