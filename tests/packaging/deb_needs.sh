#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by deb.needs: tools/deb.sh, missing one of the commands it needs, stops
# at once and names the Debian package that has it. For each, a copy of it
# runs on a PATH where every other command it looks for is there (each one a
# stand-in that fails if it is run) and that one is not, and must fail, name
# the package, and make no folder of packages.
#   deb_needs.sh <source tree> <work folder>
set -euo pipefail
source=$1 work=$2
rm -rf "$work"
mkdir -p "$work"

# Each row: the command missing, the package that must be named, and the
# architecture asked for.
rows=(
  "sbuild sbuild amd64"
  "mmdebstrap mmdebstrap amd64"
  "newuidmap uidmap amd64"
  "git git amd64"
  "dpkg-source dpkg-dev amd64"
  "lintian lintian amd64"
  "arch-test arch-test i386"
  "qemu-aarch64 qemu-user arm64"
)
# The script runs from a tree of its own, where a folder of packages it made
# would show.
tree=$work/tree
mkdir -p "$tree/tools" "$tree/tests/support"
cp "$source/tools/deb.sh" "$source/tools/subids.sh" "$tree/tools/"
cp "$source/tests/support/finish.sh" "$tree/tests/support/"

# Only an amd64 machine builds i386's natively, in a root that arch-test
# lets mmdebstrap make.
if [ "$(dpkg --print-architecture)" != amd64 ]; then
  unset 'rows[6]'
fi
# What the script runs before it looks, from this machine.
real=(dirname dpkg dpkg-architecture)
failures=()
for row in "${rows[@]}"; do
  read -r missing package architecture <<<"$row"
  bin=$work/$missing/bin
  mkdir -p "$bin"
  for row_again in "${rows[@]}"; do
    read -r command _ _ <<<"$row_again"
    if [ "$command" != "$missing" ]; then
      printf '#!/bin/sh\necho "%s was run" >&2\nexit 99\n' "$command" >"$bin/$command"
      chmod +x "$bin/$command"
    fi
  done
  for command in "${real[@]}"; do
    ln -s "$(command -v "$command")" "$bin/$command"
  done
  status=0
  out=$(cd "$work" && PATH=$bin "$BASH" "$tree/tools/deb.sh" "$architecture" 2>&1) || status=$?
  said="install Debian's package $package"
  made=$(find "$tree" -maxdepth 1 -name 'build-deb*' | head -n 1)
  if [ "$status" -eq 0 ] || [[ $out != *"$said"* ]] || [ -n "$made" ]; then
    failures+=("without $missing, for $architecture: status $status, ${made:+it made $made, }and it said: $out")
  else
    echo "without $missing, for $architecture: refused, saying: $out"
  fi
done
if [ "${#failures[@]}" -gt 0 ]; then
  printf 'tools/deb.sh did not stop at once naming the missing package:\n' >&2
  printf '  %s\n' "${failures[@]}" >&2
  exit 1
fi
