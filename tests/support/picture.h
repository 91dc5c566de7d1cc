// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// The one name for a picture that every test, the fuzz target and the benchmark share.

#ifndef PICS_TESTS_SUPPORT_PICTURE_H
#define PICS_TESTS_SUPPORT_PICTURE_H

#include <string>
#include <vector>

using Picture = std::vector<std::string>;

#endif  // PICS_TESTS_SUPPORT_PICTURE_H
