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
#
# A prefix's wineserver ends a few seconds after its last program, and a
# program that starts while it is ending fails at once with `wine client
# error:0: recvmsg: Connection reset by peer`. CTest therefore keeps one
# server running for the prefix while it runs a cross build's tests (the
# build writes the two commands into its CTestCustom.cmake):
#   wine.sh --start-server   makes the prefix, and starts its server to run until stopped
#   wine.sh --stop-server    stops it
set -eu
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")
# The temporary folder is the one mktemp makes its files in.
export WINEPREFIX="${WINEPREFIX:-$(dirname "$(mktemp -u)")/pics-wine-$(id -u)}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY

# A new prefix is made once, and whole, before any program runs in it, not by
# every test that starts at the same time.
if [ ! -f "$WINEPREFIX/.ready" ]; then
  mkdir -p "$WINEPREFIX"
  # shellcheck disable=SC2016 # expanded by the inner sh, from its arguments
  flock "$WINEPREFIX/.lock" sh -c '
    [ -f "$WINEPREFIX/.ready" ] && exit 0
    "$1" wineboot --init >/dev/null 2>&1 && "$2" -w && touch "$WINEPREFIX/.ready"
  ' sh "$wine" "$wineserver"
fi

case "${1-}" in
--start-server)
  # -p fails while another server runs for the prefix. One that has not
  # ended within 10 s is running for good, or for programs still running,
  # and is kept.
  if ! "$wineserver" -p 2>/dev/null; then
    timeout 10 "$wineserver" -w || exit 0
    "$wineserver" -p
  fi
  # Wine's own services start with the first program and live as long as the
  # server. Started here, they hold no test's output open, which CTest
  # would wait on until they end.
  "$wine" cmd /c exit </dev/null >/dev/null 2>&1
  ;;
--stop-server)
  "$wineserver" -k 2>/dev/null || true
  ;;
*)
  exec "$wine" "$@"
  ;;
esac
