#!/bin/sh
# Builds the consumer with a plain compiler command line from what pkg-config
# says about an installed copy of pics, then runs it.
#   pkg_config.sh <c++ compiler> <install prefix> <pkgconfig dir> <work dir> [extra flags]
set -eu
compiler=$1 prefix=$2 pc_dir=$3 work=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
export PKG_CONFIG_PATH="$pc_dir"
# shellcheck disable=SC2046
"$compiler" -std=c++17 "$@" "$here/consumer.cpp" -o "$work/consumer" \
  $(pkg-config --cflags --libs pics) -Wl,-rpath,"$(pkg-config --variable=libdir pics)"
test "$(pkg-config --modversion pics)" = 1.0.0
case "$(pkg-config --variable=includedir pics)" in
"$prefix"/*) ;;
*) echo "pics.pc points outside $prefix" >&2; exit 1 ;;
esac
"$work/consumer"
