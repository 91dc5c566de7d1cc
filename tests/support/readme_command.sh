#!/bin/sh
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Prints the commands of the README block marked <!-- command: NAME -->, so
# that tests and CI run them exactly as the README shows them.
#   readme_command.sh NAME [README.md]
set -eu
readme=${2:-$(dirname "$0")/../../README.md}
awk -v marker="<!-- command: $1 -->" '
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
' "$readme" || { echo "README has no command block $1, or it is empty" >&2; exit 1; }
