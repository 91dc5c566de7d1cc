#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Runs every test of the coverage preset (clang's source-based coverage) and
# shows which lines of the library and the program ran. Fails unless every
# line did.
#   tests/coverage.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-coverage
cd "$root"

rm -rf "$build/profiles"
cmake --workflow --preset coverage >/dev/null
# The LLVM tools of the compiler that built it, whichever version it is.
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
tools=$(dirname "$(readlink -f "$(command -v "$compiler")")")
tool() { echo "$tools/$1"; }
"$(tool llvm-profdata)" merge -sparse -o "$build/pics.profdata" "$build"/profiles/*.profraw

sources=("$root/pics.cpp" "$root/pics_main.cpp")
objects=(-object "$build/bin/pics_test" -object "$build/bin/pics_laws_test"
  -object "$build/bin/pics_alloc_test" -object "$build/bin/pics_failing_alloc")
report=$("$(tool llvm-cov)" report "$build/bin/pics" "${objects[@]}" \
  -instr-profile="$build/pics.profdata" "${sources[@]}")
echo "$report"
missed=$(echo "$report" | awk '$1 == "TOTAL" { print $9 }')
if [ "$missed" != 0 ]; then
  "$(tool llvm-cov)" show "$build/bin/pics" "${objects[@]}" -instr-profile="$build/pics.profdata" \
    -show-line-counts-or-regions "${sources[@]}" | grep -E '^ +[0-9]+\| +0\|' || true
  echo "coverage: $missed lines of pics.cpp and pics_main.cpp never ran" >&2
  exit 1
fi
echo "coverage: every line of pics.cpp and pics_main.cpp ran"
