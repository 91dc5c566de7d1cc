#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by consumers.readme and consumers.readme_after_run: runs the README's
# commands for installing the library and building against it with
# pkg-config, exactly as the README shows them, on this build: only the
# install prefix /opt/pics is changed (and /opt/pics/lib to the build's
# library folder), `build` is this build, app.cpp is the consumer program,
# and `c++` is this build's compiler with its flags.
#
# Given `-- <source> <settings...>` at the end, `build` is instead made
# first by the README's run command, from that source tree, with this
# build's settings (-D...) added to its first command, as the README adds
# -DBUILD_SHARED_LIBS=ON there; the build dir argument is then unused.
#   consumers_readme.sh <build dir> <app.cpp> <static|shared> <libdir> <compiler> [flags...]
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

work=$(mktemp -d --tmpdir pics-readme.XXXXXX)
prefix=$work/prefix
cleanup=("$work")
# The README's `c++ ... $(pkg-config --cflags --libs pics)` leaves
# pkg-config's words unquoted, as a user's shell does: the shell splits them
# at a space, backslash or not, and would expand a glob in them, so it takes
# them whole only where the prefix's path holds none of those. /opt/pics, for
# which the prefix stands, holds none; a TMPDIR may, and the prefix then goes
# into a folder of its own in /tmp.
case "$prefix" in
*[!A-Za-z0-9/._+,=@:-]*)
  prefix=$(mktemp -d /tmp/pics-readme-prefix.XXXXXX)
  cleanup+=("$prefix")
  ;;
esac
trap 'rm -rf "${cleanup[@]}"' EXIT
cp "$app" "$work/app.cpp"
cd "$work"
case "$libdir" in
/*) ;;
*) libdir=$prefix/$libdir ;;
esac

# The flags go before the README's own words, as a user's CXXFLAGS would.
c++() { "$compiler" "${flags[@]}" "$@"; }
# Only the install under test is seen, not a copy of pics on the machine.
export PKG_CONFIG_LIBDIR=$libdir/pkgconfig

# Runs the README's commands of block $1, with the folders of this run and
# any further change made by the function named $2. The folders go in as the
# quoted variables "$libdir" and "$prefix", never as their text, since the
# commands are evaluated: a path is then one word whatever it holds. Quoted
# once more inside a README's quotes, a variable would be split, so a folder
# there fails the run.
run() {
  local commands
  echo "--- README: $1"
  commands=$("$here/../support/readme_command.sh" "$1")
  if grep -E "[\"'][^\"' ]*/opt/pics" <<<"$commands" >&2; then
    echo "a README command quotes /opt/pics, which this run cannot stand in for" >&2
    return 1
  fi
  # shellcheck disable=SC2016 # the variables are the evaluated commands' own
  commands=$(sed -e 's|/opt/pics/lib|"$libdir"|g' -e 's|/opt/pics|"$prefix"|g' <<<"$commands")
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
test -f "$prefix/include/pics.h"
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
