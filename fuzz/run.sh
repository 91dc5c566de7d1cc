#!/usr/bin/env bash
# Builds the fuzz target with clang and libFuzzer and runs it for a bounded
# time, starting from the seed corpus. New inputs go to the build folder.
#   fuzz/run.sh [seconds] [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$(realpath -m "${2:-$root/build-fuzz}")

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPICS_FUZZ=ON -DPICS_TESTS=OFF >/dev/null
cmake --build "$build" --target pics_fuzz
mkdir -p "$build/corpus"
"$build/fuzz/pics_fuzz" -max_total_time="$seconds" -max_len=1024 -print_final_stats=1 \
  "$build/corpus" "$root/fuzz/corpus"
