#!/bin/sh
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Runs a Windows program under wine, for the tests of a cross build: quiet,
# with no window, in the wine prefix $WINEPREFIX (by default one for this
# user in the temporary folder, made on first use and kept for every run
# after it). The DLLs a program needs beyond its own folder come from
# $WINEPATH alone.
#   wine.sh program.exe [arguments...]
set -eu
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/pics-wine-$(id -u)}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY

# A new prefix is made once, and whole, before any program runs in it, not by
# every test that starts at the same time.
if [ ! -f "$WINEPREFIX/.ready" ]; then
  mkdir -p "$WINEPREFIX"
  wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")
  flock "$WINEPREFIX/.lock" sh -c '
    [ -f "$WINEPREFIX/.ready" ] && exit 0
    "$1" wineboot --init >/dev/null 2>&1 && "$2" -w && touch "$WINEPREFIX/.ready"
  ' sh "$wine" "$wineserver"
fi
exec "$wine" "$@"
