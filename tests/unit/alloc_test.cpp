// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Holds the operations to what pics.h promises of their memory: exactly one
// allocation for the result's array of lines and one for each result line
// too long for the string's own buffer; and the strong guarantee when any of
// them fails: std::bad_alloc, the arguments unchanged, nothing left allocated.

#include "pics.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "picture.h"
#include "test_allocator.h"

namespace {

using Operation = std::function<Picture(const Picture&, const Picture&)>;

// Too long for the small buffer of any standard library (22 bytes at most).
const std::string long_line(40, 'x');

const struct {
    const char* name;
    Operation op;
} operations[] = {
    {"frame", [](const Picture& a, const Picture&) { return pics::frame(a); }},
    {"vcat", [](const Picture& a, const Picture& b) { return pics::vcat(a, b); }},
    {"hcat", [](const Picture& a, const Picture& b) { return pics::hcat(a, b); }},
    {"hcat, right first", [](const Picture& a, const Picture& b) { return pics::hcat(b, a); }},
};

class Allocations : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test_allocator::sees_library_allocations()) {
            GTEST_SKIP() << test_allocator::why_not_seen;
        }
    }
};

// Fails allocation 1, 2, ... of `op` until it succeeds. Returns the number of
// allocations that were made to fail.
std::size_t fail_each_allocation(const Operation& op, const Picture& a, const Picture& b)
{
    const Picture a_before = a;
    const Picture b_before = b;
    const Picture expected = op(a, b);
    for (std::size_t k = 1;; ++k) {
        bool threw = false;
        long leaked = 0;
        test_allocator::fail_at(k);
        try {
            const Picture ret = op(a, b);
            test_allocator::never_fail();
            EXPECT_EQ(ret, expected) << "when no allocation fails";
        } catch (const std::bad_alloc&) {
            threw = true;
            leaked = test_allocator::live();
            test_allocator::never_fail();
        }
        if (!threw) {
            return k - 1;
        }
        SCOPED_TRACE("allocation " + std::to_string(k) + " failed");
        EXPECT_EQ(leaked, 0);
        EXPECT_EQ(a, a_before);
        EXPECT_EQ(b, b_before);
        if (::testing::Test::HasFailure()) {
            return k;
        }
    }
}

TEST_F(Allocations, OnePerResultLineThatOutgrowsTheSmallBuffer)
{
    ASSERT_LT(std::string().capacity(), long_line.size()) << "the small buffer holds a long line";
    const struct {
        const char* name;
        Picture a;
        Picture b;
        long expected[4];  // frame(a), vcat(a, b), hcat(a, b), hcat(b, a)
    } cases[] = {
        // No result line allocates, and a result without lines needs no array.
        {"no lines", {}, {}, {1, 0, 0, 0}},
        {"short lines", {"ab", "c", ""}, {"x", "yz"}, {1, 1, 1, 1}},
        // Every line allocates, borders included, each once.
        {"long lines", {long_line, long_line + long_line}, {long_line}, {5, 4, 3, 3}},
        // hcat(b, a) is "b a", "c " + long line, and two spaces.
        {"a mix", {"a", long_line, ""}, {"b", "c"}, {6, 2, 4, 2}},
    };
    for (const auto& c : cases) {
        for (std::size_t k = 0; k < std::size(operations); ++k) {
            SCOPED_TRACE(std::string(operations[k].name) + " on " + c.name);
            test_allocator::reset();
            const Picture ret = operations[k].op(c.a, c.b);
            EXPECT_EQ(test_allocator::allocations(), c.expected[k])
                << ::testing::PrintToString(ret);
        }
    }
}

TEST_F(Allocations, FailEachInTurn)
{
    const struct {
        const char* name;
        Picture a;
        Picture b;
    } cases[] = {
        {"no lines", {}, {}},
        {"one empty line", {""}, {""}},
        {"the sample and no lines", {"this is an", "example", "to", "illustrate", "framing"}, {}},
        {"ragged lines past the small buffer",
         {long_line, "", long_line + long_line},
         {"a", long_line}},
    };
    for (const auto& c : cases) {
        for (const auto& o : operations) {
            SCOPED_TRACE(std::string(o.name) + " on " + c.name);
            const std::size_t failed = fail_each_allocation(o.op, c.a, c.b);
            // A result with lines allocates at least its vector.
            if (!c.a.empty() || !c.b.empty()) {
                EXPECT_GT(failed, 0U);
            }
        }
    }
}

}  // namespace
