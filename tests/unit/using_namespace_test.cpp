// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Without the global names, `using namespace pics;` brings in the operations
// for unqualified calls. (With them, such a call is ambiguous:
// names.using_namespace_with_global_names checks that it does not compile.)

#define PICS_NO_GLOBAL_NAMES
#include "pics.h"

#include <gtest/gtest.h>

#include "picture.h"

namespace {

TEST(UsingNamespacePics, BringsInTheOperations)
{
    using namespace pics;
    EXPECT_EQ(width({"abc", "d"}), 3U);
    EXPECT_EQ(frame({"a"}), (Picture{"*****", "* a *", "*****"}));
    EXPECT_EQ(vcat({"a"}, {"b"}), (Picture{"a", "b"}));
    EXPECT_EQ(hcat({"a"}, {"b"}), (Picture{"a b"}));
}

}  // namespace
