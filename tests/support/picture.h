// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// The name for a picture in the tests of the operations, the laws' code, the
// fuzz target and the benchmark. laws.h spells the type out in full.

#ifndef PICS_TESTS_SUPPORT_PICTURE_H
#define PICS_TESTS_SUPPORT_PICTURE_H

#include <string>
#include <vector>

using Picture = std::vector<std::string>;

#endif  // PICS_TESTS_SUPPORT_PICTURE_H
