#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Runs the README's commands for installing the library and building against
# it with pkg-config, exactly as the README shows them, on this build: only
# the install prefix /opt/pics is changed (and /opt/pics/lib to the build's
# library folder), `build` is this build, app.cpp is the consumer program,
# and `c++` is this build's compiler with its flags.
#   readme.sh <build dir> <app.cpp> <static|shared> <libdir> <compiler> [flags...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 app=$2 kind=$3 libdir=$4 compiler=$5
shift 5

work=$(mktemp -d "${TMPDIR:-/tmp}/pics-readme.XXXXXX")
trap 'rm -rf "$work"' EXIT
ln -s "$build" "$work/build"
cp "$app" "$work/app.cpp"
cd "$work"
case "$libdir" in
/*) ;;
*) libdir=$work/prefix/$libdir ;;
esac

# The flags go before the README's own words, as a user's CXXFLAGS would.
flags=("$@")
c++() { "$compiler" "${flags[@]}" "$@"; }
# Only the install under test is seen, not a copy of pics on the machine.
export PKG_CONFIG_LIBDIR=$libdir/pkgconfig

run() {
  echo "--- README: $1"
  commands=$("$here/../support/readme_command.sh" "$1" |
    sed -e "s|/opt/pics/lib|$libdir|g" -e "s|/opt/pics|$work/prefix|g")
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
if [ "$kind" = shared ]; then
  # Linked with the README's run path, the program loads the library under
  # test, not a copy installed on the machine.
  ldd ./app | grep -F "libpics.so.1 => $libdir/libpics.so.1 "
fi
