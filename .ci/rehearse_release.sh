#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Rehearses a patch release in a clone of this checkout, as HACKING.md's
# release steps make one: after a first build of the source archive (in
# build/) and of the Debian packages (in build-deb/), the version in pics.h
# is bumped (build/ must then configure again, and stop on the changelog),
# a CHANGELOG.md entry with a new date is added, and both are committed.
# The two folders are then built again, with no configure step
# of their own, and every artefact must say the new version, and where it
# has a date, the new entry's: the library's file name, pics.pc, the CMake
# package, the manual page, the source archive and the pics.h in it, and the
# Debian packages, their changelogs included. The clone is removed at the
# end; the checkout is not touched.
#   .ci/rehearse_release.sh
set -Eeuo pipefail
trap 'echo "=== FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/pics-release.XXXXXX")
# shellcheck source=tests/support/finish.sh disable=SC1091 # followed by shellcheck -x, as CI runs it
source "$root/tests/support/finish.sh"
remove_work() {
  rm -rf "$work"
}
at_finish remove_work
clone=$work/pics

git clone -q "$root" "$clone"
cd "$clone"

echo "--- the first build: the source archive and the Debian packages"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build --target dist
cmake --preset deb -DBUILD_TESTING=OFF
cmake --build build-deb --target package
ls build/pics-*.tar.gz build-deb/*.deb

echo "--- the release: pics.h, CHANGELOG.md, committed"
# pics.h and CHANGELOG.md are read and written by the build's own readers.
old=$(cmake -DPICS_H=pics.h -P cmake/version.cmake)
newest=$(cmake -DCHANGELOG=CHANGELOG.md -P cmake/changelog.cmake)
newest=${newest#* }
patch=${old##*.}
new=${old%.*}.$((patch + 1))
date=$(date -u -d "$newest + 1 day" +%F)
cmake -DPICS_H=pics.h -DSET="$new" -P cmake/version.cmake
# pics.h alone first: the folder already built configures again, and stops
# on the changelog, which has no entry of the new version yet.
if stopped=$(cmake --build build 2>&1); then
  fail "the build in build/ did not configure again after pics.h said $new"
fi
tr -s ' \n' '  ' <<<"$stopped" | grep -qF "newest entry is $old, but pics.h says $new" ||
  fail "the build in build/ did not stop on the changelog after pics.h said $new: $stopped"
echo "pics.h alone says $new: the build configures again, and stops on the changelog"
cmake -DCHANGELOG=CHANGELOG.md -DADD="$new" -DDATE="$date" -P cmake/changelog.cmake
git diff --stat
git -c user.name=rehearsal -c user.email=rehearsal@example.org commit -q -am "Release $new"
echo "$old -> $new, of $date"

echo "--- built again in the same folders"
cmake --build build --target dist
cmake --build build-deb --target package

echo "--- every artefact says $new"
archive=build/pics-$new.tar.gz
[ -f "$archive" ] || fail "no $archive: $(ls build/pics-*.tar.gz)"
tar -xzOf "$archive" "pics-$new/pics.h" >"$work/archived-pics.h"
[ "$(cmake -DPICS_H="$work/archived-pics.h" -P cmake/version.cmake)" = "$new" ] ||
  fail "the pics.h in $archive is not that of $new"
[ -f "build-deb/libpics.so.$new" ] || fail "the library is not named for $new: $(ls build-deb/libpics.so.*)"

unpacked=$work/unpacked
for package in libpics1 libpics-dev pics; do
  debs=(build-deb/"${package}_${new}_"*.deb)
  [ -f "${debs[0]}" ] || fail "no build-deb/${package}_${new}_*.deb: $(ls build-deb/*.deb)"
  [ "$(dpkg-deb -f "${debs[0]}" Version)" = "$new" ] || fail "${debs[0]} is not of version $new"
  dpkg-deb -x "${debs[0]}" "$unpacked"
  gzip -dc "$unpacked/usr/share/doc/$package/changelog.gz" >"$work/$package.changelog"
done
libdir=$(dirname "$(find "$unpacked/usr/lib" -name "libpics.so.$new")")
[ -d "$libdir" ] || fail "libpics1 holds no libpics.so.$new"
[ ! -e "$libdir/libpics.so.$old" ] || fail "libpics1 still holds libpics.so.$old"
gzip -dc "$unpacked/usr/share/man/man1/pics.1.gz" >"$work/pics.1"
for package in libpics1 libpics-dev pics; do
  cmake -DVERSION="$new" -DCHANGELOG=CHANGELOG.md -DMANUAL="$work/pics.1" \
    -DPC="$libdir/pkgconfig/pics.pc" -DPACKAGE="$libdir/cmake/pics/pics-config-version.cmake" \
    -DDEBIAN_CHANGELOG="$work/$package.changelog" -P tests/packaging/install_version.cmake
done
echo "the library, pics.pc, the CMake package, the manual page, the source archive and the Debian" \
  "packages all say $new, of $date"
