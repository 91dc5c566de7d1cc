#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Runs the README's commands for installing the library and building against
# it with pkg-config, exactly as the README shows them, on this build: only
# the install prefix /opt/pics is changed (and /opt/pics/lib to the build's
# library folder), `build` is this build, app.cpp is the consumer program,
# and `c++` is this build's compiler with its flags.
#
# Given `-- <source> <settings...>` at the end, `build` is instead made
# first by the README's run command, from that source tree, with this
# build's settings (-D...) added to its first command, as the README adds
# -DBUILD_SHARED_LIBS=ON there; the build dir argument is then unused.
#   readme.sh <build dir> <app.cpp> <static|shared> <libdir> <compiler> [flags...]
#     [-- <source> <settings...>]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 app=$2 kind=$3 libdir=$4 compiler=$5
shift 5
flags=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  flags+=("$1")
  shift
done
source=""
settings=()
if [ $# -gt 0 ]; then
  source=$2
  shift 2
  settings=("$@")
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/pics-readme.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$app" "$work/app.cpp"
cd "$work"
case "$libdir" in
/*) ;;
*) libdir=$work/prefix/$libdir ;;
esac

# The flags go before the README's own words, as a user's CXXFLAGS would.
c++() { "$compiler" "${flags[@]}" "$@"; }
# Only the install under test is seen, not a copy of pics on the machine.
export PKG_CONFIG_LIBDIR=$libdir/pkgconfig

# Runs the README's commands of block $1, with the folders of this run and
# any further change made by the function named $2.
run() {
  local commands
  echo "--- README: $1"
  commands=$("$here/../support/readme_command.sh" "$1" |
    sed -e "s|/opt/pics/lib|$libdir|g" -e "s|/opt/pics|$work/prefix|g")
  if [ $# -gt 1 ]; then
    commands=$("$2" "$commands")
  fi
  printf '%s\n' "$commands"
  eval "$commands"
}

# Of the run command, only the words of the first command, `cmake -S . -B
# build ...`, are changed: the source tree named, and the settings added at
# its end.
from_source() {
  local first=${1%% && *}
  case "$first" in
  "cmake -S . "*) ;;
  *) echo "the README's run command does not start with 'cmake -S . ': $first" >&2; return 1 ;;
  esac
  printf 'cmake -S %q %s' "$source" "${first#cmake -S . }"
  printf ' %q' "${settings[@]}"
  printf '%s\n' "${1#"$first"}"
}

if [ -n "$source" ]; then
  run run from_source
else
  ln -s "$build" "$work/build"
fi

run install
test -f "$work/prefix/include/pics.h"
run install-components
run pkg-config
if [ "$kind" = static ]; then
  ./app
fi
run run-shared
if [ "$kind" = shared ]; then
  # Linked with the README's run path, the program loads the library under
  # test, not a copy installed on the machine.
  ldd ./app | grep -F "libpics.so.1 => $libdir/libpics.so.1 "
fi
