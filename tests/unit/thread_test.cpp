// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Runs every operation from many threads at once on the same read-only
// pictures, one of them passed as both arguments, and checks that each call
// gives what it gives on one thread. Under ThreadSanitizer, any state shared
// between calls shows up as a data race.

#include "pics.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "picture.h"

namespace {

const std::size_t thread_count = 8;
const std::size_t iterations = 50;

struct Results {
    std::string::size_type width;
    Picture frame;
    Picture vcat;
    Picture hcat;
    Picture vcat_self;
    Picture hcat_self;

    bool operator==(const Results& other) const
    {
        return width == other.width && frame == other.frame && vcat == other.vcat &&
               hcat == other.hcat && vcat_self == other.vcat_self && hcat_self == other.hcat_self;
    }
};

Results compute(const Picture& a, const Picture& b)
{
    return {pics::width(a),   pics::frame(a),   pics::vcat(a, b),
            pics::hcat(a, b), pics::vcat(a, a), pics::hcat(a, a)};
}

TEST(Threads, EveryOperationAtOnceOnSharedPictures)
{
    const Picture a = {"this is an", "example", std::string(100, 'x'), "", "framing"};
    const Picture b = {"to", std::string(40, 'y'), "illustrate"};
    const Results expected = compute(a, b);

    // Each thread counts its own mismatches; besides, the threads share only
    // a, b and expected, which they only read.
    std::vector<std::size_t> mismatches(thread_count, 0);
    std::vector<std::thread> threads;
    threads.reserve(thread_count);
    for (std::size_t t = 0; t < thread_count; ++t) {
        threads.emplace_back([&a, &b, &expected, &mismatch = mismatches[t]] {
            for (std::size_t k = 0; k < iterations; ++k) {
                if (!(compute(a, b) == expected)) {
                    ++mismatch;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(mismatches, std::vector<std::size_t>(thread_count, 0));
    EXPECT_EQ(compute(a, b), expected)
        << "the same calls, made again after the threads, give other results";
}

}  // namespace
