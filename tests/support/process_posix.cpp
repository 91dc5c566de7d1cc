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

// The pipe of Output::full_nonblocking_pipe or Output::pipe_without_reader,
// each end closed on exec, so that the program gets only the copy of the
// write end made its standard output, and closed here when the run is over.
struct Pipe {
    int read_end = -1;
    int write_end = -1;

    Pipe() = default;
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    Pipe(Pipe&&) = delete;
    Pipe& operator=(Pipe&&) = delete;
    ~Pipe()
    {
        close_write_end();
        if (read_end != -1) {
            close(read_end);
        }
    }

    void close_write_end()
    {
        if (write_end != -1) {
            close(write_end);
            write_end = -1;
        }
    }

    // Makes the pipe for `output`; returns the problem, if any.
    std::string open(process::Output output)
    {
        int ends[2];
        if (::pipe(ends) != 0) {
            return std::string("cannot make a pipe: ") + std::strerror(errno);
        }
        read_end = ends[0];
        write_end = ends[1];
        fcntl(read_end, F_SETFD, FD_CLOEXEC);
        fcntl(write_end, F_SETFD, FD_CLOEXEC);
        if (output == process::Output::pipe_without_reader) {
            close(read_end);
            read_end = -1;
            return "";
        }
        // Non-blocking is a property of the pipe's open file, which the
        // program's standard output shares. Filled until a write would wait.
        if (fcntl(write_end, F_SETFL, fcntl(write_end, F_GETFL) | O_NONBLOCK) != 0) {
            return std::string("cannot make the pipe non-blocking: ") + std::strerror(errno);
        }
        const std::string chunk(4096, 'x');
        for (;;) {
            const ssize_t written = write(write_end, chunk.data(), chunk.size());
            if (written < 0 && errno == EAGAIN) {
                break;
            }
            if (written < 0 && errno != EINTR) {
                return std::string("cannot fill the pipe: ") + std::strerror(errno);
            }
        }
        // A write of up to PIPE_BUF bytes is all or nothing: one that does
        // not fit fails whole, so the last room is filled a byte at a time.
        while (write(write_end, "x", 1) == 1) {
        }
        return "";
    }
};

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
    Result result;
    // The pipe of the two pipe outputs; this process keeps no end of it once
    // the program has ended.
    Pipe output_pipe;
    if (output == Output::full_nonblocking_pipe || output == Output::pipe_without_reader) {
        result.problem = output_pipe.open(output);
        if (!result.problem.empty()) {
            return result;
        }
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, files.in.c_str(), O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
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
    case Output::full_nonblocking_pipe:
        posix_spawn_file_actions_adddup2(&actions, output_pipe.write_end, STDOUT_FILENO);
        break;
    case Output::pipe_without_reader: {
        posix_spawn_file_actions_adddup2(&actions, output_pipe.write_end, STDOUT_FILENO);
        // A shell or a CI runner may have set SIGPIPE to be ignored, or
        // blocked it; the program would then inherit that, and see EPIPE.
        sigset_t default_signals;
        sigemptyset(&default_signals);
        sigaddset(&default_signals, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &default_signals);
        sigset_t no_signals;
        sigemptyset(&no_signals);
        posix_spawnattr_setsigmask(&attributes, &no_signals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        break;
    }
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
        posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The program has its own copy of the write end now.
    output_pipe.close_write_end();

    if (spawn_error != 0) {
        result.problem = std::string("cannot start: ") + std::strerror(spawn_error);
    } else {
        wait_until(pid, deadline, result);
    }
    return result;
}
