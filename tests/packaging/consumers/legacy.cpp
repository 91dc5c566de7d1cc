// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Code of a C++11 or C++14 project that C++17 rejects: a function that lists
// the exceptions it may throw, throw(...). It compiles only if the library
// leaves the project's language level alone.

#include <pics.h>

#include <stdexcept>

void legacy_check(bool ok) throw(std::runtime_error);

void legacy_check(bool ok) throw(std::runtime_error)
{
    if (!ok) {
        throw std::runtime_error("not the right picture");
    }
}
