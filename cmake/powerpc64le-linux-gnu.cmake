# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Cross build for 64-bit little-endian POWER Linux (Debian's ppc64el)
# with g++-powerpc64le-linux-gnu. Its programs, tests included, run here
# under qemu-ppc64le (qemu-user), which takes the target's libraries
# from /usr/powerpc64le-linux-gnu.
set(PICS_CROSS_TRIPLET powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc64le -L /usr/powerpc64le-linux-gnu)
