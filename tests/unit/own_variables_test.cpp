// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// A program that defines PICS_NO_GLOBAL_NAMES may have global variables of
// the operations' names, which would otherwise clash with their declarations.

#define PICS_NO_GLOBAL_NAMES
#include "pics.h"

#include <gtest/gtest.h>

#include <string>

#include "picture.h"

static std::string::size_type width = 3;
static Picture frame = {"*****", "* a *", "*****"};
static Picture vcat = {"a", "b"};
static Picture hcat = {"a b"};

namespace {

TEST(OwnVariables, StandBesideTheOperations)
{
    EXPECT_EQ(pics::width({"abc"}), width);
    EXPECT_EQ(pics::frame({"a"}), frame);
    EXPECT_EQ(pics::vcat({"a"}, {"b"}), vcat);
    EXPECT_EQ(pics::hcat({"a"}, {"b"}), hcat);
}

}  // namespace
