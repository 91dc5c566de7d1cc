// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// The operations under their global names of pics 1.0. They are defined
// here, in an object of their own, apart from those of namespace pics: a
// program that defines PICS_NO_GLOBAL_NAMES and functions of these names
// links with libpics.a, which then never brings this object in.

#include "pics.h"

#include <string>
#include <vector>

std::string::size_type width(const std::vector<std::string>& v) { return pics::width(v); }

std::vector<std::string> frame(const std::vector<std::string>& v) { return pics::frame(v); }

std::vector<std::string> vcat(const std::vector<std::string>& top,
                              const std::vector<std::string>& bottom)
{
    return pics::vcat(top, bottom);
}

std::vector<std::string> hcat(const std::vector<std::string>& left,
                              const std::vector<std::string>& right)
{
    return pics::hcat(left, right);
}
