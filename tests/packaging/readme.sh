#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Runs the README's commands for installing the library and building against
# it with pkg-config, exactly as the README shows them, on this build: only
# the install prefix /opt/pics is changed, `build` is this build, app.cpp is
# the consumer program, and `c++` is this build's compiler with its flags.
#   readme.sh <build dir> <app.cpp> <static|shared> <compiler> [flags...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 app=$2 kind=$3 compiler=$4
shift 4

work=$(mktemp -d "${TMPDIR:-/tmp}/pics-readme.XXXXXX")
trap 'rm -rf "$work"' EXIT
ln -s "$build" "$work/build"
cp "$app" "$work/app.cpp"
cd "$work"

# The flags go before the README's own words, as a user's CXXFLAGS would.
flags=("$@")
c++() { "$compiler" "${flags[@]}" "$@"; }

run() {
  echo "--- README: $1"
  commands=$("$here/readme_command.sh" "$1" | sed "s|/opt/pics|$work/prefix|g")
  printf '%s\n' "$commands"
  eval "$commands"
}

run install
test -f "$work/prefix/include/pics.h"
run install-components
run pkg-config
if [ "$kind" = static ]; then
  ./app
fi
run run-shared
