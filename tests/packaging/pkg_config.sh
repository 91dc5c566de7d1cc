#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Builds the consumer with a plain compiler command line from what pkg-config
# says of the installed pics.pc, and of no other (PKG_CONFIG_LIBDIR, not
# PKG_CONFIG_PATH, so that no copy installed on the machine is seen), then
# runs the command after `--`.
#   pkg_config.sh <pkg-config> <prefix> <pkgconfig dir> <version> <output> <compiler> [flags...]
#     -- <run...>
set -euo pipefail
pkg_config=$1 prefix=$2
export PKG_CONFIG_LIBDIR=$3
unset PKG_CONFIG_PATH
version=$4 output=$5
shift 5
compile=()
while [ "$1" != -- ]; do
  compile+=("$1")
  shift
done
shift
here=$(cd "$(dirname "$0")" && pwd)

# pkg-config puts a backslash before a space in a path ("\ "), and before
# some other bytes (each byte of a letter beyond ASCII), but not before all
# that the shell takes as its own, such as parentheses; so its words are
# split where read splits them, which takes each backslash off, byte by byte
# in the C locale, and are never read as shell code.
words() {
  local said LC_ALL=C
  said=$("$pkg_config" "${@:2}" pics)
  read -d '' -a "$1" <<<"$said" || true
}
words pics_flags --cflags --libs
words libdir --variable=libdir
words includedir --variable=includedir

test "$("$pkg_config" --modversion pics)" = "$version"
case "$includedir" in
"$prefix"/*) ;;
*) echo "pics.pc's headers are not under $prefix: $includedir" >&2; exit 1 ;;
esac

mkdir -p "$(dirname "$output")"
"${compile[@]}" "$here/consumers/consumer.cpp" "$here/consumers/legacy.cpp" -o "$output" \
  "${pics_flags[@]}" -Xlinker -rpath -Xlinker "$libdir"
exec "$@"
