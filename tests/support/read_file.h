// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Reads a whole file, byte for byte, for the tests, the runs of a program
// and the fuzz target's replay.

#ifndef PICS_TESTS_SUPPORT_READ_FILE_H
#define PICS_TESTS_SUPPORT_READ_FILE_H

#include <optional>
#include <string>

// The file's bytes, or nothing if it cannot be opened or read.
std::optional<std::string> read_file(const std::string& path);

#endif  // PICS_TESTS_SUPPORT_READ_FILE_H
