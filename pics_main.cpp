// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// pics: prints a sample picture, the sample framed, and the framed sample
// beside the sample, each followed by an empty line.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "pics.h"

int main()
{
#ifdef _WIN32
    // The same bytes on every platform: each line ends in "\n" alone, never
    // "\r\n", on a terminal, in a file or down a pipe.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif

    // The first write error, kept before anything else can overwrite errno.
    int write_error = 0;
    const auto end_block = [&write_error] {
        std::cout << std::endl;
        if (!std::cout && write_error == 0) {
            write_error = errno != 0 ? errno : EIO;
        }
    };

    try {
        std::vector<std::string> p;
        p.emplace_back("this is an");
        p.emplace_back("example");
        p.emplace_back("to");
        p.emplace_back("illustrate");
        p.emplace_back("framing");

        const std::ostream_iterator<std::string> ofile(std::cout, "\n");
        std::copy(p.cbegin(), p.cend(), ofile);
        end_block();

        const std::vector<std::string> f = frame(p);
        std::copy(f.cbegin(), f.cend(), ofile);
        end_block();

        const std::vector<std::string> h = hcat(frame(p), p);
        std::copy(h.cbegin(), h.cend(), ofile);
        end_block();
    } catch (const std::bad_alloc&) {
        std::cerr << "pics: out of memory\n";
        return 1;
    }

    // Lost output must not pass for success: `pics >/dev/full` fails.
    if (write_error != 0) {
        std::cerr << "pics: write error: " << std::strerror(write_error) << '\n';
        return 1;
    }
    return 0;
}
