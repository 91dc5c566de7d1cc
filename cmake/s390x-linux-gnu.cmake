# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Cross build for 64-bit big-endian Linux on IBM Z (Debian's s390x) with
# g++-s390x-linux-gnu. Its programs, tests included, run here under
# qemu-s390x (qemu-user), which takes the s390x libraries from
# /usr/s390x-linux-gnu.
set(PICS_CROSS_TRIPLET s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L /usr/s390x-linux-gnu)
