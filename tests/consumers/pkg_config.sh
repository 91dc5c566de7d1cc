#!/bin/sh
# Builds the consumer with a plain compiler command line from what pkg-config
# says about an installed copy of pics, then runs it.
#   pkg_config.sh <pkgconfig dir> <output> <compiler> [flags...] -- [emulator...]
set -eu
export PKG_CONFIG_PATH="$1"
output=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$(dirname "$output")"

# The compiler and its flags, then the emulator that runs what it builds.
compile=""
for word in "$@"; do
  shift
  [ "$word" = -- ] && break
  compile="$compile '$(printf '%s' "$word" | sed "s/'/'\\\\''/g")'"
done

# pkg-config quotes for the shell (a space in a path comes out as "\ "), so
# its words are read by the shell, not split at every space.
eval "$compile -std=c++17 \"\$here/consumer.cpp\" -o \"\$output\" \
  $(pkg-config --cflags --libs pics) -Wl,-rpath,\"\$(pkg-config --variable=libdir pics)\""

test "$(pkg-config --modversion pics)" = 1.0.0
prefix=$(cd "$PKG_CONFIG_PATH/../.." && pwd)
case "$(pkg-config --variable=includedir pics)" in
"$prefix"/*) ;;
*) echo "pics.pc points outside $prefix" >&2; exit 1 ;;
esac
timeout 10 "$@" "$output"
