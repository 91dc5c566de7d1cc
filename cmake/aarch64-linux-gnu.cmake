# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Cross build for 64-bit ARM Linux (Debian's arm64) with
# g++-aarch64-linux-gnu. Its programs, tests included, run here under
# qemu-aarch64 (qemu-user), which takes the target's libraries from
# /usr/aarch64-linux-gnu.
set(PICS_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
