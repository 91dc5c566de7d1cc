// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Skipping a GoogleTest test that cannot run here, by the rule that every
// skip of this project's tests obeys: in CI (where the environment's CI is
// "true") a skip fails instead, unless this build expects it, its test named
// in PICS_EXPECTED_SKIPS.

#ifndef PICS_TESTS_SUPPORT_SKIP_H
#define PICS_TESTS_SUPPORT_SKIP_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace skip {

// Whether the test `name` (suite.test) may be skipped in this environment.
inline bool allowed(const std::string& name)
{
    const char* ci = std::getenv("CI");
    if (ci == nullptr || std::strcmp(ci, "true") != 0) {
        return true;
    }
    // The names of the expected skips, each with a space before and after.
    const std::string expected = PICS_EXPECTED_SKIPS;
    return expected.find(" " + name + " ") != std::string::npos;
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
#define PICS_SKIP(reason)                                                          \
    do {                                                                           \
        if (skip::allowed(skip::current_test())) {                                 \
            GTEST_SKIP() << (reason);                                              \
        }                                                                          \
        FAIL() << "CI runs this test in this build, which lists no skip of it in " \
                  "PICS_EXPECTED_SKIPS; it cannot run here: "                      \
               << (reason);                                                        \
    } while (false)

#endif  // PICS_TESTS_SUPPORT_SKIP_H
