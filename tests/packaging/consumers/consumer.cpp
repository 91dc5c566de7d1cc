// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Uses the library as any project would, prints the picture it builds, and
// fails if it is not the right one.

#include <pics.h>

#include <iostream>
#include <string>
#include <vector>

int main()
{
    const std::vector<std::string> p = {"pics", "works"};
    const std::vector<std::string> ret = hcat(frame(p), vcat(p, p));
    for (const std::string& line : ret) {
        std::cout << line << '\n';
    }
    const std::vector<std::string> expected = {
        "********* pics",
        "* pics  * works",
        "* works * pics",
        "********* works",
    };
    return ret == expected && std::cout.flush() ? 0 : 1;
}
