// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

#include "pics.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Every result is reserved to its final number of lines, and every line is
// made in place at its final length: one allocation per line (none when it
// fits in the string's own buffer), never grown. The one line made apart is
// frame's border: copied in as the first line, then moved in as the last.

namespace pics {

namespace {

// The code of width, of internal linkage, which frame and hcat call: in a
// shared library, a call to an exported width may go to a program's own
// function of that name, and a width smaller than the true one would have
// them write past the ends of their lines.
std::string::size_type widest(const std::vector<std::string>& v)
{
    std::string::size_type maxlen = 0;
    for (auto iter = v.cbegin(); iter != v.cend(); ++iter) {
        maxlen = std::max(maxlen, iter->size());
    }
    return maxlen;
}

}  // namespace

std::string::size_type width(const std::vector<std::string>& v) { return widest(v); }

std::vector<std::string> frame(const std::vector<std::string>& v)
{
    std::vector<std::string> ret;
    ret.reserve(v.size() + 2);
    const std::string::size_type maxlen = widest(v);
    std::string border(maxlen + 4, '*');
    ret.push_back(border);
    for (auto iter = v.cbegin(); iter != v.cend(); ++iter) {
        // Made in place and all spaces, so that the padding is already there.
        ret.emplace_back(maxlen + 4, ' ');
        std::string& line = ret.back();
        line.front() = '*';
        std::copy(iter->cbegin(), iter->cend(), &line[2]);
        line.back() = '*';
    }
    ret.push_back(std::move(border));
    return ret;
}

std::vector<std::string> vcat(const std::vector<std::string>& top,
                              const std::vector<std::string>& bottom)
{
    std::vector<std::string> ret;
    ret.reserve(top.size() + bottom.size());
    ret.insert(ret.end(), top.cbegin(), top.cend());
    ret.insert(ret.end(), bottom.cbegin(), bottom.cend());
    return ret;
}

std::vector<std::string> hcat(const std::vector<std::string>& left,
                              const std::vector<std::string>& right)
{
    std::vector<std::string> ret;
    ret.reserve(std::max(left.size(), right.size()));
    const std::string::size_type width1 = widest(left) + 1;
    auto iter_l = left.cbegin();
    auto iter_r = right.cbegin();
    while (iter_l != left.cend() || iter_r != right.cend()) {
        const std::string::size_type length_r = iter_r != right.cend() ? iter_r->size() : 0;
        // Made in place and all spaces, so that the gutter is already there.
        ret.emplace_back(width1 + length_r, ' ');
        std::string& s = ret.back();
        if (iter_l != left.cend()) {
            std::copy(iter_l->cbegin(), iter_l->cend(), s.begin());
            ++iter_l;
        }
        if (iter_r != right.cend()) {
            std::copy(iter_r->cbegin(), iter_r->cend(), &s[width1]);
            ++iter_r;
        }
    }
    return ret;
}

}  // namespace pics
