#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Makes the Debian packages of this commit as Debian's build daemons make
# them. The source package is made from the commit's tracked files, as the
# dist target exports them, never from the work tree. Each architecture's
# binary packages are then built from it by sbuild, in unshare mode, in a
# fresh Debian 12 root that mmdebstrap makes for this run and sbuild throws
# away after the build:
# - the machine's own architecture, and i386 on an amd64 machine, natively
#   in a root of that architecture, with the tests (but under
#   DEB_BUILD_OPTIONS=nocheck);
# - any other, cross-built in a root of the machine's architecture with the
#   profiles cross and nocheck; its program, unpacked with its library, then
#   runs under qemu and must print its 297 bytes.
# lintian --pedantic --info must find no tag in each .changes.
#   tools/deb.sh <architecture>...
# The machine's own architecture's packages go into build-deb/ of this
# source tree, any other's into build-deb-<architecture>/, each with the
# source package, the .changes, the .buildinfo and sbuild's log (.build).
# sbuild's unshare mode maps the build's users to subordinate ids of the
# user who runs it: see tools/subids.sh.
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tests/support/finish.sh disable=SC1091 # followed by shellcheck -x, as CI runs it
source "$source/tests/support/finish.sh"

[ $# -gt 0 ] || fail "usage: tools/deb.sh <architecture>..., such as amd64, i386 or arm64"
machine=$(dpkg --print-architecture)
release=bookworm

# Native builds are of the machine's architecture, and of i386 on amd64.
native() { [ "$1" = "$machine" ] || [ "$machine:$1" = amd64:i386 ]; }
# qemu's name for an architecture's machine, and its multiarch triplet.
qemu_of() {
  local cpu
  cpu=$(dpkg-architecture -a"$1" -qDEB_HOST_GNU_CPU 2>/dev/null) ||
    fail "dpkg-architecture knows no architecture $1"
  # qemu names one machine otherwise than GNU.
  [ "$cpu" != powerpc64le ] || cpu=ppc64le
  echo "qemu-$cpu"
}
triplet_of() { dpkg-architecture -a"$1" -qDEB_HOST_MULTIARCH 2>/dev/null; }

# What is needed, by the Debian package that has it: all of it is looked
# for before anything is made.
needs=(sbuild:sbuild mmdebstrap:mmdebstrap newuidmap:uidmap git:git dpkg-source:dpkg-dev
  lintian:lintian)
for need in "${needs[@]}"; do
  command -v "${need%%:*}" >/dev/null || fail "this needs ${need%%:*}: install Debian's package ${need#*:}"
done
for architecture in "$@"; do
  # mmdebstrap makes a root of another architecture only with arch-test.
  if [ "$architecture" != "$machine" ] && native "$architecture" && ! command -v arch-test >/dev/null; then
    fail "this needs arch-test, to make a root for $architecture: install Debian's package arch-test"
  fi
  native "$architecture" && continue
  qemu=$(qemu_of "$architecture")
  command -v "$qemu" >/dev/null || fail "this needs $qemu: install Debian's package qemu-user"
  [ -d "/usr/$(triplet_of "$architecture")/lib" ] ||
    fail "this needs $architecture's C and C++ libraries in /usr/$(triplet_of "$architecture"), to run its program: install Debian's packages libc6-$architecture-cross and libstdc++6-$architecture-cross"
done

# sbuild's unshare mode needs subordinate ids: this script again, where it
# has them.
if [ -z "${PICS_DEB_SUBIDS:-}" ]; then
  PICS_DEB_SUBIDS=1 exec "$source/tools/subids.sh" "$0" "$@"
fi

work=$(mktemp -d --tmpdir pics-deb.XXXXXX)
remove_work() { rm -rf "$work"; }
at_finish remove_work
export LC_ALL=C.UTF-8

# The source package, of the commit's tracked files.
version=$(git -C "$source" show HEAD:debian/changelog | dpkg-parsechangelog -l- -SVersion)
cmake -DGIT="$(command -v git)" -DSOURCE="$source" -DVERSION="$version" \
  -DOUTPUT="$work/pics-$version.tar.gz" -P "$source/cmake/dist.cmake"
tar -xzf "$work/pics-$version.tar.gz" -C "$work"
(cd "$work" && dpkg-source --build "pics-$version")
dsc=$work/pics_$version.dsc

# A root of each architecture that builds, made once for every build on it:
# `native`, of Debian 12 with its updates and security archives, or `cross`,
# without the security archive. Debian 12's long-term security support has
# no builds for armel, mips64el, mipsel or s390x, and a Multi-Arch: same
# library such as libc6 must be of one version in every architecture: beside
# the build machine's libc6 of the security archive, theirs cannot be
# installed. The cross builds take the release and its updates alone.
chroot_of() {
  local tarball=$work/$release-$1-$2.tar mirrors=()
  if [ "$2" = cross ]; then
    mirrors=("deb http://deb.debian.org/debian $release main"
      "deb http://deb.debian.org/debian $release-updates main")
  fi
  if [ ! -f "$tarball" ]; then
    mmdebstrap --variant=buildd --architectures="$1" --quiet "$release" "$tarball" "${mirrors[@]}" \
      </dev/null >&2
  fi
  echo "$tarball"
}

# The program of a cross build, with its library, under qemu: the 297 bytes.
run_under_qemu() {
  local architecture=$1 out=$2 triplet qemu unpacked=$work/unpacked-$1 deb
  triplet=$(triplet_of "$architecture")
  qemu=$(qemu_of "$architecture")
  for deb in "$out/pics_${version}_$architecture.deb" "$out/libpics1_${version}_$architecture.deb"; do
    dpkg-deb -x "$deb" "$unpacked"
  done
  "$qemu" -L "/usr/$triplet" -E "LD_LIBRARY_PATH=$unpacked/usr/lib/$triplet" \
    "$unpacked/usr/bin/pics" >"$work/output-$architecture"
  cmp "$work/output-$architecture" "$source/tests/support/expected_output.txt" ||
    fail "the $architecture program, under $qemu, did not print its 297 bytes"
  echo "$architecture: usr/bin/pics, under $qemu, printed its $(wc -c <"$work/output-$architecture") bytes"
}

for architecture in "$@"; do
  out=$source/build-deb-$architecture
  [ "$architecture" != "$machine" ] || out=$source/build-deb
  rm -rf "$out"
  mkdir -p "$out"
  options=(--chroot-mode=unshare --dist="$release" --no-run-lintian --no-run-piuparts
    --no-run-autopkgtest --nolog --build-dir="$out")
  build_options=${DEB_BUILD_OPTIONS:-}
  [[ $build_options == *parallel=* ]] || build_options+=" parallel=$(nproc)"
  if [ "$architecture" = "$machine" ]; then
    chroot=$(chroot_of "$architecture" native)
    # The source package goes with the machine's own binary packages, as a
    # maintainer uploads them.
    options+=(--chroot="$chroot" --arch="$architecture" --source)
  elif native "$architecture"; then
    chroot=$(chroot_of "$architecture" native)
    options+=(--chroot="$chroot" --arch="$architecture")
  else
    chroot=$(chroot_of "$machine" cross)
    # shellcheck disable=SC2054 # the profiles are one word
    options+=(--chroot="$chroot" --build="$machine" --host="$architecture"
      --profiles=cross,nocheck)
    build_options+=" nocheck"
  fi
  echo "--- $architecture: sbuild ${options[*]} ($build_options)"
  log=$out/pics_${version}_$architecture.build
  DEB_BUILD_OPTIONS=${build_options# } sbuild "${options[@]}" "$dsc" >"$log" 2>&1 ||
    { tail -n 60 "$log"; fail "sbuild failed for $architecture; its log is $log"; }
  grep -E '^(Status|Build-Time|Install-Time|Package-Time):' "$log"

  status=0
  # Named from its folder: lintian garbles a path that is not ASCII.
  (cd "$out" && lintian --pedantic --info --fail-on error,warning,info,pedantic \
    "pics_${version}_$architecture.changes") >"$work/lintian" || status=$?
  cat "$work/lintian"
  if [ "$status" -ne 0 ] || [ -s "$work/lintian" ]; then
    fail "lintian found the above in $architecture's packages (status $status)"
  fi
  echo "$architecture: lintian --pedantic --info found nothing"
  native "$architecture" || run_under_qemu "$architecture" "$out"
done
