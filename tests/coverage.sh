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
llvm-profdata-14 merge -sparse -o "$build/pics.profdata" "$build"/profiles/*.profraw

sources=("$root/pics.cpp" "$root/pics_main.cpp")
objects=(-object "$build/tests/pics_test" -object "$build/tests/pics_laws_test"
  -object "$build/tests/pics_alloc_test" -object "$build/bin/pics_failing_alloc")
report=$(llvm-cov-14 report "$build/bin/pics" "${objects[@]}" \
  -instr-profile="$build/pics.profdata" "${sources[@]}")
echo "$report"
missed=$(echo "$report" | awk '$1 == "TOTAL" { print $9 }')
if [ "$missed" != 0 ]; then
  llvm-cov-14 show "$build/bin/pics" "${objects[@]}" -instr-profile="$build/pics.profdata" \
    -show-line-counts-or-regions "${sources[@]}" | grep -E '^ +[0-9]+\| +0\|' || true
  echo "coverage: $missed lines of pics.cpp and pics_main.cpp never ran" >&2
  exit 1
fi
echo "coverage: every line of pics.cpp and pics_main.cpp ran"
