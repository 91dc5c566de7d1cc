# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Cross build for 64-bit little-endian MIPS Linux (Debian's mips64el)
# with g++-mips64el-linux-gnuabi64. Its programs, tests included, run
# here under qemu-mips64el (qemu-user), which takes the target's libraries
# from /usr/mips64el-linux-gnuabi64.
set(PICS_CROSS_TRIPLET mips64el-linux-gnuabi64)
set(CMAKE_SYSTEM_PROCESSOR mips64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-mips64el -L /usr/mips64el-linux-gnuabi64)
