# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Cross build for 32-bit x86 Linux (Debian's i386) with g++-i686-linux-gnu.
# An x86-64 kernel runs its programs, tests included, as they are, with
# Debian's i386 libraries installed (libc6:i386, libstdc++6:i386,
# libgcc-s1:i386): there is no emulator.
set(PICS_CROSS_TRIPLET i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
