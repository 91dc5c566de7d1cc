// Runs the pics program the way a user does and checks its bytes, its
// standard error and its exit status.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#endif

namespace {

// Standard output to a file, to a place that takes no bytes, or closed.
enum class Output { file, unwritable, closed };

// What the program reports when its output cannot be written: a full device
// on POSIX; on Windows a pipe with no reader, whose ERROR_NO_DATA the C
// runtime reports as EINVAL.
#ifdef _WIN32
const int unwritable_error = EINVAL;
#else
const int unwritable_error = ENOSPC;
#endif

// A run that takes longer than this is ended, and fails its test; the test
// then starts no more runs.
const std::chrono::seconds run_time_limit(5);
bool a_run_timed_out = false;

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
    static const std::string tag =
        std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    return ::testing::TempDir() + "pics_" + tag + "_" + what;
}

// Where a run reads, and writes what it is to write to a file.
struct Files {
    std::string in;
    std::string out;
    std::string err;
};

#ifdef _WIN32

// One word of a command line, quoted the way the C runtime reads it back.
std::string quoted(const std::string& word)
{
    std::string ret = "\"";
    std::size_t backslashes = 0;
    for (const char c : word) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        ret.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        ret += c;
    }
    ret.append(2 * backslashes, '\\');
    return ret + '"';
}

// This process's environment with `env` added, as CreateProcess takes it.
std::string environment_with(const std::vector<std::string>& env)
{
    std::string ret;
    if (LPCH block = GetEnvironmentStringsA()) {
        for (LPCH e = block; *e != '\0'; e += std::strlen(e) + 1) {
            ret.append(e, std::strlen(e) + 1);
        }
        FreeEnvironmentStringsA(block);
    }
    for (const std::string& word : env) {
        ret.append(word.c_str(), word.size() + 1);
    }
    return ret + '\0';
}

// Starts `exe` on `files`, with standard output where `output` says, and
// waits for it to end. Returns its exit status, or -1 if it cannot start.
int start_and_wait(const char* exe, const std::vector<std::string>& args, const Files& files,
                   Output output, const std::vector<std::string>& env)
{
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    const auto open = [&inherited](const std::string& path, DWORD access, DWORD disposition) {
        return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                           disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = open(files.in, GENERIC_READ, OPEN_EXISTING);
    startup.hStdOutput = INVALID_HANDLE_VALUE;
    startup.hStdError = open(files.err, GENERIC_WRITE, CREATE_ALWAYS);
    switch (output) {
    case Output::file:
        startup.hStdOutput = open(files.out, GENERIC_WRITE, CREATE_ALWAYS);
        break;
    case Output::unwritable: {
        HANDLE reader = INVALID_HANDLE_VALUE;
        CreatePipe(&reader, &startup.hStdOutput, &inherited, 0);
        CloseHandle(reader);
        break;
    }
    case Output::closed:
        break;
    }

    std::string command_line = quoted(exe);
    for (const std::string& arg : args) {
        command_line += ' ' + quoted(arg);
    }
    std::string environment = environment_with(env);
    PROCESS_INFORMATION process = {};
    const bool started = CreateProcessA(exe, command_line.data(), nullptr, nullptr, TRUE, 0,
                                        environment.data(), nullptr, &startup, &process) != 0;
    for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        }
    }
    if (!started) {
        ADD_FAILURE() << "cannot start " << exe << ": error " << GetLastError();
        return -1;
    }
    CloseHandle(process.hThread);
    const auto limit = static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(run_time_limit).count());
    if (WaitForSingleObject(process.hProcess, limit) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
        ADD_FAILURE() << exe << " did not end within " << run_time_limit.count() << " s";
        a_run_timed_out = true;
    }
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

#else

// Waits for `pid` to end, and ends it if it has not within the time limit.
// Returns its exit status, or 128 + the signal that ended it.
int wait_in_time(pid_t pid, const char* exe)
{
    const auto deadline = std::chrono::steady_clock::now() + run_time_limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << exe << " did not end within " << run_time_limit.count() << " s";
            a_run_timed_out = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Starts `exe` on `files`, with standard output where `output` says, and
// waits for it to end. Returns its exit status, or -1 if it cannot start.
int start_and_wait(const char* exe, const std::vector<std::string>& args, const Files& files,
                   Output output, const std::vector<std::string>& env)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, files.in.c_str(), O_RDONLY, 0);
    switch (output) {
    case Output::file:
        posix_spawn_file_actions_addopen(&actions, 1, files.out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        break;
    case Output::unwritable:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        break;
    case Output::closed:
        posix_spawn_file_actions_addclose(&actions, 1);
        break;
    }
    posix_spawn_file_actions_addopen(&actions, 2, files.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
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
    if (spawn_error != 0) {
        ADD_FAILURE() << "cannot start " << exe << ": " << std::strerror(spawn_error);
        return -1;
    }
    return wait_in_time(pid, exe);
}

#endif

// Runs `exe` with `args`, `input` on standard input and standard output sent
// where `output` says; `env` is added to this process's environment.
Result run(const char* exe, const std::vector<std::string>& args, const std::string& input,
           Output output, const std::vector<std::string>& env = {})
{
    if (a_run_timed_out) {
        return {-1, "", ""};
    }
    const Files files = {temp_path("in"), temp_path("out"), temp_path("err")};
    std::ofstream(files.in, std::ios::binary) << input;
    Result result = {start_and_wait(exe, args, files, output, env), "", ""};
    result.out = output == Output::file ? read_file(files.out) : "";
    result.err = read_file(files.err);
    std::remove(files.in.c_str());
    std::remove(files.out.c_str());
    std::remove(files.err.c_str());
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
        {"output that takes no bytes", Output::unwritable, unwritable_error},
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
        if (runs.back().status == 0 || ::testing::Test::HasFailure()) {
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
    if (!PICS_ALLOCATIONS_CAN_FAIL) {
        GTEST_SKIP() << "the library's allocations cannot be made to fail here (a DLL, or "
                        "ThreadSanitizer's operator new)";
    }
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
    if (!PICS_ALLOCATIONS_CAN_FAIL) {
        GTEST_SKIP() << "the library's allocations cannot be made to fail here (a DLL, or "
                        "ThreadSanitizer's operator new)";
    }
    const std::vector<Result> runs = run_at_each_allocation("PICS_EXIT_AT_ALLOC");
    std::set<std::string> written;
    for (std::size_t k = 0; k + 1 < runs.size(); ++k) {
        ASSERT_EQ(runs[k].status, 99) << "the process ends at allocation " << k + 1;
        written.insert(runs[k].out);
    }
    EXPECT_EQ(written, (std::set<std::string>{"", first_blocks(1), first_blocks(2)}));
}

}  // namespace
