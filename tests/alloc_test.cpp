// Drives every allocation of each operation into std::bad_alloc, one at a
// time, and checks the strong guarantee of pics.h: the failure comes out as
// std::bad_alloc, the arguments are unchanged and nothing is left allocated.

#include "pics.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "test_allocator.h"

namespace {

using Picture = std::vector<std::string>;
using Operation = std::function<Picture(const Picture&, const Picture&)>;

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

TEST(AllocationFailure, EveryAllocationOfEveryOperation)
{
    const std::string beyond_small_buffer(40, 'x');
    const struct {
        const char* name;
        Picture a;
        Picture b;
    } cases[] = {
        {"no lines", {}, {}},
        {"one empty line", {""}, {""}},
        {"the sample and no lines", {"this is an", "example", "to", "illustrate", "framing"}, {}},
        {"ragged lines past the small buffer",
         {beyond_small_buffer, "", beyond_small_buffer + beyond_small_buffer},
         {"a", beyond_small_buffer}},
    };
    const struct {
        const char* name;
        Operation op;
    } operations[] = {
        {"frame", [](const Picture& a, const Picture&) { return frame(a); }},
        {"vcat", [](const Picture& a, const Picture& b) { return vcat(a, b); }},
        {"hcat", [](const Picture& a, const Picture& b) { return hcat(a, b); }},
        {"hcat, right first", [](const Picture& a, const Picture& b) { return hcat(b, a); }},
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
