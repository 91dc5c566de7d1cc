# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Cross build for 32-bit little-endian MIPS Linux (Debian's mipsel)
# with g++-mipsel-linux-gnu. Its programs, tests included, run here
# under qemu-mipsel (qemu-user), which takes the target's libraries from
# /usr/mipsel-linux-gnu.
set(PICS_CROSS_TRIPLET mipsel-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR mips)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-mipsel -L /usr/mipsel-linux-gnu)
