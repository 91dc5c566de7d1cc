// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

#include "laws.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

#include "pics.h"
#include "picture.h"

namespace {

// Measured here rather than through pics::width, so that frame_laws can hold that operation
// against an independent answer. A picture with no lines gives 0.
std::string::size_type longest(const Picture& v)
{
    return std::accumulate(v.begin(), v.end(), std::string::size_type{0},
                           [](std::string::size_type n, const std::string& line) {
                               return line.size() > n ? line.size() : n;
                           });
}

// Looks at the half-open range [from, to), and an empty range passes. It needs from <= to <=
// s.size(), so callers check the line's length first.
bool all_spaces(const std::string& s, std::size_t from, std::size_t to)
{
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(from),
                       s.begin() + static_cast<std::ptrdiff_t>(to),
                       [](char c) { return c == ' '; });
}

std::string line_error(const char* what, std::size_t k)
{
    return std::string(what) + " at line " + std::to_string(k);
}

}  // namespace

std::string frame_laws(const Picture& v)
{
    const Picture before = v;
    const Picture ret = pics::frame(v);
    if (v != before) {
        return "frame changed its argument";
    }
    const std::string::size_type maxlen = longest(v);
    if (pics::width(v) != maxlen) {
        return "width is not the longest line's length";
    }
    // Must come before the checks below: it guarantees that front() and back() exist and that
    // ret[k + 1] stays in range.
    if (ret.size() != v.size() + 2) {
        return "frame has the wrong number of lines";
    }
    const std::string border(maxlen + 4, '*');
    if (ret.front() != border || ret.back() != border) {
        return "frame's border is not maxlen + 4 asterisks";
    }
    for (std::size_t k = 0; k < v.size(); ++k) {
        const std::string& line = ret[k + 1];
        const std::size_t n = v[k].size();
        // The length comes first because compare throws when its start is past the end, and
        // all_spaces would read out of bounds.
        if (line.size() != maxlen + 4) {
            return line_error("frame line of the wrong length", k);
        }
        if (line.compare(0, 2, "* ") != 0 || line.compare(maxlen + 2, 2, " *") != 0) {
            return line_error("frame line without its sides", k);
        }
        // With lines "abc" and "de", maxlen is 3 and the second line is "* de  *": the text starts
        // at 2, padding fills [4, 5), and the right side starts at 5.
        if (line.compare(2, n, v[k]) != 0 || !all_spaces(line, n + 2, maxlen + 2)) {
            return line_error("framed line does not strip back to the original", k);
        }
    }
    return {};
}

std::string vcat_laws(const Picture& top, const Picture& bottom)
{
    const Picture top_before = top;
    const Picture bottom_before = bottom;
    const Picture ret = pics::vcat(top, bottom);
    if (top != top_before || bottom != bottom_before) {
        return "vcat changed an argument";
    }
    if (ret.size() != top.size() + bottom.size()) {
        return "vcat has the wrong number of lines";
    }
    // The size check above keeps this split inside ret, and keeps both std::equal calls from
    // reading past top or bottom.
    const auto split = ret.begin() + static_cast<std::ptrdiff_t>(top.size());
    if (!std::equal(ret.begin(), split, top.begin()) ||
        !std::equal(split, ret.end(), bottom.begin())) {
        return "vcat does not split back into top and bottom";
    }
    return {};
}

std::string hcat_laws(const Picture& left, const Picture& right)
{
    const Picture left_before = left;
    const Picture right_before = right;
    const Picture ret = pics::hcat(left, right);
    if (left != left_before || right != right_before) {
        return "hcat changed an argument";
    }
    if (ret.size() != std::max(left.size(), right.size())) {
        return "hcat has the wrong number of lines";
    }
    // The extra column separates the two pictures and remains even when left is empty, so each
    // line then starts with one space.
    const std::string::size_type width1 = longest(left) + 1;
    for (std::size_t k = 0; k < ret.size(); ++k) {
        const std::string& line = ret[k];
        const std::string empty;
        const std::string& l = k < left.size() ? left[k] : empty;
        const std::string& r = k < right.size() ? right[k] : empty;
        // For left {"abc", "de"} and right {"x", "y", "z"}, width1 is 4; the third line has no
        // left text, so it must be four spaces and "z", 5 bytes long.
        if (line.size() != width1 + r.size()) {
            return line_error("hcat line of the wrong length", k);
        }
        if (line.compare(0, l.size(), l) != 0 || !all_spaces(line, l.size(), width1)) {
            return line_error("hcat's left column does not strip back to left", k);
        }
        if (line.compare(width1, r.size(), r) != 0) {
            return line_error("hcat's right part is not the line of right", k);
        }
    }
    return {};
}

std::string vcat_associative(const Picture& a, const Picture& b, const Picture& c)
{
    if (pics::vcat(pics::vcat(a, b), c) != pics::vcat(a, pics::vcat(b, c))) {
        return "vcat is not associative";
    }
    return {};
}

std::string alias_laws(const Picture& p)
{
    const Picture copy = p;
    // The copy has equal lines in separate storage, so a difference here points to how vcat
    // handles two references to one object.
    if (pics::vcat(p, p) != pics::vcat(p, copy)) {
        return "vcat(p, p) differs from vcat(p, copy of p)";
    }
    if (pics::hcat(p, p) != pics::hcat(p, copy)) {
        return "hcat(p, p) differs from hcat(p, copy of p)";
    }
    if (p != copy) {
        return "vcat or hcat changed p passed as both arguments";
    }
    return {};
}
