// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// pics: prints a sample picture, the sample framed, and the framed sample
// beside the sample, each followed by an empty line.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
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

namespace {

// main catches std::bad_alloc, the one exception this program can meet, so
// the C++ runtime calls std::terminate only where even the exception for a
// failed allocation cannot be allocated, with none active. That is running
// out of memory too, and it is reported as such. Every block already written
// was flushed as it ended, so exiting here loses no output; and nothing more
// is run at exit, which would need memory too.
[[noreturn]] void on_terminate()
{
    std::fputs("pics: out of memory\n", stderr);
    std::_Exit(1);
}

}  // namespace

int main()
{
    std::set_terminate(on_terminate);

#ifdef _WIN32
    // The same bytes on every platform: each line ends in "\n" alone, never
    // "\r\n", on a terminal, in a file or down a pipe.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif

    // The first write error, kept before anything else can overwrite errno.
    // errno is cleared before each block is written: it may hold an earlier
    // call's error, which a stream that fails need not replace. A failure
    // that leaves none is EIO.
    int write_error = 0;

    try {
        std::vector<std::string> p;
        p.emplace_back("this is an");
        p.emplace_back("example");
        p.emplace_back("to");
        p.emplace_back("illustrate");
        p.emplace_back("framing");

        const std::ostream_iterator<std::string> ofile(std::cout, "\n");
        const auto write_block = [&write_error, &ofile](const std::vector<std::string>& block) {
            errno = 0;
            std::copy(block.cbegin(), block.cend(), ofile);
            std::cout << std::endl;
            if (!std::cout && write_error == 0) {
                write_error = errno != 0 ? errno : EIO;
            }
        };
        write_block(p);

        const std::vector<std::string> f = frame(p);
        write_block(f);

        const std::vector<std::string> h = hcat(frame(p), p);
        write_block(h);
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
