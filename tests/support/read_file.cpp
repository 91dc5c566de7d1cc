// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

#include "read_file.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

// Drains the stream's buffer into one string; an empty file gives an empty string, not nullopt.
std::optional<std::string> read_file(const std::string& path)
{
    // Without binary, Windows would turn each CRLF into LF.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string ret{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return ret;
}
