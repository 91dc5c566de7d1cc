#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Runs a command that maps users of a namespace to subordinate ids of the
# user who runs it (subuid(5), subgid(5)), as sbuild's and autopkgtest's
# unshare modes do. Where root runs it and has none, root is given 65536 of
# each, from 100000, in a mount namespace of the command's own: the
# machine's /etc/subuid and /etc/subgid are left as they were.
#   tools/subids.sh <command...>
set -euo pipefail
if [ "$(id -u)" -ne 0 ] || { grep -q '^root:' /etc/subuid && grep -q '^root:' /etc/subgid; } 2>/dev/null; then
  exec "$@"
fi
ids=$(mktemp)
echo "root:100000:65536" >"$ids"
# The file stays in the namespace's mounts once its name is gone.
# shellcheck disable=SC2016 # expanded by that shell
exec unshare --mount --propagation private -- bash -c '
  set -e
  mount --bind "$0" /etc/subuid
  mount --bind "$0" /etc/subgid
  rm -f "$0"
  exec "$@"' "$ids" "$@"
