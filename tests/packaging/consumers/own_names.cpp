// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// A program that defines PICS_NO_GLOBAL_NAMES and global functions of the
// operations' names and types, which mean something else. Its own calls
// reach its own functions; pics's operations, in namespace pics, give the
// right pictures. It links with libpics.a only if the library's global names
// are in an object of their own.

#define PICS_NO_GLOBAL_NAMES
#include <pics.h>

#include <iostream>
#include <string>
#include <vector>

std::string::size_type width(const std::vector<std::string>& /*v*/) { return 0; }

std::vector<std::string> frame(const std::vector<std::string>& /*v*/) { return {"own frame"}; }

std::vector<std::string> vcat(const std::vector<std::string>& /*top*/,
                              const std::vector<std::string>& /*bottom*/)
{
    return {"own vcat"};
}

std::vector<std::string> hcat(const std::vector<std::string>& /*left*/,
                              const std::vector<std::string>& /*right*/)
{
    return {"own hcat"};
}

int main()
{
    const std::vector<std::string> p = {"abc", "de"};
    const bool own = width(p) == 0 && frame(p) == std::vector<std::string>{"own frame"} &&
                     vcat(p, p) == std::vector<std::string>{"own vcat"} &&
                     hcat(p, p) == std::vector<std::string>{"own hcat"};
    if (!own) {
        std::cout << "a call of the program's own names reached another function\n";
        return 1;
    }
    const std::vector<std::string> ret = pics::hcat(pics::frame(p), pics::vcat(p, {"x"}));
    for (const std::string& line : ret) {
        std::cout << line << '\n';
    }
    const std::vector<std::string> expected = {
        "******* abc",
        "* abc * de",
        "* de  * x",
        "******* ",
    };
    return pics::width(p) == 3 && ret == expected && std::cout.flush() ? 0 : 1;
}
