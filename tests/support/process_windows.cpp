// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Runs a program for a test on Windows: CreateProcess, handed the child's
// standard streams as inherited handles on files, and a command line and an
// environment block built the way the C runtime of the child reads them.

#include "process.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The start of a name for this run's files, in `directory` or else TEMP.
// It holds this process's id and a count of its runs, so that test processes
// running side by side, and runs one after the other, never share a file.
std::string unique_prefix(const std::string& directory)
{
    static std::atomic<unsigned long> runs_so_far{0};
    std::string ret = directory;
    if (ret.empty()) {
        const char* const temp = std::getenv("TEMP");
        if (temp != nullptr && *temp != '\0') {
            ret = temp;
        } else {
            char path[MAX_PATH + 1] = {};
            const DWORD length = GetTempPathA(sizeof path, path);
            ret = length > 0 && length <= MAX_PATH ? std::string(path, length) : ".";
        }
    }
    if (ret.back() != '\\' && ret.back() != '/') {
        ret += '\\';
    }
    return ret + "pics_run_" + std::to_string(GetCurrentProcessId()) + "_" +
           std::to_string(++runs_so_far) + "_";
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

// The handles the child starts with, which this process closes once the
// child has its own.
struct StandardHandles {
    StandardHandles() = default;
    ~StandardHandles() { close(); }
    void close()
    {
        for (HANDLE* const handle : {&input, &output, &error}) {
            if (*handle != INVALID_HANDLE_VALUE) {
                CloseHandle(*handle);
                *handle = INVALID_HANDLE_VALUE;
            }
        }
    }
    StandardHandles(const StandardHandles&) = delete;
    StandardHandles& operator=(const StandardHandles&) = delete;
    StandardHandles(StandardHandles&&) = delete;
    StandardHandles& operator=(StandardHandles&&) = delete;

    HANDLE input = INVALID_HANDLE_VALUE;
    HANDLE output = INVALID_HANDLE_VALUE;
    HANDLE error = INVALID_HANDLE_VALUE;
};

// One word of a command line, quoted the way the C runtime reads it back:
// backslashes are doubled only before a quote, which is escaped.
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

std::string command_line_of(const std::vector<std::string>& command)
{
    std::string ret;
    for (const std::string& word : command) {
        ret += (ret.empty() ? "" : " ") + quoted(word);
    }
    return ret;
}

// A variable's name, which may itself start with '=' (as "=C:" does), in
// capitals: Windows takes names in any case as the same.
std::string name_of(const std::string& variable)
{
    std::string name = variable.substr(0, variable.find('=', 1));
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return name;
}

// This process's environment, less the variables that `added` sets, then
// `added`, as the block of NUL-terminated words that CreateProcess takes.
std::string environment_with(const std::vector<std::string>& added)
{
    std::string ret;
    const LPCH block = GetEnvironmentStringsA();
    if (block != nullptr) {
        for (LPCH e = block; *e != '\0'; e += std::strlen(e) + 1) {
            const std::string variable = e;
            const bool replaced = std::any_of(
                added.begin(), added.end(),
                [&](const std::string& word) { return name_of(word) == name_of(variable); });
            if (!replaced) {
                ret.append(variable.c_str(), variable.size() + 1);
            }
        }
        FreeEnvironmentStringsA(block);
    }
    for (const std::string& word : added) {
        ret.append(word.c_str(), word.size() + 1);
    }
    return ret + '\0';
}

DWORD milliseconds_of(std::chrono::milliseconds duration)
{
    // INFINITE is the largest DWORD: one less is the longest wait that ends.
    const auto longest = static_cast<long long>(INFINITE) - 1;
    return static_cast<DWORD>(std::clamp<long long>(duration.count(), 0, longest));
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
    const std::string command_words = command_line_of(command);
    const TempFiles files(unique_prefix(temp_directory));
    if (!(std::ofstream(files.in, std::ios::binary) << input)) {
        result.problem = "cannot write its input to " + files.in;
        return result;
    }

    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    const auto open = [&inherited](const std::string& path, DWORD access, DWORD disposition) {
        return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                           disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    StandardHandles handles;
    handles.input = open(files.in, GENERIC_READ, OPEN_EXISTING);
    handles.error = open(files.err, GENERIC_WRITE, CREATE_ALWAYS);
    bool opened = handles.input != INVALID_HANDLE_VALUE && handles.error != INVALID_HANDLE_VALUE;
    switch (output) {
    case Output::file:
        handles.output = open(files.out, GENERIC_WRITE, CREATE_ALWAYS);
        opened = opened && handles.output != INVALID_HANDLE_VALUE;
        break;
    case Output::unwritable: {
        HANDLE reader = INVALID_HANDLE_VALUE;
        opened = opened && CreatePipe(&reader, &handles.output, &inherited, 0) != 0;
        if (reader != INVALID_HANDLE_VALUE) {
            CloseHandle(reader);
        }
        break;
    }
    case Output::closed:
        break;
    }
    if (!opened) {
        result.problem = "cannot open the streams of " + command_words + ": error " +
                         std::to_string(GetLastError());
        return result;
    }

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = handles.input;
    startup.hStdOutput = handles.output;
    startup.hStdError = handles.error;
    std::string command_line = command_words;
    std::string environment_block = environment_with(environment);
    PROCESS_INFORMATION child = {};
    // No program name of its own: CreateProcess finds the first word as a
    // shell would, on the PATH if it has no directory.
    const bool started = CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0,
                                        environment_block.data(), nullptr, &startup, &child) != 0;
    const DWORD start_error = GetLastError();
    handles.close();
    if (!started) {
        result.problem = "cannot start " + command_words + ": error " + std::to_string(start_error);
        return result;
    }
    CloseHandle(child.hThread);

    const DWORD waited = WaitForSingleObject(child.hProcess, milliseconds_of(time_limit));
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess(child.hProcess, 1);
        WaitForSingleObject(child.hProcess, INFINITE);
        if (waited == WAIT_TIMEOUT) {
            result.timed_out = true;
            result.problem = command_words + " did not end within " +
                             std::to_string(time_limit.count()) + " ms, and was killed";
        } else {
            result.problem = "cannot wait for " + command_words + ": error " +
                             std::to_string(GetLastError()) + "; it was killed";
        }
    }
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hProcess);
    result.status = static_cast<int>(status);
    result.out = output == Output::file ? read_file(files.out) : "";
    result.err = read_file(files.err);
    return result;
}
