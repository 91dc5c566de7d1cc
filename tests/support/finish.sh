# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# How the project's long scripts fail and finish, sourced by .ci/run,
# .ci/rehearse_release.sh, tests/packaging/debian.sh and tools/deb.sh, so
# that each leaves nothing running and nothing behind, however it ends
# (tests.finish checks each of the below):
#   fail MESSAGE...     says `FAILED: MESSAGE` on standard error, and exits 1;
#   at_finish FUNCTION  FUNCTION runs as the script ends (the last one given
#                       first), once every job the script started in the
#                       background has ended; if it fails, so does the
#                       script.
# A TERM or an INT ends the script with status 143 or 130, the same way.
# shellcheck shell=bash

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

pics_finishing=()
at_finish() {
  pics_finishing=("$1" "${pics_finishing[@]}")
}

# Whether the job $1 runs: the process, or a process of the group it leads.
# One that has ended but is not yet reaped (a zombie) does not: its parent
# may have ended first, and where the process that adopts it never reaps it
# (the first process of some containers and build roots), it stays so.
pics_job_runs() {
  local stat fields
  if [ ! -r /proc/self/stat ]; then
    kill -0 -- "-$1" 2>/dev/null || kill -0 "$1" 2>/dev/null
    return
  fi
  for stat in /proc/[0-9]*/stat; do
    read -r fields 2>/dev/null <"$stat" || continue
    # The process, its command's name in parentheses, then its state, its
    # parent and its group.
    read -r -a fields <<<"${fields%% *} ${fields##*) }"
    if { [ "${fields[0]}" = "$1" ] || [ "${fields[3]}" = "$1" ]; } && [ "${fields[1]}" != Z ]; then
      return 0
    fi
  done
  return 1
}

pics_finish() {
  local status=$? job function
  # A job is ended whole: as the process group it leads where it was started
  # under `set -m`, else alone.
  for job in $(jobs -p); do
    kill -TERM -- "-$job" 2>/dev/null || kill -TERM "$job" 2>/dev/null || true
  done
  for job in $(jobs -p); do
    while pics_job_runs "$job"; do
      sleep 0.1
    done
  done
  wait || true
  for function in "${pics_finishing[@]}"; do
    "$function" || status=1
  done
  exit "$status"
}
trap pics_finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
