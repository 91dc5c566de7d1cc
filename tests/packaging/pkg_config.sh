#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Builds the consumer with a plain compiler command line from what pkg-config
# says about an installed copy of pics, then runs it (through the emulator,
# if one is given).
#   pkg_config.sh <pkgconfig dir> <output> <compiler> [flags...] -- [emulator...]
set -euo pipefail
export PKG_CONFIG_PATH=$1
output=$2
shift 2
compile=()
while [ "$1" != -- ]; do
  compile+=("$1")
  shift
done
shift
here=$(cd "$(dirname "$0")" && pwd)

# pkg-config quotes for the shell (a space in a path comes out as "\ "), so
# its words are read back by the shell, not split at every space.
eval "pics_flags=($(pkg-config --cflags --libs pics))"
eval "libdir=$(pkg-config --variable=libdir pics)"
eval "includedir=$(pkg-config --variable=includedir pics)"

mkdir -p "$(dirname "$output")"
"${compile[@]}" -std=c++17 "$here/consumer.cpp" -o "$output" "${pics_flags[@]}" \
  -Wl,-rpath,"$libdir"

test "$(pkg-config --modversion pics)" = 1.0.0
prefix=$(cd "$PKG_CONFIG_PATH/../.." && pwd)
case "$includedir" in
"$prefix"/*) ;;
*) echo "pics.pc points outside $prefix: $includedir" >&2; exit 1 ;;
esac
timeout 10 "$@" "$output"
