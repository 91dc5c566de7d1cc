# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Cross build for 32-bit ARM Linux with hardware floating point (Debian's
# armhf) with g++-arm-linux-gnueabihf. Its programs, tests included,
# run here under qemu-arm (qemu-user), which takes the target's libraries
# from /usr/arm-linux-gnueabihf.
set(PICS_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabihf)
