// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// What process.cpp, which runs a program the same way everywhere, asks of
// process_posix.cpp or process_windows.cpp: the few things that differ
// between the platforms, under the same names on each.

#ifndef PICS_TESTS_SUPPORT_PROCESS_PLATFORM_H
#define PICS_TESTS_SUPPORT_PROCESS_PLATFORM_H

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "process.h"

namespace process::platform {

// The files one run reads and writes, removed when it is over.
struct TempFiles {
    explicit TempFiles(const std::string& prefix);
    ~TempFiles();
    TempFiles(const TempFiles&) = delete;
    TempFiles& operator=(const TempFiles&) = delete;
    TempFiles(TempFiles&&) = delete;
    TempFiles& operator=(TempFiles&&) = delete;

    const std::string in;
    const std::string out;
    const std::string err;
};

// The folder for a run's temp files: TMPDIR or else /tmp; on Windows TEMP or
// else the system's.
std::string temp_directory();

// The characters that may end a folder's name in a path; the first is the one
// to add where none does.
extern const std::string_view folder_separators;

unsigned long process_id();

// One word of a command as the program started with it reads it back from a
// command line: on Windows quoted for its C runtime, on POSIX as it is,
// since posix_spawn hands a program its words apart.
std::string quoted(const std::string& word);

// The words of a command, each quoted, between spaces: on Windows the command
// line CreateProcess takes; everywhere the command as messages show it.
std::string command_line_of(const std::vector<std::string>& command);

// This process's environment, each variable as NAME=value.
std::vector<std::string> inherited_environment();

// A variable's name, in a form in which the names that the platform takes as
// the same are equal.
std::string name_of(const std::string& variable);

// Starts `command` with `environment` as its whole environment, standard
// input from files.in, standard error to files.err and standard output where
// `output` says; waits for it for at most `time_limit`, then kills it and
// waits for that. The result holds all but out and err; its problem, if any,
// is one to follow the command's words and a colon.
Result start_and_wait(const std::vector<std::string>& command, const TempFiles& files,
                      Output output, const std::vector<std::string>& environment,
                      std::chrono::milliseconds time_limit);

}  // namespace process::platform

#endif  // PICS_TESTS_SUPPORT_PROCESS_PLATFORM_H
