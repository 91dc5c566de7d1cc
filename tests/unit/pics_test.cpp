// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

#include "pics.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "picture.h"

namespace {

// The declared types are the interface: pictures in by const reference, never
// copied, and results out by value.
static_assert(std::is_same_v<decltype(&pics::width), std::string::size_type (*)(const Picture&)>);
// is_same_v compares the whole function type, so taking a picture by value or returning a
// reference stops the build. So does adding an overload to one of these names, because the address
// of an overloaded name has no single type for decltype.
static_assert(std::is_same_v<decltype(&pics::frame), Picture (*)(const Picture&)>);
static_assert(std::is_same_v<decltype(&pics::vcat), Picture (*)(const Picture&, const Picture&)>);
static_assert(std::is_same_v<decltype(&pics::hcat), Picture (*)(const Picture&, const Picture&)>);
// And the global names of 1.0 have the same types, as a program written for
// 1.0 takes them.
static_assert(std::is_same_v<decltype(&::width), decltype(&pics::width)>);
// This settles the type alone; that both names give equal results is checked at run time by
// GlobalNamesDoWhatPicsDoes.
static_assert(std::is_same_v<decltype(&::frame), decltype(&pics::frame)>);
static_assert(std::is_same_v<decltype(&::vcat), decltype(&pics::vcat)>);
static_assert(std::is_same_v<decltype(&::hcat), decltype(&pics::hcat)>);

// Longer than any terminal, and far past the string's own small buffer.
const std::string long_line(100000, 'x');

// Not letters: a tab, a NUL, the two bytes of "é", a byte above 127.
const std::string odd_bytes("\t\0\xc3\xa9\xff", 5);

// Two lines tie for the longest at 10 bytes, "this is an" and "illustrate", so a frame around this
// picture is 10 + 4 = 14 bytes wide.
const Picture sample = {"this is an", "example", "to", "illustrate", "framing"};

// The version a program reads from pics.h is the one the build gives the
// library's files and package.
TEST(Pics, VersionMacrosAreTheBuildsVersion)
{
    // The numbers are joined without padding: macros of 2, 10 and 3 would give "2.10.3".
    const std::string version = std::to_string(PICS_VERSION_MAJOR) + "." +
                                std::to_string(PICS_VERSION_MINOR) + "." +
                                std::to_string(PICS_VERSION_PATCH);
    EXPECT_EQ(version, PICS_BUILD_VERSION);
}

// The examples written in pics.h, so that they cannot drift from the code.
TEST(Pics, HeaderExamples)
{
    EXPECT_EQ(pics::width({"this is an", "to"}), 10U);
    // A picture without lines and one of empty lines have the same width, 0; frame below tells
    // them apart, since {""} puts a "*  *" between the borders and {} does not.
    EXPECT_EQ(pics::width({}), 0U);
    EXPECT_EQ(pics::width({"", ""}), 0U);

    // The width is 2, so each border is 2 + 4 = 6 stars, and "c" is padded to 2 bytes before its
    // closing " *".
    EXPECT_EQ(pics::frame({"ab", "c"}), (Picture{"******", "* ab *", "* c  *", "******"}));
    EXPECT_EQ(pics::frame({}), (Picture{"****", "****"}));
    EXPECT_EQ(pics::frame({""}), (Picture{"****", "*  *", "****"}));

    EXPECT_EQ(pics::vcat({"ab"}, {"c", "def"}), (Picture{"ab", "c", "def"}));
    EXPECT_EQ(pics::vcat({}, {"c"}), (Picture{"c"}));

    // The left side is 2 bytes wide, and its missing third line counts as blank: 2 spaces of
    // padding and the separating space come before "z".
    EXPECT_EQ(pics::hcat({"ab", "c"}, {"x", "y", "z"}), (Picture{"ab x", "c  y", "   z"}));
    // The separating space stays when the right side has run out, so "c" ends as "c" and two
    // spaces.
    EXPECT_EQ(pics::hcat({"ab", "c"}, {"x"}), (Picture{"ab x", "c  "}));
    EXPECT_EQ(pics::hcat({}, {"x"}), (Picture{" x"}));
}

TEST(Pics, Width)
{
    const struct {
        const char* name;
        Picture v;
        // In the row on bytes, odd_bytes holds 5 bytes and "abcd" 4. A count that took the two
        // bytes of "é" as one, or stopped at the NUL, would let the answer fall to 4.
        std::string::size_type expected;
    } cases[] = {
        {"no lines", {}, 0},
        {"only empty lines", {"", "", ""}, 0},
        {"longest first", {"abc", "a", ""}, 3},
        {"longest last", {"", "a", "abc"}, 3},
        {"longest in the middle", {"a", "abcd", "ab"}, 4},
        {"bytes, not characters", {odd_bytes, "abcd"}, 5},
        {"spaces count", {"    ", "a"}, 4},
        {"no limit on length", {"a", long_line}, 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pics::width(c.v), c.expected);
    }
}

TEST(Pics, Frame)
{
    const struct {
        const char* name;
        Picture v;
        // Borders are the width plus 4: odd_bytes gives 5 + 4 = 9 stars, and "a" beside it gets 4
        // spaces of padding. The strings compare by their full length, so bytes after the NUL
        // count too.
        Picture expected;
    } cases[] = {
        {"no lines", {}, {"****", "****"}},
        {"one empty line", {""}, {"****", "*  *", "****"}},
        {"empty lines take the width of the others",
         {"", "ab", ""},
         {"******", "*    *", "* ab *", "*    *", "******"}},
        {"lines keep their own spaces",
         {" a ", "  "},
         {"*******", "*  a  *", "*     *", "*******"}},
        {"bytes, not characters",
         {odd_bytes, "a"},
         {"*********", "* " + odd_bytes + " *", "* a     *", "*********"}},
        {"the sample",
         sample,
         {"**************", "* this is an *", "* example    *", "* to         *", "* illustrate *",
          "* framing    *", "**************"}},
        {"no limit on length",
         {long_line, ""},
         {std::string(100004, '*'), "* " + long_line + " *", "* " + std::string(100000, ' ') + " *",
          std::string(100004, '*')}},
    };
    for (const auto& c : cases) {
        // The trace adds the row's name to a failure; as EXPECT_EQ does not end the test, the
        // later rows still run.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pics::frame(c.v), c.expected);
    }
}

TEST(Pics, Vcat)
{
    const struct {
        const char* name;
        Picture top;
        Picture bottom;
        // The result has as many lines as both arguments together. {""} is a picture of one line
        // and adds one, while {} adds none.
        Picture expected;
    } cases[] = {
        {"both without lines", {}, {}, {}},
        {"no top", {}, {"a", "bc"}, {"a", "bc"}},
        {"no bottom", {"a", "bc"}, {}, {"a", "bc"}},
        {"ragged lines are not padded", {"abc", ""}, {"d", "efgh"}, {"abc", "", "d", "efgh"}},
        {"empty lines are kept", {""}, {""}, {"", ""}},
        {"bytes and long lines copied whole", {odd_bytes}, {long_line}, {odd_bytes, long_line}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pics::vcat(c.top, c.bottom), c.expected);
    }
}

TEST(Pics, Hcat)
{
    const struct {
        const char* name;
        Picture left;
        Picture right;
        // Each line is the left line padded to the left width, a space, then the right line as it
        // is; the taller side sets the height. In "left taller" the width is 3, so "ab" gets 1
        // space of padding, then the separator, then "x", and "c" becomes 4 bytes with nothing on
        // its right.
        Picture expected;
    } cases[] = {
        {"both without lines", {}, {}, {}},
        {"no left: one space before each line", {}, {"a", "bc"}, {" a", " bc"}},
        {"no right: padding stays", {"a", "bc"}, {}, {"a  ", "bc "}},
        {"empty lines on the left", {"", ""}, {"a", ""}, {" a", " "}},
        {"right taller", {"ab"}, {"x", "y", "z"}, {"ab x", "   y", "   z"}},
        {"left taller", {"ab", "c", "def"}, {"x"}, {"ab  x", "c   ", "def "}},
        {"right lines are not padded", {"a", "a"}, {"xyz", ""}, {"a xyz", "a "}},
        {"bytes, not characters", {odd_bytes, "a"}, {"x", "y"}, {odd_bytes + " x", "a     y"}},
        {"no limit on length",
         {long_line, ""},
         {"x", long_line},
         {long_line + " x", std::string(100001, ' ') + long_line}},
        {"the framed sample beside the sample",
         pics::frame(sample),
         sample,
         {"************** this is an", "* this is an * example", "* example    * to",
          "* to         * illustrate", "* illustrate * framing", "* framing    * ",
          "************** "}},
    };
    // The last row builds its left side with pics::frame, so a fault in frame fails here as well
    // as in the Frame test. That side has 7 lines against 5, which leaves its last two lines
    // ending in the separating space.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pics::hcat(c.left, c.right), c.expected);
    }
}

// The global names give what their namesakes in pics give, on pictures of
// each kind, each as either argument.
TEST(Pics, GlobalNamesDoWhatPicsDoes)
{
    const struct {
        const char* name;
        Picture v;
    } cases[] = {
        {"no lines", {}},
        {"one empty line", {""}},
        {"lines of two lengths", {"ab", "c"}},
        {"the sample", sample},
        {"odd bytes and a long line", {odd_bytes, long_line}},
    };
    // Five pictures give 25 ordered pairs, among them each picture with itself, so vcat and hcat
    // also get the same object as both arguments.
    for (const auto& a : cases) {
        for (const auto& b : cases) {
            SCOPED_TRACE(std::string(a.name) + ", then " + b.name);
            // width and frame take one picture, so these two checks repeat for each b; the pairing
            // matters to vcat and hcat, where swapping the arguments can change the result.
            EXPECT_EQ(::width(a.v), pics::width(a.v));
            EXPECT_EQ(::frame(a.v), pics::frame(a.v));
            EXPECT_EQ(::vcat(a.v, b.v), pics::vcat(a.v, b.v));
            EXPECT_EQ(::hcat(a.v, b.v), pics::hcat(a.v, b.v));
        }
    }
}

}  // namespace
