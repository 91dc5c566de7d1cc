# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Cross build for 32-bit ARM Linux with software floating point (Debian's
# armel) with g++-arm-linux-gnueabi. Its programs, tests included, run
# here under qemu-arm (qemu-user), which takes the target's libraries
# from /usr/arm-linux-gnueabi.
set(PICS_CROSS_TRIPLET arm-linux-gnueabi)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabi)
