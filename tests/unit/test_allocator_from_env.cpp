// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Lets a test make the program's own k-th allocation fail from outside:
// PICS_FAIL_ALLOC_AT=k throws std::bad_alloc there, PICS_EXIT_AT_ALLOC=k ends
// the process there at once. Only the test build of the program links this.

#include <cstdlib>

#include "test_allocator.h"

namespace {

const bool armed_from_env = [] {
    if (const char* k = std::getenv("PICS_FAIL_ALLOC_AT")) {
        test_allocator::fail_at(std::strtoul(k, nullptr, 10));
        return true;
    }
    if (const char* k = std::getenv("PICS_EXIT_AT_ALLOC")) {
        test_allocator::exit_at(std::strtoul(k, nullptr, 10));
        return true;
    }
    return false;
}();

}  // namespace
