// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Runs a program for a test on Windows: CreateProcess, handed the child's
// standard streams as inherited handles on files, and a command line and an
// environment block built the way the C runtime of the child reads them.

#include "process_platform.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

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

// The variables as the block of NUL-terminated words that CreateProcess takes.
std::string block_of(const std::vector<std::string>& environment)
{
    std::string ret;
    for (const std::string& variable : environment) {
        ret.append(variable.c_str(), variable.size() + 1);
    }
    return ret + '\0';
}

DWORD milliseconds_of(std::chrono::milliseconds duration)
{
    // INFINITE is the largest DWORD: one less is the longest wait that ends.
    const auto longest = static_cast<long long>(INFINITE) - 1;
    return static_cast<DWORD>(std::clamp<long long>(duration.count(), 0, longest));
}

std::string last_error() { return "error " + std::to_string(GetLastError()); }

}  // namespace

const std::string_view process::platform::folder_separators = "\\/";

// Backslashes are doubled only before a quote, which is escaped.
std::string process::platform::quoted(const std::string& word)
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

std::string process::platform::temp_directory()
{
    const char* const temp = std::getenv("TEMP");
    if (temp != nullptr && *temp != '\0') {
        return temp;
    }
    char path[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathA(sizeof path, path);
    return length > 0 && length <= MAX_PATH ? std::string(path, length) : ".";
}

unsigned long process::platform::process_id() { return GetCurrentProcessId(); }

std::vector<std::string> process::platform::inherited_environment()
{
    std::vector<std::string> ret;
    const LPCH block = GetEnvironmentStringsA();
    if (block != nullptr) {
        for (LPCH e = block; *e != '\0'; e += std::strlen(e) + 1) {
            ret.emplace_back(e);
        }
        FreeEnvironmentStringsA(block);
    }
    return ret;
}

// A name may itself start with '=' (as "=C:" does), and is taken in
// capitals: Windows takes names in any case as the same.
std::string process::platform::name_of(const std::string& variable)
{
    std::string name = variable.substr(0, variable.find('=', 1));
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return name;
}

process::Result process::platform::start_and_wait(const std::vector<std::string>& command,
                                                  const TempFiles& files, Output output,
                                                  const std::vector<std::string>& environment,
                                                  std::chrono::milliseconds time_limit)
{
    Result result;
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
        result.problem = "cannot open its standard streams: " + last_error();
        return result;
    }

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = handles.input;
    startup.hStdOutput = handles.output;
    startup.hStdError = handles.error;
    std::string command_line = command_line_of(command);
    std::string environment_block = block_of(environment);
    PROCESS_INFORMATION child = {};
    // No program name of its own: CreateProcess takes the first word as the
    // program, and one without a directory it looks for in this program's
    // folder, the current folder and the system's folders, then on the PATH.
    const bool started = CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0,
                                        environment_block.data(), nullptr, &startup, &child) != 0;
    const std::string start_error = last_error();
    handles.close();
    if (!started) {
        result.problem = "cannot start: " + start_error;
        return result;
    }
    CloseHandle(child.hThread);

    const DWORD waited = WaitForSingleObject(child.hProcess, milliseconds_of(time_limit));
    if (waited != WAIT_OBJECT_0) {
        result.timed_out = waited == WAIT_TIMEOUT;
        if (!result.timed_out) {
            result.problem = "cannot wait for it: " + last_error() + "; it was killed";
        }
        TerminateProcess(child.hProcess, 1);
        WaitForSingleObject(child.hProcess, INFINITE);
    }
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hProcess);
    result.status = static_cast<int>(status);
    return result;
}
