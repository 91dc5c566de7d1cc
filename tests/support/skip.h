// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Skipping a GoogleTest test that cannot run here (a probe fails), by the
// rule that every skip of this project's tests obeys (pics_tests.cmake):
// where the environment's PICS_STRICT_SKIPS is 1, a skip fails instead,
// unless this build expects it, its test named in PICS_EXPECTED_SKIPS. A
// skip that the build's own settings make wherever it is built is always
// expected, and is a plain GTEST_SKIP.

#ifndef PICS_TESTS_SUPPORT_SKIP_H
#define PICS_TESTS_SUPPORT_SKIP_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace skip {

// What a value of PICS_STRICT_SKIPS asks for: nothing (unset, empty or "0"),
// the strict rule ("1"), or nothing understood.
enum class Rule { lenient, strict, unknown };

inline Rule rule(const char* strict)
{
    const std::string value = strict == nullptr ? "" : strict;
    if (value.empty() || value == "0") {
        return Rule::lenient;
    }
    return value == "1" ? Rule::strict : Rule::unknown;
}

// Whether the test `name` (suite.test) may be skipped under `rule`, where
// `expected` holds the names of the skips the build expects, each with a
// space before and after. No test's name holds a space.
inline bool allowed(Rule rule, const std::string& name, const std::string& expected)
{
    return rule == Rule::lenient || (rule == Rule::strict && name.find(' ') == std::string::npos &&
                                     expected.find(" " + name + " ") != std::string::npos);
}

// Why a skip is refused under the environment's value `strict` of
// PICS_STRICT_SKIPS, where skip::allowed says no.
inline std::string refusal(const char* strict)
{
    if (rule(strict) == Rule::strict) {
        return "PICS_STRICT_SKIPS is 1, and this build lists no skip of this test in "
               "PICS_EXPECTED_SKIPS";
    }
    return std::string(
               "PICS_STRICT_SKIPS is 1 (a skip this build does not expect fails), "
               "0 or unset, not '") +
           strict + "'";
}

// The running test's name, as CTest knows it.
inline std::string current_test()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace skip

// Skips the running test, saying why; or fails it, where skip::allowed says
// no. Returns from the function, as GTEST_SKIP does.
#define PICS_SKIP(reason)                                                                        \
    do {                                                                                         \
        const char* const pics_strict = std::getenv("PICS_STRICT_SKIPS");                        \
        if (skip::allowed(skip::rule(pics_strict), skip::current_test(), PICS_EXPECTED_SKIPS)) { \
            GTEST_SKIP() << (reason);                                                            \
        }                                                                                        \
        FAIL() << skip::refusal(pics_strict) << "; it cannot run here: " << (reason);            \
    } while (false)

#endif  // PICS_TESTS_SUPPORT_SKIP_H
