// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Runs a program for a test on POSIX: posix_spawn, with the child's standard
// streams opened on files before it starts, and a wait that polls, so that a
// program that never ends can be ended.

#include "process_platform.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#ifdef __APPLE__
#include <crt_externs.h>
#endif

namespace {

char** environment_of_this_process()
{
#ifdef __APPLE__
    return *_NSGetEnviron();
#else
    return environ;
#endif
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

const std::string_view process::platform::folder_separators = "/";

std::string process::platform::temp_directory()
{
    const char* const tmpdir = std::getenv("TMPDIR");
    return tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
}

unsigned long process::platform::process_id() { return static_cast<unsigned long>(getpid()); }

std::string process::platform::quoted(const std::string& word) { return word; }

std::vector<std::string> process::platform::inherited_environment()
{
    std::vector<std::string> ret;
    for (char** e = environment_of_this_process(); *e != nullptr; ++e) {
        ret.emplace_back(*e);
    }
    return ret;
}

std::string process::platform::name_of(const std::string& variable)
{
    return variable.substr(0, variable.find('='));
}

process::Result process::platform::start_and_wait(const std::vector<std::string>& command,
                                                  const TempFiles& files, Output output,
                                                  const std::vector<std::string>& environment,
                                                  std::chrono::milliseconds time_limit)
{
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
    std::vector<std::string> environment_words = environment;
    const std::vector<char*> argv = pointers_to(argument_words);
    const std::vector<char*> envp = pointers_to(environment_words);
    const auto deadline = std::chrono::steady_clock::now() + time_limit;
    pid_t pid = 0;
    const int spawn_error =
        posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);

    Result result;
    if (spawn_error != 0) {
        result.problem = std::string("cannot start: ") + std::strerror(spawn_error);
    } else {
        wait_until(pid, deadline, result);
    }
    return result;
}
