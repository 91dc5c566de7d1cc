#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Rehearses a patch release in a clone of this checkout, as HACKING.md's
# release steps make one: after a first build, with its tests, of the
# shared library, the program and the source archive (in build/), the
# version in pics.h is bumped (build/ must then configure again, and stop on
# the changelog), a CHANGELOG.md entry with a new date is added (the test
# debian.changelog must then fail, debian/changelog being of the old
# version), and the debian/changelog entry of the new version, for bookworm,
# is added with dch, as a maintainer adds it, its date then written as that
# of the CHANGELOG.md entry (dch writes the time it runs); and the three are
# committed. The folder is then built again, with no configure step of its
# own, debian.changelog must pass, and every artefact must say the new
# version, and where it has a date, the new entry's: the library's file
# name, pics.pc, the CMake package and the manual page of the build
# installed, the source archive and the pics.h in it, and debian/changelog
# as dpkg-parsechangelog reads it. The clone is removed at the end; the
# checkout is not touched.
#   .ci/rehearse_release.sh
set -Eeuo pipefail
trap 'echo "=== FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d --tmpdir pics-release.XXXXXX)
# shellcheck source=tests/support/finish.sh disable=SC1091 # followed by shellcheck -x, as CI runs it
source "$root/tests/support/finish.sh"
remove_work() {
  rm -rf "$work"
}
at_finish remove_work
clone=$work/pics
for need in dch:devscripts dpkg-parsechangelog:dpkg-dev; do
  command -v "${need%%:*}" >/dev/null ||
    fail "the rehearsal needs ${need%%:*}: install Debian's package ${need#*:}"
done

git clone -q "$root" "$clone"
cd "$clone"

echo "--- the first build: the shared library, the program, the tests and the source archive"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
cmake --build build
cmake --build build --target dist
ls build/pics-*.tar.gz build/libpics.so.*

# The test debian.changelog alone, in build/; its output goes to the file given.
debian_changelog_test() {
  ctest --test-dir build -R '^debian\.changelog$' --no-tests=error --output-on-failure >"$1" 2>&1
}

echo "--- the release: pics.h, CHANGELOG.md, debian/changelog, committed"
# pics.h and CHANGELOG.md are read and written by the build's own readers.
old=$(cmake -DPICS_H=pics.h -P cmake/version.cmake)
newest=$(cmake -DCHANGELOG=CHANGELOG.md -P cmake/changelog.cmake)
newest=${newest#* }
new=$(cmake -DPICS_H=pics.h -DNEXT_PATCH=ON -P cmake/version.cmake)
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

# With CHANGELOG.md's entry but not yet debian/changelog's, debian.changelog
# fails, naming the version.
cmake build >/dev/null
if debian_changelog_test "$work/debian.changelog-before"; then
  fail "debian.changelog passed with debian/changelog of $old and pics.h of $new"
fi
grep -qF "of version $old, not $new" "$work/debian.changelog-before" ||
  fail "debian.changelog did not fail on the version: $(cat "$work/debian.changelog-before")"
echo "with debian/changelog of $old and pics.h of $new, debian.changelog fails on the version"

# The maintainer's entry, as dch writes it, with no configuration file of
# the machine's or the user's; dch dates it with the time it runs, and the
# trailer line of the entry is then given the release's day.
DEBFULLNAME="the pics authors" DEBEMAIL=pics-maintainers@example.org \
  dch --no-conf --changelog debian/changelog --newversion "$new" --distribution bookworm \
  --force-distribution "Release $new: see CHANGELOG.md for the changes."
stamp=$(LC_ALL=C date -u -d "$date" -R)
sed -i "0,/^ -- /s/^\( -- .*>\)  .*\$/\1  $stamp/" debian/changelog
git diff --stat
git diff debian/changelog
git -c user.name=rehearsal -c user.email=rehearsal@example.org commit -q -am "Release $new"
echo "$old -> $new, of $date"

echo "--- built again in the same folder"
cmake --build build
cmake --build build --target dist
debian_changelog_test "$work/debian.changelog-after" ||
  fail "debian.changelog failed after the release: $(cat "$work/debian.changelog-after")"
cat "$work/debian.changelog-after"

echo "--- every artefact says $new"
archive=build/pics-$new.tar.gz
[ -f "$archive" ] || fail "no $archive: $(ls build/pics-*.tar.gz)"
tar -xzOf "$archive" "pics-$new/pics.h" >"$work/archived-pics.h"
[ "$(cmake -DPICS_H="$work/archived-pics.h" -P cmake/version.cmake)" = "$new" ] ||
  fail "the pics.h in $archive is not that of $new"
[ -f "build/libpics.so.$new" ] || fail "the library is not named for $new: $(ls build/libpics.so.*)"
[ "$(dpkg-parsechangelog -l debian/changelog -S Version)" = "$new" ] ||
  fail "debian/changelog's newest entry is not of $new"

installed=$work/install
cmake --install build --prefix "$installed" >/dev/null
libdir=$(dirname "$(find "$installed" -name "libpics.so.$new")")
[ -d "$libdir" ] || fail "the install holds no libpics.so.$new"
[ ! -e "$libdir/libpics.so.$old" ] || fail "the install still holds libpics.so.$old"
gzip -dc "$installed/share/man/man1/pics.1.gz" >"$work/pics.1"
cmake -DVERSION="$new" -DCHANGELOG=CHANGELOG.md -DMANUAL="$work/pics.1" \
  -DPC="$libdir/pkgconfig/pics.pc" -DPACKAGE="$libdir/cmake/pics/pics-config-version.cmake" \
  -P tests/packaging/install_version.cmake
echo "the library, pics.pc, the CMake package, the manual page, the source archive and" \
  "debian/changelog all say $new, of $date"
