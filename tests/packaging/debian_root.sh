#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# A fresh Debian 12 in a folder, made from the package mirror by mmdebstrap,
# and commands run in it. Nothing of this machine changes: mmdebstrap and
# each command run in a mount namespace and a PID namespace of their own, so
# that every mount made for them, and every process they start, ends with
# them, however they end. Runs as root.
#   debian_root.sh make <folder> [--architectures=<arch>,<arch>...] [package...]
#     a new Debian 12 (bookworm with its updates and security archives) in
#     <folder>, which must not exist: the essential packages, apt, and the
#     packages named (<package>:<arch> for another architecture's), with
#     what they depend on; and a user named `user`. The first architecture
#     is the system's own (by default, this machine's), the others are added
#     to dpkg and apt, as `dpkg --add-architecture` adds them.
#   debian_root.sh run <folder> [--bind <dir>]... [--user] -- <command...>
#     runs <command> in it, as root or, with --user, as `user` in its home,
#     with /dev, a /proc of its own, and each <dir> of this machine at the
#     same path; in a plain environment: PATH, HOME and LC_ALL=C.UTF-8.
#   debian_root.sh remove <folder>
#     deletes it, once no process runs in it and nothing is mounted in it.
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "debian_root.sh runs as root" >&2; exit 1; }
action=$1 folder=$2
shift 2

# Runs a command in new namespaces. unshare ignores SIGTERM and SIGINT;
# killed, it kills the namespace's first process (--kill-child), and so every
# process in the namespace. So this script, sent either, kills it.
in_namespaces() {
  unshare --mount --propagation private --pid --fork --kill-child -- "$@" &
  local child=$!
  # shellcheck disable=SC2064 # the child's number now
  trap "kill -KILL $child; wait $child 2>/dev/null || true; exit 143" TERM
  # shellcheck disable=SC2064 # the child's number now
  trap "kill -KILL $child; wait $child 2>/dev/null || true; exit 130" INT
  wait "$child"
}

case "$action" in
make)
  if [ -e "$folder" ]; then
    echo "$folder exists already" >&2
    exit 1
  fi
  architectures=()
  if [[ ${1:-} == --architectures=* ]]; then
    architectures=("$1")
    shift
  fi
  packages=$(IFS=,; echo "$*")
  # mmdebstrap's root mode: this is root, with no terminal to answer
  # anything. A stable release's name brings its updates and security
  # archives; the package lists go after the install, as in a fresh system.
  # shellcheck disable=SC2016 # the hook's $1 is mmdebstrap's
  in_namespaces mmdebstrap --mode=root --variant=apt --quiet "${architectures[@]}" \
    ${packages:+--include="$packages"} \
    --customize-hook='chroot "$1" useradd --create-home --shell /bin/bash user' \
    bookworm "$folder" </dev/null
  ;;
run)
  binds=()
  user=""
  while [ "$1" != -- ]; do
    case "$1" in
    --bind) binds+=("$2"); shift 2 ;;
    --user) user=--userspec=user:user; shift ;;
    *) echo "debian_root.sh run: unknown option $1" >&2; exit 1 ;;
    esac
  done
  shift
  home=/root
  [ -z "$user" ] || home=/home/user
  # shellcheck disable=SC2016 # expanded by that shell
  in_namespaces "$BASH" -c '
    set -euo pipefail
    folder=$1 user=$2 home=$3 count=$4
    shift 4
    mount --rbind /dev "$folder/dev"
    mount -t proc proc "$folder/proc"
    for dir in "${@:1:count}"; do
      mkdir -p "$folder$dir"
      mount --bind "$dir" "$folder$dir"
    done
    shift "$count"
    # As the first process of its namespace, this shell would not be ended
    # by a signal it does not handle; when it ends, so does every process
    # in the namespace.
    trap "exit 143" TERM
    trap "exit 130" INT
    chroot $user "$folder" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin \
      HOME="$home" LC_ALL=C.UTF-8 /bin/sh -c '\''cd && exec "$@"'\'' sh "$@" &
    wait $!
  ' sh "$folder" "$user" "$home" "${#binds[@]}" "${binds[@]}" "$@"
  ;;
remove)
  # A process that is still ending may still write in the folder; and a
  # folder of this machine mounted in it would be deleted with it.
  folder=$(realpath "$folder")
  for _ in $(seq 100); do
    busy=""
    for process in /proc/[0-9]*; do
      if [ "$(readlink "$process/root" 2>/dev/null)" = "$folder" ]; then
        busy=${process#/proc/}
      fi
    done
    [ -n "$busy" ] || break
    sleep 0.1
  done
  if [ -n "$busy" ]; then
    echo "process $busy still runs in $folder; it is left there" >&2
    exit 1
  fi
  while read -r target; do
    if [ "$target" = "$folder" ] || [[ $target == "$folder"/* ]]; then
      echo "$target is mounted in $folder; it is left there" >&2
      exit 1
    fi
  done < <(findmnt --list --noheadings --output TARGET)
  rm -rf --one-file-system "$folder"
  ;;
*)
  echo "debian_root.sh: make, run or remove, not $action" >&2
  exit 1
  ;;
esac
