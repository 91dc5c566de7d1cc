// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Runs the fuzz target on each file named on the command line, and on every
// file in each directory named, so that it builds and runs without libFuzzer:
// with g++, under gdb or valgrind, and as a test over the seed corpus. Fails
// if a file cannot be read, or the target rejects one (an input over its
// budget, on which no law runs).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "read_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool replay(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = read_file(path.string());
    if (!bytes) {
        std::fprintf(stderr, "cannot read %s\n", path.string().c_str());
        return false;
    }
    if (LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                               bytes->size()) != 0) {
        std::fprintf(stderr, "%s is rejected: it is over the budget, and no law runs on it\n",
                     path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::size_t count = 0;
    bool ok = true;
    for (int k = 1; k < argc; ++k) {
        const std::filesystem::path path(argv[k]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                ok = replay(entry.path()) && ok;
                ++count;
            }
        } else {
            ok = replay(path) && ok;
            ++count;
        }
    }
    std::printf("replayed %zu inputs\n", count);
    return ok && count > 0 ? 0 : 1;
}
