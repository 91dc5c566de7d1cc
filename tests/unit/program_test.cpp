// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Runs the pics program the way a user does, where its output fails, and
// checks its bytes, its standard error and its exit status: the cases that
// need process::run (see process.h). What it prints when its output takes
// every byte, program_prints_the_three_blocks.cmake checks. The Program
// tests run the build's program, or the command given after GoogleTest's
// own arguments, such as an installed pics; either is started as
// process::run starts a program of this build.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "process.h"
#include "read_file.h"
#include "test_allocator.h"

namespace {

// The command the Program tests run, replaced by main when given one.
std::vector<std::string> program_under_test = {PICS_EXE};

const std::chrono::seconds run_time_limit(PICS_RUN_TIME_LIMIT);

// After one run is ended for taking too long, the test starts no more runs.
bool a_run_timed_out = false;

// Runs `command`, failing the test if it cannot start or does not end in
// time; see process::run.
process::Result run(const std::vector<std::string>& command, process::Output output,
                    const std::vector<std::string>& env = {})
{
    if (a_run_timed_out) {
        return {};
    }
    process::Result result = process::run(command, output, env, run_time_limit);
    if (!result.problem.empty()) {
        ADD_FAILURE() << result.problem;
    }
    a_run_timed_out = result.timed_out;
    return result;
}

const std::string expected = read_file(PICS_EXPECTED_OUTPUT).value_or("");

// The expected output up to the end of its n-th block, each ending in "\n\n".
std::string first_blocks(int n)
{
    std::string::size_type end = 0;
    for (int k = 0; k < n; ++k) {
        end = expected.find("\n\n", end) + 2;
    }
    return expected.substr(0, end);
}

TEST(Program, ReportsAWriteErrorAndFails)
{
    const struct {
        const char* name;
        process::Output output;
        int error;
    } cases[] = {
        {"output that takes no bytes", process::Output::unwritable, process::unwritable_error},
        {"standard output closed", process::Output::closed, EBADF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const process::Result r = run(program_under_test, c.output);
        EXPECT_EQ(r.err, std::string("pics: write error: ") + std::strerror(c.error) + "\n");
        EXPECT_EQ(r.status, 1);
    }
}

#ifndef _WIN32
// A write that would have to wait is a write that failed: the output is lost
// unless the program says so.
TEST(Program, ReportsAFullNonBlockingPipeAndFails)
{
    const process::Result r = run(program_under_test, process::Output::full_nonblocking_pipe);
    EXPECT_EQ(r.err, std::string("pics: write error: ") + std::strerror(EAGAIN) + "\n");
    EXPECT_EQ(r.status, 1);
}

// With its reader gone, the program ends by SIGPIPE, silent, as cat does,
// so that `pics | head -1` prints no error.
TEST(Program, EndsBySigpipeWhenTheReaderHasGone)
{
    const process::Result r = run(program_under_test, process::Output::pipe_without_reader);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 128 + SIGPIPE);
}
#endif

// The error reported is that of the write that failed, never errno as an
// earlier call left it: this test build of the program writes to a stream
// that takes the first block, leaves errno set as that block's flush
// succeeds, then refuses every byte and says nothing in errno.
TEST(ProgramOutput, ReportsTheErrorOfTheWriteThatFailed)
{
    const process::Result r = run({PICS_FAILING_OUTPUT_EXE}, process::Output::file);
    EXPECT_EQ(r.out, first_blocks(1));
    EXPECT_EQ(r.err, std::string("pics: write error: ") + std::strerror(EIO) + "\n");
    EXPECT_EQ(r.status, 1);
}

// Runs the test build of the program with `variable`=k for k = 1, 2, ...
// until a run succeeds, and returns every run, the succeeding one last.
std::vector<process::Result> run_at_each_allocation(const std::string& variable)
{
    std::vector<process::Result> runs;
    for (int k = 1; k < 1000; ++k) {
        runs.push_back(run({PICS_FAILING_ALLOC_EXE}, process::Output::file,
                           {variable + "=" + std::to_string(k)}));
        if (runs.back().status == 0 || ::testing::Test::HasFailure()) {
            return runs;
        }
    }
    ADD_FAILURE() << "the program never succeeded with " << variable;
    return runs;
}

// Each failed run says so and exits 1, with the blocks written before the
// failure whole; the run that succeeds prints everything.
TEST(ProgramAllocations, ReportsOutOfMemoryAndFails)
{
    if (!test_allocator::sees_library_allocations()) {
        GTEST_SKIP() << test_allocator::why_not_seen;
    }
    const std::vector<process::Result> runs = run_at_each_allocation("PICS_FAIL_ALLOC_AT");
    ASSERT_GT(runs.size(), 1U) << "no allocation was made to fail";
    for (std::size_t k = 0; k + 1 < runs.size(); ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k + 1) + " fails");
        EXPECT_EQ(runs[k].status, 1);
        EXPECT_EQ(runs[k].err, "pics: out of memory\n");
        const std::string& out = runs[k].out;
        EXPECT_TRUE(out.empty() || out == first_blocks(1) || out == first_blocks(2)) << out;
    }
    EXPECT_EQ(runs.back().out, expected);
    EXPECT_EQ(runs.back().err, "");
}

// Each block is on the stream before the program goes on to the next: a
// crash after the first or second block loses nothing written before it.
TEST(ProgramAllocations, FlushesEachBlockAsItEnds)
{
    if (!test_allocator::sees_library_allocations()) {
        GTEST_SKIP() << test_allocator::why_not_seen;
    }
    const std::vector<process::Result> runs = run_at_each_allocation("PICS_EXIT_AT_ALLOC");
    std::set<std::string> written;
    for (std::size_t k = 0; k + 1 < runs.size(); ++k) {
        ASSERT_EQ(runs[k].status, 99) << "the process ends at allocation " << k + 1;
        written.insert(runs[k].out);
    }
    EXPECT_EQ(written, (std::set<std::string>{"", first_blocks(1), first_blocks(2)}));
}

}  // namespace

// pics_program_test [GoogleTest's arguments] [command...]: the Program tests
// run the command if there is one, the build's program if not.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        program_under_test.assign(argv + 1, argv + argc);
    }
    return RUN_ALL_TESTS();
}
