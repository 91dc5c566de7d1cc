// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Runs a program for a test on POSIX: posix_spawn, with the child's standard
// streams opened on files before it starts, and a wait that polls, so that a
// program that never ends can be ended.

#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#ifdef __APPLE__
#include <crt_externs.h>
#endif

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The start of a name for this run's files, in `directory` or else TMPDIR.
// It holds this process's id and a count of its runs, so that test processes
// running side by side, and runs one after the other, never share a file.
std::string unique_prefix(const std::string& directory)
{
    static std::atomic<unsigned long> runs_so_far{0};
    std::string ret = directory;
    if (ret.empty()) {
        const char* const tmpdir = std::getenv("TMPDIR");
        ret = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
    }
    if (ret.back() != '/') {
        ret += '/';
    }
    return ret + "pics_run_" + std::to_string(getpid()) + "_" + std::to_string(++runs_so_far) + "_";
}

// The files one run reads and writes, removed when it is over.
struct TempFiles {
    explicit TempFiles(const std::string& prefix)
        : in(prefix + "in"), out(prefix + "out"), err(prefix + "err")
    {
    }
    ~TempFiles()
    {
        for (const std::string* const path : {&in, &out, &err}) {
            std::remove(path->c_str());
        }
    }
    TempFiles(const TempFiles&) = delete;
    TempFiles& operator=(const TempFiles&) = delete;
    TempFiles(TempFiles&&) = delete;
    TempFiles& operator=(TempFiles&&) = delete;

    const std::string in;
    const std::string out;
    const std::string err;
};

char** inherited_environment()
{
#ifdef __APPLE__
    return *_NSGetEnviron();
#else
    return environ;
#endif
}

std::string name_of(const std::string& variable) { return variable.substr(0, variable.find('=')); }

// This process's environment, less the variables that `added` sets, then `added`.
std::vector<std::string> environment_with(const std::vector<std::string>& added)
{
    std::vector<std::string> ret;
    for (char** e = inherited_environment(); *e != nullptr; ++e) {
        const std::string variable = *e;
        const bool replaced = std::any_of(added.begin(), added.end(), [&](const std::string& word) {
            return name_of(word) == name_of(variable);
        });
        if (!replaced) {
            ret.push_back(variable);
        }
    }
    ret.insert(ret.end(), added.begin(), added.end());
    return ret;
}

// The words as the argv or envp of a new program: pointers into `words`,
// then a null pointer.
std::vector<char*> pointers_to(std::vector<std::string>& words)
{
    std::vector<char*> ret;
    ret.reserve(words.size() + 1);
    for (std::string& word : words) {
        ret.push_back(word.data());
    }
    ret.push_back(nullptr);
    return ret;
}

std::string words_of(const std::vector<std::string>& command)
{
    std::string ret;
    for (const std::string& word : command) {
        ret += (ret.empty() ? "" : " ") + word;
    }
    return ret;
}

// Waits for `pid` to end, or kills it at `deadline` and waits for that; says
// in `result` how it ended.
void wait_until(pid_t pid, std::chrono::steady_clock::time_point deadline, process::Result& result)
{
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            break;
        }
        if (ended == -1 && errno != EINTR) {
            result.problem = std::string("cannot wait for it: ") + std::strerror(errno);
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
            }
            result.timed_out = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

process::Result process::run(const std::vector<std::string>& command, const std::string& input,
                             Output output, const std::vector<std::string>& environment,
                             std::chrono::milliseconds time_limit,
                             const std::string& temp_directory)
{
    Result result;
    if (command.empty()) {
        result.problem = "no program to run";
        return result;
    }
    const TempFiles files(unique_prefix(temp_directory));
    if (!(std::ofstream(files.in, std::ios::binary) << input)) {
        result.problem = "cannot write its input to " + files.in;
        return result;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, files.in.c_str(), O_RDONLY, 0);
    switch (output) {
    case Output::file:
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, files.out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        break;
    case Output::unwritable:
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case Output::closed:
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        break;
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, files.err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> argument_words = command;
    std::vector<std::string> environment_words = environment_with(environment);
    const std::vector<char*> argv = pointers_to(argument_words);
    const std::vector<char*> envp = pointers_to(environment_words);
    const auto deadline = std::chrono::steady_clock::now() + time_limit;
    pid_t pid = 0;
    const int spawn_error =
        posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawn_error != 0) {
        result.problem = "cannot start " + words_of(command) + ": " + std::strerror(spawn_error);
        return result;
    }

    wait_until(pid, deadline, result);
    if (result.timed_out) {
        result.problem = words_of(command) + " did not end within " +
                         std::to_string(time_limit.count()) + " ms, and was killed";
    } else if (!result.problem.empty()) {
        result.problem = words_of(command) + ": " + result.problem;
    }
    result.out = output == Output::file ? read_file(files.out) : "";
    result.err = read_file(files.err);
    return result;
}
