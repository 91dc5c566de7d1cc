// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Laws that every picture operation must obey, stated from the shapes that
// pics.h promises, not from how the operations are built. Each function runs
// the operation itself and returns what broke, or an empty string when every
// law holds, so that tests and the fuzz target can share them.

#ifndef PICS_TESTS_LAWS_H
#define PICS_TESTS_LAWS_H

#include <string>
#include <vector>

// width(v) is the longest line's length; frame(v) has two more lines than v,
// all width(v) + 4 long, borders of '*' only, and "* " + line + padding + " *"
// in between; v is unchanged.
std::string frame_laws(const std::vector<std::string>& v);

// vcat(top, bottom) is the lines of top, then those of bottom, unchanged;
// both arguments are unchanged.
std::string vcat_laws(const std::vector<std::string>& top, const std::vector<std::string>& bottom);

// hcat(left, right) has as many lines as the taller argument; cutting each
// line at width(left) + 1 gives the line of left padded with spaces, then the
// line of right, or empty lines past the end of either; both are unchanged.
std::string hcat_laws(const std::vector<std::string>& left, const std::vector<std::string>& right);

// vcat(vcat(a, b), c) == vcat(a, vcat(b, c)).
std::string vcat_associative(const std::vector<std::string>& a, const std::vector<std::string>& b,
                             const std::vector<std::string>& c);

// Passing p as both arguments of vcat or hcat gives the same as passing p
// and a copy of it, and leaves p unchanged.
std::string alias_laws(const std::vector<std::string>& p);

#endif  // PICS_TESTS_LAWS_H
