// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Checks the laws of laws.h on every picture of up to three lines, each line
// up to three bytes over an alphabet of a space, a NUL and a byte above 127:
// 40 possible lines, 65,641 pictures.

#include "laws.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "picture.h"

namespace {

const std::size_t max_lines = 3;
const std::size_t max_length = 3;

std::vector<std::string> every_line()
{
    const std::string alphabet(" \0\xff", 3);
    std::vector<std::string> lines = {""};
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].size() < max_length) {
            for (const char c : alphabet) {
                lines.push_back(lines[k] + c);
            }
        }
    }
    return lines;
}

// In order of the number of lines: the pictures of up to n lines come first.
const std::vector<Picture>& every_picture()
{
    static const std::vector<Picture> pictures = [] {
        const std::vector<std::string> lines = every_line();
        std::vector<Picture> ret = {{}};
        for (std::size_t k = 0; k < ret.size(); ++k) {
            if (ret[k].size() < max_lines) {
                for (const std::string& line : lines) {
                    ret.push_back(ret[k]);
                    ret.back().push_back(line);
                }
            }
        }
        return ret;
    }();
    return pictures;
}

// How many pictures have at most `n` lines.
std::size_t count_up_to(std::size_t n)
{
    const std::size_t lines = every_line().size();
    std::size_t count = 1;
    std::size_t of_size = 1;
    for (std::size_t k = 0; k < n; ++k) {
        of_size *= lines;
        count += of_size;
    }
    return count;
}

TEST(Laws, EveryPictureIsEnumerated)
{
    EXPECT_EQ(every_line().size(), 40U);
    EXPECT_EQ(every_picture().size(), 65641U);
    EXPECT_EQ(count_up_to(max_lines), every_picture().size());
}

TEST(Laws, FrameAndAliasingOnEveryPicture)
{
    for (const Picture& p : every_picture()) {
        const std::string frame_broken = frame_laws(p);
        ASSERT_EQ(frame_broken, "") << ::testing::PrintToString(p);
        const std::string alias_broken = alias_laws(p);
        ASSERT_EQ(alias_broken, "") << ::testing::PrintToString(p);
    }
}

void check_pair(const Picture& a, const Picture& b, const Picture& c)
{
    const std::string vcat_broken = vcat_laws(a, b);
    ASSERT_EQ(vcat_broken, "") << ::testing::PrintToString(a) << ::testing::PrintToString(b);
    const std::string hcat_broken = hcat_laws(a, b);
    ASSERT_EQ(hcat_broken, "") << ::testing::PrintToString(a) << ::testing::PrintToString(b);
    const std::string assoc_broken = vcat_associative(a, b, c);
    ASSERT_EQ(assoc_broken, "") << ::testing::PrintToString(a) << ::testing::PrintToString(b)
                                << ::testing::PrintToString(c);
}

// The pairs are shared out among a few tests, so that they run side by side
// and each ends well within its time limit even in an unoptimised build.
const int shards = 8;

class LawsOnPairs : public ::testing::TestWithParam<int> {
protected:
    // Whether the picture with index i is this shard's to check.
    static bool mine(std::size_t i) { return i % shards == static_cast<std::size_t>(GetParam()); }
};

// Every pair of pictures of up to two lines: 1,641 x 1,641 pairs.
TEST_P(LawsOnPairs, VcatAndHcatOnEveryPairOfUpToTwoLines)
{
    const std::vector<Picture>& all = every_picture();
    const std::size_t n = count_up_to(2);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n && mine(i); ++j) {
            check_pair(all[i], all[j], all[(i + j) % n]);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

// Every picture, three-line ones included, on either side of 32 partners
// spread evenly over all pictures.
TEST_P(LawsOnPairs, VcatAndHcatOnASampleOfAllPairs)
{
    const std::vector<Picture>& all = every_picture();
    const std::size_t n = all.size();
    const std::size_t partners = 32;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t t = 0; t < partners && mine(i); ++t) {
            const std::size_t j = (i * 7 + t * (n / partners) + t) % n;
            check_pair(all[i], all[j], all[(i + j) % n]);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Laws, LawsOnPairs, ::testing::Range(0, shards),
                         [](const ::testing::TestParamInfo<int>& shard) {
                             return "part" + std::to_string(shard.param + 1) + "of" +
                                    std::to_string(shards);
                         });

}  // namespace
