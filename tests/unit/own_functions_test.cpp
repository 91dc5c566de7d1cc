// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// A program that defines PICS_NO_GLOBAL_NAMES has the global names to itself:
// here, functions of the operations' own names and types that mean something
// else. Its calls reach them, and the operations in namespace pics never do.
// With libpics.a it links only because the library's global names are in an
// object of their own, which nothing here brings in.

#define PICS_NO_GLOBAL_NAMES
#include "pics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture.h"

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

namespace {

const Picture p = {"abc", "de"};

TEST(OwnFunctions, AreTheOnesTheProgramCalls)
{
    EXPECT_EQ(width(p), 0U);
    EXPECT_EQ(frame(p), Picture{"own frame"});
    EXPECT_EQ(vcat(p, p), Picture{"own vcat"});
    EXPECT_EQ(hcat(p, p), Picture{"own hcat"});
}

// Were frame or hcat to call the program's width, which says 0, they would
// make lines too short and write past their ends.
TEST(OwnFunctions, AreNeverCalledByTheLibrary)
{
    EXPECT_EQ(pics::width(p), 3U);
    EXPECT_EQ(pics::frame(p), (Picture{"*******", "* abc *", "* de  *", "*******"}));
    EXPECT_EQ(pics::vcat(p, {"x"}), (Picture{"abc", "de", "x"}));
    EXPECT_EQ(pics::hcat(p, {"x", "y", "z"}), (Picture{"abc x", "de  y", "    z"}));
}

}  // namespace
