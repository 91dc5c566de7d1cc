// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// The rule for a GoogleTest test's skip (skip.h), as tables: what each value
// of PICS_STRICT_SKIPS asks for, which names a build's list of expected
// skips takes, and what PICS_SKIP then records.

#include "skip.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace skip {

// So that a failure names the rule.
void PrintTo(Rule rule, std::ostream* out)
{
    *out << (rule == Rule::lenient ? "lenient" : rule == Rule::strict ? "strict" : "unknown");
}

}  // namespace skip

namespace {

// What a test part recorded, by name.
std::string kind(const ::testing::TestPartResult& result)
{
    if (result.skipped()) {
        return "skip";
    }
    return result.fatally_failed() ? "fatal failure" : "other";
}

// A setting as a failure names it: 'value', or unset. Appended piece by
// piece: g++ 12 at -O3 warns, falsely, of an overlapping copy in
// "'" + std::string(value).
std::string shown(const char* value)
{
    if (value == nullptr) {
        return "unset";
    }
    std::string ret = "'";
    ret += value;
    ret += '\'';
    return ret;
}

TEST(SkipRule, ReadsOnlyItsOwnSetting)
{
    const struct {
        const char* value;
        skip::Rule rule;
    } cases[] = {
        {nullptr, skip::Rule::lenient}, {"", skip::Rule::lenient},     {"0", skip::Rule::lenient},
        {"1", skip::Rule::strict},      {"true", skip::Rule::unknown}, {"yes", skip::Rule::unknown},
        {"10", skip::Rule::unknown},    {" 1", skip::Rule::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.value));
        EXPECT_EQ(skip::rule(c.value), c.rule);
    }
}

TEST(SkipRule, AllowsWhatTheBuildExpects)
{
    // A build that expects two skips, one name holding the names of others.
    const std::string expected = " Allocations.FailEachInTurn abi.baseline ";
    const struct {
        const char* row;
        skip::Rule rule;
        const char* name;
        bool allowed;
    } cases[] = {
        {"lenient, listed", skip::Rule::lenient, "abi.baseline", true},
        {"lenient, unlisted", skip::Rule::lenient, "Program.Prints", true},
        {"strict, listed", skip::Rule::strict, "abi.baseline", true},
        {"strict, listed first", skip::Rule::strict, "Allocations.FailEachInTurn", true},
        {"strict, unlisted", skip::Rule::strict, "Program.Prints", false},
        {"strict, the start of a listed name", skip::Rule::strict, "abi", false},
        {"strict, the end of a listed name", skip::Rule::strict, "baseline", false},
        {"strict, the middle of a listed name", skip::Rule::strict, "Allocations.Fail", false},
        {"strict, a listed name and more", skip::Rule::strict, "abi.baseline.x", false},
        {"strict, two listed names", skip::Rule::strict, "Allocations.FailEachInTurn abi.baseline",
         false},
        {"unknown, listed", skip::Rule::unknown, "abi.baseline", false},
        {"unknown, unlisted", skip::Rule::unknown, "Program.Prints", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(skip::allowed(c.rule, c.name, expected), c.allowed);
    }
    EXPECT_FALSE(skip::allowed(skip::Rule::strict, "abi.baseline", " "));
}

void set_variable(const char* name, const char* value)
{
#ifdef _WIN32
    _putenv_s(name, value == nullptr ? "" : value);
#else
    if (value == nullptr) {
        unsetenv(name);
    } else {
        setenv(name, value, 1);
    }
#endif
}

// A variable of the environment, set for one scope, as it was after.
class Variable {
public:
    Variable(const char* name, const char* value)
        : name_(name),
          was_set_(std::getenv(name) != nullptr),
          was_(was_set_ ? std::getenv(name) : "")
    {
        set_variable(name, value);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { set_variable(name_, was_set_ ? was_.c_str() : nullptr); }

private:
    const char* name_;
    bool was_set_;
    std::string was_;
};

void skip_here() { PICS_SKIP("the tool is not installed"); }

// This test is in no build's list of expected skips: PICS_SKIP skips it, or
// fails it, by PICS_STRICT_SKIPS alone, whatever hosted CI systems set.
TEST(SkipRule, SkipsOrFailsByTheEnvironment)
{
    const struct {
        const char* value;
        const char* hosted_ci;
        const char* kind;
        const char* says;
    } cases[] = {
        {nullptr, nullptr, "skip", "the tool is not installed"},
        {nullptr, "true", "skip", "the tool is not installed"},
        {"0", "true", "skip", "the tool is not installed"},
        {"1", nullptr, "fatal failure",
         "PICS_STRICT_SKIPS is 1, and this build lists no skip of this test in "
         "PICS_EXPECTED_SKIPS; it cannot run here: the tool is not installed"},
        {"yes", nullptr, "fatal failure", "0 or unset, not 'yes'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("PICS_STRICT_SKIPS " + shown(c.value) +
                     (c.hosted_ci == nullptr ? "" : ", CI, GITHUB_ACTIONS and GITLAB_CI true"));
        const Variable strict("PICS_STRICT_SKIPS", c.value);
        const Variable ci("CI", c.hosted_ci);
        const Variable github("GITHUB_ACTIONS", c.hosted_ci);
        const Variable gitlab("GITLAB_CI", c.hosted_ci);
        ::testing::TestPartResultArray results;
        {
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &results);
            skip_here();
        }
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(kind(results.GetTestPartResult(0)), c.kind);
        EXPECT_NE(std::string(results.GetTestPartResult(0).message()).find(c.says),
                  std::string::npos)
            << results.GetTestPartResult(0).message();
    }
}

}  // namespace
