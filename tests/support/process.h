// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Runs a program the way a user does, for the tests that CTest's own test
// properties and CMake's execute_process cannot state: an output that is
// closed, or on Windows one that takes no bytes (on POSIX, execute_process
// can give /dev/full, which this runner gives too); a non-blocking pipe that
// is full; a pipe whose reader has gone, with SIGPIPE at its default whatever
// the test's parent set; and a run for each allocation that a test build of
// the program makes fail, one after another until a run succeeds. Where its output goes, its
// environment and how long it may take are the caller's. Free of any test framework, so that any
// program can link it; process.cpp holds what is the same everywhere, process_posix.cpp and
// process_windows.cpp the two ways of starting a program and waiting for it.

#ifndef PICS_TESTS_SUPPORT_PROCESS_H
#define PICS_TESTS_SUPPORT_PROCESS_H

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

namespace process {

// Where the program's standard output goes.
enum class Output {
    file,        // a file, whose bytes the result holds
    unwritable,  // a place that takes no bytes: /dev/full, or on Windows a pipe with no reader
    closed,      // nowhere: the program starts with no standard output
#ifndef _WIN32
    // A non-blocking pipe, already full when the program starts, whose reader
    // reads nothing until the program has ended: a write fails with EAGAIN.
    full_nonblocking_pipe,
    // A pipe whose read end was closed before the program started, with
    // SIGPIPE at its default action and unblocked in the program, whatever
    // this process does with it: a write raises SIGPIPE.
    pipe_without_reader,
#endif
};

// The error a program sees when it writes to Output::unwritable: a full
// device on POSIX; on Windows the pipe's ERROR_NO_DATA, its reader being gone,
// which the C runtime reports as EINVAL.
#ifdef _WIN32
inline constexpr int unwritable_error = EINVAL;
#else
inline constexpr int unwritable_error = ENOSPC;
#endif

// How a run ended, and what it wrote.
struct Result {
    // The exit status, or 128 + the signal that ended it on POSIX; -1 if the
    // program did not start.
    int status = -1;
    std::string out;  // standard output, byte for byte ("\r\n" stays "\r\n"), if to a file
    std::string err;  // standard error, byte for byte
    bool timed_out = false;
    std::string problem;  // why the program did not start or was ended; empty if neither
};

// Runs `command`, the program then its arguments, with an empty file on
// standard input and standard output where `output` says; `environment` holds words
// NAME=value added to this process's environment, each in place of a variable
// of the same name. The program is one of this build's: in a cross build it
// is started through the build's emulator, as CTest starts the tests, unless
// it starts by itself there (under wine). A program named without a
// directory is looked for where the platform looks, unless it is started
// through an emulator: on POSIX on this process's PATH; on Windows where
// CreateProcess looks, in this program's folder, the current folder and the
// system's folders, then on the PATH. The streams pass through files in
// TMPDIR (TEMP on Windows), which are gone when run returns.
//
// A program still running after `time_limit` is killed and waited for, so
// that one that hangs fails its test instead of hanging it; the result says
// timed_out, with what the program wrote until then.
Result run(const std::vector<std::string>& command, Output output,
           const std::vector<std::string>& environment, std::chrono::milliseconds time_limit);

}  // namespace process

#endif  // PICS_TESTS_SUPPORT_PROCESS_H
