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

sources=("$root/pics.cpp" "$root/pics_global.cpp" "$root/pics_main.cpp")
objects=(-object "$build/bin/pics_test" -object "$build/bin/pics_laws_test"
  -object "$build/bin/pics_alloc_test" -object "$build/bin/pics_failing_alloc")
report=$("$(tool llvm-cov)" report "$build/bin/pics" "${objects[@]}" \
  -instr-profile="$build/pics.profdata" "${sources[@]}")
echo "$report"
# The lines that never ran. The program's terminate handler ends the process
# with _Exit, before the instrumentation's runtime writes what ran, so its
# lines never show here: program.out_of_memory_at_start runs them, and fails
# unless they say what they must.
handler=$(awk '/void on_terminate\(\)/ { start = NR } start && /^}/ { print start "," NR; exit }' \
  "$root/pics_main.cpp")
[ -n "$handler" ] || { echo "coverage: no on_terminate in pics_main.cpp" >&2; exit 1; }
never_ran=$(for source in "${sources[@]}"; do
  "$(tool llvm-cov)" show "$build/bin/pics" "${objects[@]}" -instr-profile="$build/pics.profdata" \
    -show-line-counts-or-regions "$source" |
    awk -v source="$(basename "$source")" -v handler="$handler" '
      BEGIN { split(handler, range, ",") }
      $2 ~ /^ *0$/ && !(source == "pics_main.cpp" && $1 + 0 >= range[1] && $1 + 0 <= range[2]) {
        print source ":" $0
      }' FS='|'
done)
if [ -n "$never_ran" ]; then
  echo "$never_ran"
  echo "coverage: $(wc -l <<<"$never_ran") lines of the library and the program never ran" >&2
  exit 1
fi
echo "coverage: every line of the library and the program ran, but the terminate handler's," \
  "which program.out_of_memory_at_start runs"
