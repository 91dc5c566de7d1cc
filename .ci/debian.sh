#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Checks the Debian packages that `cmake --workflow --preset deb` made in
# build-deb/: lintian, what they hold, and then an install, a user's builds
# against it, the program, and a purge. The install happens in a mount
# namespace of its own, over which /usr, /etc and /var are overlaid by
# folders that go when the script ends: the machine is left as it was,
# however far the checks get, and no other process sees the installed copy.
# Runs as root, as CI does.
set -Eeuo pipefail
trap 'echo "=== FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."

packages=(libpics1 libpics-dev pics)
debs=()
for package in "${packages[@]}"; do
  found=(build-deb/"$package"_*.deb)
  if [ "${#found[@]}" -ne 1 ] || [ ! -f "${found[0]}" ]; then
    echo "want one build-deb/${package}_*.deb, found: ${found[*]}" >&2
    exit 1
  fi
  debs+=("$PWD/${found[0]}")
done

now_ms() {
  local us=${EPOCHREALTIME/./}
  echo $((us / 1000))
}

# Runs one step of the checks under a heading, and says how long it took.
timed() {
  local name=$1 start
  shift
  start=$(now_ms)
  printf '\n=== %s\n' "$name"
  "$@"
  local ms=$(($(now_ms) - start))
  printf '=== %s: %d.%03d s\n' "$name" $((ms / 1000)) $((ms % 1000))
}

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Whether each path of the packages is there, and what dpkg knows of them:
# the same before the install and after the purge when nothing is left.
package_state() {
  local deb path
  for deb in "${debs[@]}"; do
    dpkg-deb -c "$deb" | awk '{ print $6 }'
  done | sed 's|^\.||; s|/$||' | sort -u | while read -r path; do
    if [ -z "$path" ]; then
      continue
    elif [ -e "$path" ] || [ -L "$path" ]; then
      echo "present $path"
    else
      echo "absent  $path"
    fi
  done
  dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${packages[@]}" 2>/dev/null || true
}

same_state() {
  package_state >"$tmp/now"
  if ! diff -u "$1" "$tmp/now"; then
    fail "$2"
  fi
}

# The checks of the installed packages, in the namespace (see the end).
inside() {
  local dir
  for dir in usr etc var; do
    mkdir "$tmp/$dir" "$tmp/$dir/upper" "$tmp/$dir/work"
    mount -t overlay overlay \
      -o "lowerdir=/$dir,upperdir=$tmp/$dir/upper,workdir=$tmp/$dir/work" "/$dir"
  done
  package_state >"$tmp/before-install"

  timed "install" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${debs[@]}"

  timed "a user's CMake project with find_package(pics)" find_package_consumer
  timed "a user's build with pkg-config" pkg_config_consumer
  timed "the program /usr/bin/pics" program
  timed "the manual page" manual
  # The tests see only the build under test, not this installed copy.
  timed "the tests of the deb build, with the packages installed" \
    ctest --test-dir build-deb --output-on-failure -j 4

  timed "purge" env DEBIAN_FRONTEND=noninteractive apt-get purge -y "${packages[@]}"
  timed "nothing of the packages left" nothing_left
}

find_package_consumer() {
  cmake -S tests/packaging/consumers/find_package -B "$tmp/find_package"
  cmake --build "$tmp/find_package"
  uses_system_library "$tmp/find_package/consumer"
  "$tmp/find_package/consumer"
}

pkg_config_consumer() {
  local flags
  flags=$(pkg-config --cflags --libs pics)
  echo "pkg-config --cflags --libs pics: $flags"
  # shellcheck disable=SC2086 # the flags are words, as pkg-config means them
  c++ tests/packaging/consumers/consumer.cpp $flags -o "$tmp/app"
  uses_system_library "$tmp/app"
  "$tmp/app"
}

# The program was linked to the installed libpics.so.1, found where the
# system finds libraries, with no run path of its own.
uses_system_library() {
  local line
  line=$(ldd "$1" | grep -F libpics) || fail "$1 is not linked to libpics"
  echo "$line"
  [[ $line == *"libpics.so.1 => /"* ]] || fail "$1 does not find libpics.so.1"
}

program() {
  uses_system_library /usr/bin/pics
  build-deb/bin/pics_program_test --gtest_filter='Program.*' /usr/bin/pics
}

manual() {
  local page
  page=$(man -w pics)
  echo "man -w pics: $page"
  [ "$page" = /usr/share/man/man1/pics.1.gz ] || fail "man does not find pics(1)"
}

nothing_left() {
  local package
  same_state "$tmp/before-install" "the purge left something of the packages"
  for package in "${packages[@]}"; do
    if dpkg -l "$package" >/dev/null 2>&1; then
      dpkg -l "$package"
      fail "dpkg still knows $package"
    fi
  done
  echo "no file of the packages is left, and dpkg knows none of them"
}

lint() {
  local status=0
  lintian -I --pedantic --fail-on error,warning "${debs[@]}" >"$tmp/lintian.txt" 2>&1 || status=$?
  cat "$tmp/lintian.txt"
  if [ "$status" -ne 0 ] || grep -E '^[EW]: ' "$tmp/lintian.txt" >/dev/null; then
    fail "lintian reports errors or warnings (status $status)"
  fi
}

contents() {
  local deb
  for deb in "${debs[@]}"; do
    echo "--- ${deb##*/}"
    dpkg-deb -c "$deb"
  done
}

if [ "${1:-}" = --inside ]; then
  tmp=$2
  inside
  exit 0
fi

[ "$(id -u)" -eq 0 ] || fail "run this as root: it mounts the overlays"
start_all=$(now_ms)

# In /tmp, outside the three folders that are overlaid.
tmp=$(mktemp -d "${TMPDIR:-/tmp}/pics-debian.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
package_state >"$tmp/before"

timed "lintian" lint
timed "contents" contents
# The namespace's mounts end with its last process, whatever it did.
timed "install, use and purge, in a private overlay of /usr, /etc and /var" \
  unshare --mount --propagation private -- "$BASH" "$PWD/.ci/debian.sh" --inside "$tmp"
timed "the machine as it was" same_state "$tmp/before" "the machine was changed"

total=$(($(now_ms) - start_all))
printf '\n=== Debian packages checked: %d.%03d s\n' $((total / 1000)) $((total % 1000))
