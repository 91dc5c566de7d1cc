#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by tests.finish: finish.sh, sourced by a script, makes the script end
# as it says. Each row is a script that sources it, and the status and the
# output the script must end with. Every job such a script starts writes its
# process id into a file, a job's own children too, and no process of those
# may be left running when the script has ended, nor when its cleanups run.
#   check_finish.sh <finish.sh> <work folder>
set -euo pipefail
finish=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$2
rm -rf "$work"
mkdir -p "$work"

# What each row's script may call: `jobs_started`, which starts a job alone,
# and one under `set -m`, as the leader of its own process group, with a
# child of its own, then waits until each has written its process id; and
# the cleanups `first` and `second`, each of which says its name and whether
# a job runs, and `failing`, which says its name and fails.
# The jobs write nothing to the script's output, which is read until every
# process that holds it has ended.
# Whether a process runs: one that has ended, but that its new parent has
# not yet reaped (a zombie), does not. The scripts have it too.
running() {
  [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}
declare -f running >"$work/common.sh"
cat >>"$work/common.sh" <<'EOF'
jobs_started() {
  sleep 300 >/dev/null 2>&1 &
  echo "$!" >>pids
  set -m
  bash -c 'sleep 300 & echo "$!" >>pids; wait' >/dev/null 2>&1 &
  echo "$!" >>pids
  set +m
  until [ "$(wc -l <pids)" -eq 3 ]; do
    sleep 0.05
  done
}
cleanup() {
  local pid
  while read -r pid; do
    if running "$pid"; then
      echo "$1: $pid still runs"
    fi
  done <pids
  echo "$1"
}
first() { cleanup first; }
second() { cleanup second; }
failing() { echo failing; return 1; }
EOF

# Each row: its name, the script's body, its status, and its output (its
# standard output and error, each line ended by a space).
names=() bodies=() statuses=() outputs=()
row() {
  names+=("$1") bodies+=("$2") statuses+=("$3") outputs+=("$4")
}
row "ended by TERM" 'at_finish first; jobs_started; kill -TERM $$; sleep 300' \
  143 "first "
row "ended by INT" 'at_finish first; jobs_started; kill -INT $$; sleep 300' \
  130 "first "
row "cleanups, the last given first" \
  'at_finish first; at_finish second; jobs_started' \
  0 "second first "
row "a cleanup that fails, and the one given before it" \
  'at_finish first; at_finish failing; jobs_started' 1 "failing first "
row "its own status, kept" 'at_finish first; exit 3' 3 "first "
row "fail" 'at_finish first; jobs_started; fail a message' \
  1 "FAILED: a message first "

wrong=""
for i in "${!names[@]}"; do
  folder=$work/$i
  mkdir -p "$folder"
  : >"$folder/pids"
  cat >"$folder/script.sh" <<'EOF'
set -euo pipefail
cd "$1"
source "$2"
source "$3"
EOF
  echo "${bodies[i]}" >>"$folder/script.sh"
  status=0
  # With INT and TERM as a script gets them from a terminal, though this
  # one may have been started with them ignored (in the background of a
  # shell without job control, INT is), which no trap can then change.
  output=$(env --default-signal=INT,TERM bash "$folder/script.sh" "$folder" "$work/common.sh" "$finish" 2>&1) || status=$?
  output=$(printf '%s\n' "$output" | sed '/^$/d' | tr '\n' ' ')
  if [ "$status" -ne "${statuses[i]}" ] || [ "$output" != "${outputs[i]}" ]; then
    wrong+=$'\n'"  ${names[i]}: status $status, not ${statuses[i]}; output '$output', not '${outputs[i]}'"
  fi
  while read -r pid; do
    if running "$pid"; then
      wrong+=$'\n'"  ${names[i]}: process $pid, which the script started, runs after it ended"
      kill -KILL "$pid" 2>/dev/null || true
    fi
  done <"$folder/pids"
done
if [ -n "$wrong" ]; then
  echo "finish.sh did not end a script as it says:$wrong" >&2
  exit 1
fi
echo "finish.sh ended each of the ${#names[@]} scripts as it says"
