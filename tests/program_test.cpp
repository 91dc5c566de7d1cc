// Runs the pics program the way a user does and checks its bytes, its
// standard error and its exit status.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

enum class Output { file, dev_full, closed };

struct Result {
    int status;  // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string temp_path(const char* what)
{
    return ::testing::TempDir() + "pics_" + std::to_string(getpid()) + "_" + what;
}

// Runs `exe` with `args`, `input` on standard input and standard output sent
// where `output` says; `env` is added to this process's environment.
Result run(const char* exe, const std::vector<std::string>& args, const std::string& input,
           Output output, const std::vector<std::string>& env = {})
{
    const std::string in_path = temp_path("in");
    const std::string out_path = temp_path("out");
    const std::string err_path = temp_path("err");
    std::ofstream(in_path, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
    switch (output) {
    case Output::file:
        posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        break;
    case Output::dev_full:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        break;
    case Output::closed:
        posix_spawn_file_actions_addclose(&actions, 1);
        break;
    }
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);

    std::vector<std::string> words = {exe};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> env_words = env;
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e) {
        envp.push_back(*e);
    }
    for (std::string& word : env_words) {
        envp.push_back(word.data());
    }
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int spawn_error = posix_spawn(&pid, exe, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Result result = {-1, "", ""};
    int status = 0;
    if (spawn_error != 0) {
        ADD_FAILURE() << "cannot start " << exe << ": " << std::strerror(spawn_error);
    } else if (waitpid(pid, &status, 0) == pid) {
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.out = output == Output::file ? read_file(out_path) : "";
        result.err = read_file(err_path);
    }
    std::remove(in_path.c_str());
    std::remove(out_path.c_str());
    std::remove(err_path.c_str());
    return result;
}

const std::string expected = read_file(PICS_EXPECTED_OUTPUT);

// The expected output up to the end of its n-th block, each ending in "\n\n".
std::string first_blocks(int n)
{
    std::string::size_type end = 0;
    for (int k = 0; k < n; ++k) {
        end = expected.find("\n\n", end) + 2;
    }
    return expected.substr(0, end);
}

TEST(Program, PrintsTheThreeBlocks)
{
    ASSERT_EQ(expected.size(), 297U) << "cannot read " << PICS_EXPECTED_OUTPUT;
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {"no arguments, no input", {}, ""},
        {"arguments are ignored", {"--help", "-", "x y", ""}, ""},
        {"standard input is not read", {}, "this is an\nexample\n\n"},
        {"both", {"frame"}, std::string(100000, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = run(PICS_EXE, c.args, c.input, Output::file);
        EXPECT_EQ(r.out, expected);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Program, ReportsAWriteErrorAndFails)
{
    const struct {
        const char* name;
        Output output;
        int error;
    } cases[] = {
        {"output to a full device", Output::dev_full, ENOSPC},
        {"standard output closed", Output::closed, EBADF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = run(PICS_EXE, {}, "", c.output);
        EXPECT_EQ(r.err, std::string("pics: write error: ") + std::strerror(c.error) + "\n");
        EXPECT_EQ(r.status, 1);
    }
}

// Runs the test build of the program with `variable`=k for k = 1, 2, ...
// until a run succeeds, and returns every run, the succeeding one last.
std::vector<Result> run_at_each_allocation(const std::string& variable)
{
    std::vector<Result> runs;
    for (int k = 1; k < 1000; ++k) {
        runs.push_back(run(PICS_FAILING_ALLOC_EXE, {}, "", Output::file,
                           {variable + "=" + std::to_string(k)}));
        if (runs.back().status == 0) {
            return runs;
        }
    }
    ADD_FAILURE() << "the program never succeeded with " << variable;
    return runs;
}

// Each failed run says so and exits 1, with the blocks written before the
// failure whole; the run that succeeds prints everything.
TEST(Program, ReportsOutOfMemoryAndFails)
{
    const std::vector<Result> runs = run_at_each_allocation("PICS_FAIL_ALLOC_AT");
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
TEST(Program, FlushesEachBlockAsItEnds)
{
    const std::vector<Result> runs = run_at_each_allocation("PICS_EXIT_AT_ALLOC");
    std::set<std::string> written;
    for (std::size_t k = 0; k + 1 < runs.size(); ++k) {
        ASSERT_EQ(runs[k].status, 99) << "the process ends at allocation " << k + 1;
        written.insert(runs[k].out);
    }
    EXPECT_EQ(written, (std::set<std::string>{"", first_blocks(1), first_blocks(2)}));
}

}  // namespace
