#!/bin/sh
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Prints the commands of the block marked <!-- command: NAME --> in README.md
# or, for a maintainer's command, HACKING.md, so that tests and CI run them
# exactly as they are shown. Given files, it looks in those alone.
#   readme_command.sh NAME [FILE...]
set -eu
name=$1
shift
top=$(dirname "$0")/../..
[ $# -gt 0 ] || set -- "$top/README.md" "$top/HACKING.md"
for file in "$@"; do
  if awk -v marker="<!-- command: $name -->" '
    { line = $0; sub(/^[ \t]+/, "", line) }
    line == marker { found = 1; next }
    found && line ~ /^```/ {
      if (inside) exit
      inside = 1
      match($0, /^ */)
      indent = RLENGTH
      next
    }
    inside { print substr($0, indent + 1); printed = 1 }
    END { if (!printed) exit 1 }
  ' "$file"; then
    exit 0
  fi
done
echo "no command block $name, or it is empty, in $*" >&2
exit 1
