// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// What running a program for a test does the same way on every platform,
// written once: the run's temp files, the environment the program gets, and
// the result with its messages.

#include "process.h"
#include "process_platform.h"
#include "read_file.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The start of a name for this run's files, in the platform's temp folder.
// It holds this process's id and a count of its runs, so that test processes
// running side by side, and runs one after the other, never share a file.
std::string unique_prefix()
{
    static std::atomic<unsigned long> runs_so_far{0};
    const std::string_view separators = process::platform::folder_separators;
    std::string ret = process::platform::temp_directory();
    if (separators.find(ret.back()) == std::string_view::npos) {
        ret += separators.front();
    }
    return ret + "pics_run_" + std::to_string(process::platform::process_id()) + "_" +
           std::to_string(++runs_so_far) + "_";
}

// This process's environment, less the variables that `added` sets, then `added`.
std::vector<std::string> environment_with(const std::vector<std::string>& added)
{
    std::vector<std::string> ret;
    for (const std::string& variable : process::platform::inherited_environment()) {
        const std::string name = process::platform::name_of(variable);
        const bool replaced = std::any_of(added.begin(), added.end(), [&](const std::string& word) {
            return process::platform::name_of(word) == name;
        });
        if (!replaced) {
            ret.push_back(variable);
        }
    }
    ret.insert(ret.end(), added.begin(), added.end());
    return ret;
}

process::Result not_started(const std::string& problem)
{
    process::Result ret;
    ret.problem = problem;
    return ret;
}

}  // namespace

std::string process::platform::command_line_of(const std::vector<std::string>& command)
{
    std::string ret;
    for (const std::string& word : command) {
        if (!ret.empty()) {
            ret += ' ';
        }
        ret += quoted(word);
    }
    return ret;
}

process::platform::TempFiles::TempFiles(const std::string& prefix)
    : in(prefix + "in"), out(prefix + "out"), err(prefix + "err")
{
}

process::platform::TempFiles::~TempFiles()
{
    for (const std::string* const path : {&in, &out, &err}) {
        std::remove(path->c_str());
    }
}

process::Result process::run(const std::vector<std::string>& command, Output output,
                             const std::vector<std::string>& environment,
                             std::chrono::milliseconds time_limit)
{
    if (command.empty()) {
        return not_started("no program to run");
    }
    std::vector<std::string> words = {PICS_EMULATOR};
    words.insert(words.end(), command.begin(), command.end());
    const platform::TempFiles files(unique_prefix());
    if (!std::ofstream(files.in, std::ios::binary)) {
        return not_started("cannot make its empty input " + files.in);
    }

    Result result =
        platform::start_and_wait(words, files, output, environment_with(environment), time_limit);
    if (result.timed_out) {
        result.problem = platform::command_line_of(words) + " did not end within " +
                         std::to_string(time_limit.count()) + " ms, and was killed";
    } else if (!result.problem.empty()) {
        result.problem = platform::command_line_of(words) + ": " + result.problem;
    }
    result.out = output == Output::file ? read_file(files.out).value_or("") : "";
    result.err = read_file(files.err).value_or("");
    return result;
}
