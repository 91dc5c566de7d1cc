// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Uses the library as any project would, prints the picture it builds, and
// fails if it is not the right one.

#include <pics.h>

// A program that uses the DLL must be told so, by the CMake package or by
// pics.pc, for pics.h to import the operations from it.
#if defined(CONSUMER_EXPECTS_DLL) && !defined(PICS_SHARED)
#error "pics is a DLL here, and PICS_SHARED is not defined"
#endif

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
