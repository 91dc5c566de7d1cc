// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Fuzz target: decodes its input into two pictures and checks that every
// operation, alone and composed with the others, obeys the laws of laws.h:
// shapes, contents, unchanged arguments, associativity and aliasing. Any
// broken law aborts with what broke.
//
// Input: the first byte says how many lines go to the first picture; the rest
// is split into lines at '\n', so lines hold any other byte, NUL included.
// Many lines or long lines are both reached, but not both at once: the
// compositions below grow with lines times width, and an input past the
// budget would spend the fuzzer's time on allocation, not on new paths. Such
// an input is rejected (-1): no law runs on it, libFuzzer keeps it out of
// the corpus, and the replay of the seed corpus fails on it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "laws.h"
#include "pics.h"
#include "picture.h"

namespace {

// Lines times the widest line, over both pictures.
const std::size_t area_budget = 4096;

void check(const std::string& broken)
{
    if (!broken.empty()) {
        std::fprintf(stderr, "law broken: %s\n", broken.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Picture a;
    Picture b;
    if (size > 0) {
        const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
        const std::size_t lines_of_a = data[0];
        std::size_t start = 0;
        for (std::size_t line = 0; start <= text.size(); ++line) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            Picture& picture = line < lines_of_a ? a : b;
            picture.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }

    if ((a.size() + b.size()) * (std::max(pics::width(a), pics::width(b)) + 1) > area_budget) {
        return -1;
    }

    check(frame_laws(a));
    check(frame_laws(b));
    check(vcat_laws(a, b));
    check(hcat_laws(a, b));
    check(hcat_laws(b, a));
    check(alias_laws(a));

    // Results are ordinary pictures: the laws hold for them as arguments too.
    const Picture framed = pics::frame(a);
    check(vcat_associative(a, b, framed));
    const Picture beside = pics::hcat(a, b);
    const Picture above = pics::vcat(a, b);
    check(frame_laws(beside));
    check(frame_laws(above));
    check(hcat_laws(framed, b));
    check(hcat_laws(beside, above));
    check(vcat_laws(beside, framed));
    check(alias_laws(beside));
    return 0;
}
