// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// A program with a width of its own, of the same name and type as the
// library's, that means something else. Were the library's operations to
// call it, frame and hcat would get the wrong border and padding, and write
// past the ends of their lines: past the memory they hold, for a line of 100
// bytes. Fails unless they get the right pictures.

#include <pics.h>

#include <iostream>
#include <string>
#include <vector>

std::string::size_type width(const std::vector<std::string>&) { return 0; }

// Says so, at once, unless `got` is `expected`: a write out of bounds may
// end the program before the next check.
bool check(const char* name, const std::vector<std::string>& got,
           const std::vector<std::string>& expected)
{
    if (got == expected) {
        return true;
    }
    std::cout << name << " is not the right picture:\n";
    for (const std::string& line : got) {
        std::cout << '[' << line << "]\n";
    }
    std::cout.flush();
    return false;
}

int main()
{
    if (width({"abc"}) != 0) {
        std::cout << "the program's own width is not the one it calls\n";
        return 1;
    }
    const std::vector<std::string> p = {"abc", "de"};
    const std::string line(100, '-');
    // Checked first to last, as the elements of a braced list are made.
    const bool right[] = {
        check("frame", frame(p), {"*******", "* abc *", "* de  *", "*******"}),
        check("hcat", hcat(p, {"x", "y", "z"}), {"abc x", "de  y", "    z"}),
        check("frame of a long line", frame({line}),
              {std::string(104, '*'), "* " + line + " *", std::string(104, '*')}),
        check("hcat of a long line", hcat({line}, {"x"}), {line + " x"}),
    };
    for (const bool r : right) {
        if (!r) {
            return 1;
        }
    }
    return std::cout.flush() ? 0 : 1;
}
