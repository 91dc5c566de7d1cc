#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Builds the fuzz target (the fuzz preset: clang and libFuzzer) and runs it
# for a bounded time, starting from the seed corpus. New inputs go to
# build-fuzz/corpus.
#   fuzz/run.sh [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$root/build-fuzz
cd "$root"

cmake --workflow --preset fuzz >/dev/null
mkdir -p "$build/corpus"
"$build/bin/pics_fuzz" -max_total_time="$seconds" -max_len=1024 -print_final_stats=1 \
  "$build/corpus" "$root/fuzz/corpus"
