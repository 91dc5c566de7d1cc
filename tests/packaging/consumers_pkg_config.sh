#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by consumers.pkg_config, and by the Debian check on the installed
# packages: builds the consumer program with a plain compiler command line
# and what pkg-config says of pics, as C++11 or C++14 (the flags say which:
# it holds code C++17 rejects), after checking that pics.pc has the version
# given and its header under the prefix given; then runs the command after
# `--`, if any. pkg-config reads the pics.pc of the folders its environment
# names: the tests name the one install in PKG_CONFIG_LIBDIR alone, so that
# no copy installed on the machine is seen.
#   consumers_pkg_config.sh <pkg-config> <prefix> <version> <output> <compiler> [flags...] [-- <run...>]
set -euo pipefail
pkg_config=$1 prefix=$2 version=$3 output=$4
shift 4
compile=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  compile+=("$1")
  shift
done
[ $# -eq 0 ] || shift
here=$(cd "$(dirname "$0")" && pwd)

# pkg-config puts a backslash before a space in a path ("\ "), and before
# some other bytes (each byte of a letter beyond ASCII), but not before all
# that the shell takes as its own, such as parentheses; so its words are
# split where read splits them, which takes each backslash off, byte by byte
# in the C locale, and are never read as shell code.
words() {
  local said LC_ALL=C
  said=$("$pkg_config" "${@:2}" pics)
  # shellcheck disable=SC2162 # read takes the backslashes off on purpose
  read -d '' -a "$1" <<<"$said" || true
}
pics_flags=() includedir=""
words pics_flags --cflags --libs
words includedir --variable=includedir
echo "pkg-config --cflags --libs pics: ${pics_flags[*]}"

test "$("$pkg_config" --modversion pics)" = "$version"
case "$includedir" in
"$prefix"/*) ;;
*) echo "pics.pc's headers are not under $prefix: $includedir" >&2; exit 1 ;;
esac

mkdir -p "$(dirname "$output")"
"${compile[@]}" "$here/consumers/consumer.cpp" "$here/consumers/legacy.cpp" -o "$output" \
  "${pics_flags[@]}"
if [ $# -gt 0 ]; then
  exec "$@"
fi
