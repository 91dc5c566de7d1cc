# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors

# Cross build for 64-bit RISC-V Linux (Debian's riscv64) with
# g++-riscv64-linux-gnu. Its programs, tests included, run here under
# qemu-riscv64 (qemu-user), which takes the target's libraries from
# /usr/riscv64-linux-gnu.
set(PICS_CROSS_TRIPLET riscv64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64 -L /usr/riscv64-linux-gnu)
