#include "pics.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Every result is reserved to its final number of lines, and every line is
// made at its final length, so each line costs exactly one allocation (none
// when it fits in the string's own buffer) and nothing is moved twice.

std::string::size_type width(const std::vector<std::string>& v)
{
    std::string::size_type maxlen = 0;
    for (auto iter = v.cbegin(); iter != v.cend(); ++iter) {
        maxlen = std::max(maxlen, iter->size());
    }
    return maxlen;
}

std::vector<std::string> frame(const std::vector<std::string>& v)
{
    std::vector<std::string> ret;
    ret.reserve(v.size() + 2);
    const std::string::size_type maxlen = width(v);
    std::string border(maxlen + 4, '*');
    ret.push_back(border);
    for (auto iter = v.cbegin(); iter != v.cend(); ++iter) {
        // Start from all spaces: the padding is then already in place.
        std::string line(maxlen + 4, ' ');
        line.front() = '*';
        iter->copy(line.data() + 2, iter->size());
        line.back() = '*';
        ret.push_back(std::move(line));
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
    const std::string::size_type width1 = width(left) + 1;
    auto iter_l = left.cbegin();
    auto iter_r = right.cbegin();
    while (iter_l != left.cend() || iter_r != right.cend()) {
        const std::string::size_type length_r = iter_r != right.cend() ? iter_r->size() : 0;
        // Start from all spaces: the gutter is then already in place.
        std::string s(width1 + length_r, ' ');
        if (iter_l != left.cend()) {
            iter_l->copy(s.data(), iter_l->size());
            ++iter_l;
        }
        if (iter_r != right.cend()) {
            iter_r->copy(s.data() + width1, length_r);
            ++iter_r;
        }
        ret.push_back(std::move(s));
    }
    return ret;
}
