#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Checks the Debian packages that `cmake --workflow --preset deb` made for
# this machine's architecture, and those that `cmake --workflow --preset
# deb-i386` made for i386, as a packager and a user would find them:
# - neither build treats a warning as an error;
# - each package's control fields, relations, shlibs, symbols, copyright,
#   changelog and files are those its build says they must be: its version,
#   its architecture (that of the machine its library is for), its soname,
#   its library's symbols, the program's needs, its install components,
#   LICENSE;
# - the library and development packages of the two architectures, which
#   install side by side, hold the same bytes in each file they share;
# - lintian finds nothing, at any level;
# - on a fresh Debian 12 of both architectures (debian_root.sh), each
#   package installed alone is refused unless what it needs is there; the
#   three of this machine's architecture installed together serve the
#   program's test, man, a CMake project and a pkg-config build, both C++11,
#   and the build's own tests; the library and development packages of
#   i386 install beside them, and i386's program, in place of this
#   machine's, writes its bytes; purged, they leave nothing.
# Runs as root, with lintian, mmdebstrap and dpkg-dev. Whatever happens, it
# leaves nothing behind: its temporary files, lintian's among them, and the
# Debian 12 go when it ends, once every process it started has ended.
#   tests/packaging/debian.sh [<build folder> [<build folder of i386>]]
# The build folders are build-deb and build-deb-i386 of this source tree by
# default.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)

# shellcheck source=tests/support/finish.sh disable=SC1091 # followed by shellcheck -x, as CI runs it
source "$source/tests/support/finish.sh"
say() { printf '\n--- %s\n' "$*"; }

for tool in lintian mmdebstrap dpkg-deb dpkg-parsechangelog readelf nm; do
  command -v "$tool" >/dev/null || fail "this check needs $tool"
done
[ "$(id -u)" -eq 0 ] || fail "this check runs as root, to make and enter a Debian 12"

work=$(mktemp -d "${TMPDIR:-/tmp}/pics-debian.XXXXXX")
root=$work/root
remove_root() {
  if [ -d "$root" ]; then
    "$here/debian_root.sh" remove "$root" || return 1
  fi
  rm -rf "$work"
}
at_finish remove_root
# A child in the background, waited for, so that a signal is handled at once.
child() {
  "$@" &
  wait "$!"
}
export LC_ALL=C TMPDIR=$work

# The two builds, and the Debian architecture of each.
builds=("${1:-$source/build-deb}" "${2:-$source/build-deb-i386}")
architectures=("$(dpkg --print-architecture)" i386)
# How each is made, for a user who has not made it yet.
makes=("\`cmake --workflow --preset deb\`"
  "\`cmake --workflow --preset deb-i386\`, with g++-i686-linux-gnu, and libc6:i386, libstdc++6:i386 and libgcc-s1:i386 for its tests")
for k in 0 1; do
  if [ ! -f "${builds[k]}/CMakeCache.txt" ]; then
    fail "${builds[k]} holds no build: the ${architectures[k]} packages are made by ${makes[k]}"
  fi
  builds[k]=$(cd "${builds[k]}" && pwd)
done
# The machine a library is for, as readelf names its class and machine.
declare -A elf_machines=([amd64]="ELF64 Advanced Micro Devices X86-64" [i386]="ELF32 Intel 80386")
cached() { sed -n "s/^$1:[A-Z]*=//p" "$cache"; }
expect() {
  if [ "$2" != "$3" ]; then
    fail "$1 is '$2', and must be '$3'"
  fi
  echo "$1: $2"
}
# The relation to another package named in a Depends field, or nothing.
relation() { tr ',' '\n' <<<"$1" | sed 's/^ *//' | awk -v name="$2" '$1 == name'; }
# The version of the newest ABI node whose symbols a file takes from the
# library: x.y.0 for PICS_x.y.
minimum_version() {
  nm -D --undefined-only --with-symbol-versions "$1" | sed -n 's/.*@PICS_\([0-9.]*\)$/\1.0/p' |
    sort -V | tail -n 1
}
control_file() { dpkg-deb --ctrl-tarfile "$1" | tar -xO "./$2"; }
# Each install component as the build installs it, which its package holds.
components=(runtime development program)
# The package files, by architecture and by package: debs[<k>,<i>] is
# package i (packages[i]) of the architecture architectures[k].
declare -A debs=()
versions=()

# Checks the packages of the build builds[k], for architectures[k].
check_build() {
  local k=$1 i
  build=${builds[k]} architecture=${architectures[k]}
  cache=$build/CMakeCache.txt
  install=$work/install/$architecture

  say "what the build in $build says"
  version=$(cached CMAKE_PROJECT_VERSION)
  libdir=$(cached CMAKE_INSTALL_LIBDIR)
  prefix=$(cached CMAKE_INSTALL_PREFIX)
  versions[k]=$version
  for component in "${components[@]}"; do
    DESTDIR=$install/$component cmake --install "$build" --component "$component" >/dev/null
  done
  library=$(find "$install/runtime" -type f -name 'libpics.so.*')
  soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]$/\1/p')
  major=${soname##*.so.}
  library_package=libpics$major
  packages=("$library_package" libpics-dev pics)
  for i in 0 1 2; do
    debs[$k,$i]=$build/${packages[i]}_${version}_$architecture.deb
    [ -f "${debs[$k,$i]}" ] || fail "no ${debs[$k,$i]}"
  done
  echo "version $version, $soname in $prefix/$libdir, for $architecture: ${packages[*]}"
  [ -n "${elf_machines[$architecture]:-}" ] ||
    fail "this check knows the machines of ${!elf_machines[*]}, not $architecture's"
  expect "$soname's machine" \
    "$(readelf -h "$library" | sed -n 's/^ *Class: *//p') $(readelf -h "$library" | sed -n 's/^ *Machine: *//p')" \
    "${elf_machines[$architecture]}"

  say "no warning is an error"
  # The compile commands, as Ninja or Make has them. -Werror=<warning> is one
  # of Debian's build flags; a plain -Werror is not.
  mapfile -t rules < <(find "$build" -maxdepth 1 -name build.ninja; find "$build/CMakeFiles" -name flags.make)
  [ "${#rules[@]}" -gt 0 ] || fail "$build has no build.ninja or flags.make to read its flags from"
  if grep -E -- '-Werror( |$)' "${rules[@]}"; then
    fail "the build treats warnings as errors, and a new compiler's new warning would fail it"
  fi
  echo "no -Werror in the compile commands"

  say "control fields"
  for i in 0 1 2; do
    deb=${debs[$k,$i]} package=${packages[i]}
    for name in Package Version Architecture Source Priority; do
      want=$package
      case $name in
      Version) want=$version ;;
      Architecture) want=$architecture ;;
      Source) want=pics ;;
      Priority) want=optional ;;
      esac
      expect "$package's $name" "$(dpkg-deb --field "$deb" "$name")" "$want"
    done
    depends=$(dpkg-deb --field "$deb" Depends)
    echo "$package's Depends: $depends"
    expect "$package's Pre-Depends" "$(dpkg-deb --field "$deb" Pre-Depends)" ""
  done
  expect "$library_package's Section" "$(dpkg-deb --field "${debs[$k,0]}" Section)" libs
  expect "$library_package's Multi-Arch" "$(dpkg-deb --field "${debs[$k,0]}" Multi-Arch)" same
  expect "libpics-dev's Section" "$(dpkg-deb --field "${debs[$k,1]}" Section)" libdevel
  expect "libpics-dev's Multi-Arch" "$(dpkg-deb --field "${debs[$k,1]}" Multi-Arch)" same
  expect "pics's Section" "$(dpkg-deb --field "${debs[$k,2]}" Section)" text
  expect "pics's Multi-Arch" "$(dpkg-deb --field "${debs[$k,2]}" Multi-Arch)" foreign
  # The header declares what this very library defines.
  expect "libpics-dev's Depends" "$(dpkg-deb --field "${debs[$k,1]}" Depends)" \
    "$library_package (= $version)"
  # A program needs a library at least as new as the newest symbol it takes.
  expect "pics's relation to $library_package" \
    "$(relation "$(dpkg-deb --field "${debs[$k,2]}" Depends)" "$library_package")" \
    "$library_package (>= $(minimum_version "$install/program$prefix/bin/pics"))"
  # The library and the program need the C++ runtime and the C library, each
  # at a version, as dpkg-shlibdeps finds them.
  for i in 0 2; do
    for needed in libc6 libstdc++6; do
      [[ $(relation "$(dpkg-deb --field "${debs[$k,$i]}" Depends)" "$needed") == "$needed (>= "* ]] ||
        fail "${packages[i]} does not depend on a version of $needed"
    done
  done

  say "shlibs and symbols"
  # Any later library of the same soname serves a program built with this one.
  expect "$library_package's shlibs" "$(control_file "${debs[$k,0]}" shlibs)" \
    "libpics $major $library_package (>= $version)"
  # Each ABI node, and each symbol under its node, with the version of the
  # first release that had the node: x.y.0 for PICS_x.y.
  {
    echo "$soname $library_package #MINVER#"
    echo "* Build-Depends-Package: libpics-dev"
    nm -D --defined-only --with-symbol-versions "$library" | sed -n \
      -e 's/^.* A PICS_\([0-9.]*\)$/ PICS_\1@PICS_\1 \1.0/p' \
      -e 's/^.* \([^ ]*\)@@PICS_\([0-9.]*\)$/ \1@PICS_\2 \2.0/p' | sort
  } >"$work/symbols"
  control_file "${debs[$k,0]}" symbols >"$work/packaged-symbols"
  diff -u "$work/symbols" "$work/packaged-symbols" ||
    fail "$library_package's symbols file is not that of $soname"
  cat "$work/symbols"
  for i in 1 2; do
    if dpkg-deb --ctrl-tarfile "${debs[$k,$i]}" | tar -t | grep -E '^\./(shlibs|symbols)$'; then
      fail "${packages[i]} holds no shared library, and so no shlibs or symbols file"
    fi
  done

  say "files"
  # The component's files, but in /usr/share/doc only the package's own
  # copyright and changelog, as Debian wants them: not the licence that the
  # install puts in the doc folder of pics.
  for i in 0 1 2; do
    deb=${debs[$k,$i]} package=${packages[i]}
    (
      cd "$install/${components[i]}"
      find . ! -type d ! -path "./usr/share/doc/*" -printf '%p\n'
      printf '%s\n' "./usr/share/doc/$package/changelog.gz" "./usr/share/doc/$package/copyright"
    ) | sed 's|^\.||' | sort >"$work/files-expected"
    dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\.||' | sort >"$work/files"
    diff -u "$work/files-expected" "$work/files" ||
      fail "$package holds other files than the ${components[i]} component's"
    dpkg-deb --contents "$deb"
  done

  say "copyright and changelog"
  # The licence's text, as a stand-alone License paragraph of
  # debian/copyright holds it: each line indented by a space, an empty line
  # as " .".
  {
    echo "License: MIT"
    sed -n '/^Permission/,$p' "$source/LICENSE" | sed 's/^$/./; s/^/ /'
  } >"$work/license"
  holder=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
  for i in 0 1 2; do
    deb=${debs[$k,$i]} package=${packages[i]}
    dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/doc/$package/copyright" >"$work/copyright"
    # The stand-alone paragraph, the one with text.
    awk 'BEGIN { RS = ""; FS = "\n" } $1 == "License: MIT" && NF > 1' "$work/copyright" \
      >"$work/packaged-license"
    diff -u "$work/license" "$work/packaged-license" ||
      fail "$package's copyright does not hold the licence of LICENSE"
    grep -Fx "Copyright: $holder" "$work/copyright" >/dev/null ||
      fail "$package's copyright does not name LICENSE's holder, $holder"
    dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/doc/$package/changelog.gz" |
      gzip -dc >"$work/changelog"
    expect "$package's changelog" \
      "$(dpkg-parsechangelog -l "$work/changelog" -SSource) $(dpkg-parsechangelog -l "$work/changelog" -SVersion)" \
      "pics $version"
  done
}
check_build 0
check_build 1
# What follows reads this machine's build, and its tests run there.
build=${builds[0]} cache=${builds[0]}/CMakeCache.txt
prefix=$(cached CMAKE_INSTALL_PREFIX) version=${versions[0]}

say "the files that the packages of ${architectures[0]} and ${architectures[1]} installed side by side share"
# Multi-Arch: same lets dpkg install two architectures of a package of one
# version together, and refuse them unless each file they share is the same
# bytes in both.
expect "the version of the ${architectures[1]} packages" "${versions[1]}" "${versions[0]}"
files_of() { dpkg-deb --fsys-tarfile "$1" | tar -t | grep -v '/$' | sort; }
for i in 0 1; do
  comm -12 <(files_of "${debs[0,$i]}") <(files_of "${debs[1,$i]}") >"$work/shared"
  [ -s "$work/shared" ] || fail "${packages[i]} of the two architectures share no file, not even its copyright"
  while read -r file; do
    cmp <(dpkg-deb --fsys-tarfile "${debs[0,$i]}" | tar -xO "$file") \
      <(dpkg-deb --fsys-tarfile "${debs[1,$i]}" | tar -xO "$file") ||
      fail "${packages[i]}'s ${file#.} differs between ${architectures[0]} and ${architectures[1]}"
    echo "${packages[i]}: ${file#.}, the same bytes"
  done <"$work/shared"
done

say "lintian -I -E --pedantic"
# Every tag fails, whatever its level.
status=0
child lintian -I -E --pedantic --fail-on error,warning,info,pedantic,experimental \
  "${debs[@]}" >"$work/lintian" || status=$?
cat "$work/lintian"
if [ "$status" -ne 0 ] || [ -s "$work/lintian" ]; then
  fail "lintian found the above (status $status)"
fi
echo "lintian found nothing"

say "a fresh Debian 12 of ${architectures[*]}, with what the build's tests use"
# What the build's tests use of this machine, as the Debian packages that
# hold it here: CMake, the compiler, and each program and package that the
# build found; and man. And what the packages of the other architecture
# depend on, of theirs, so that the Debian 12 as it is made is the state
# each purge must leave.
package_of() {
  local path found
  for path in "$1" "$(realpath "$1")" "${1/#\/usr\/bin\//\/bin\/}"; do
    found=$(dpkg-query --search "$path" 2>/dev/null | sed -n '1s/: .*//p' | tr -d ,) || true
    if [ -n "$found" ]; then
      echo "${found%% *}"
      return
    fi
  done
  fail "no Debian package holds $1, which the build uses"
}
uses=$({
  command -v cmake "$(cached CMAKE_CXX_COMPILER)"
  sed -n 's/^[A-Za-z0-9_]*:FILEPATH=\(\/.*\)$/\1/p' "$cache"
  sed -n 's/^[A-Za-z0-9_]*_DIR:PATH=\(\/.*\)$/\1/p' "$cache"
} | while read -r path; do
  # Compared as text, not as a regular expression: a folder's name may hold [ ] + ( ).
  [[ $path == "$source"/* || $path == "$build"/* ]] || echo "$path"
done | sort -u)
root_packages=(man-db)
while read -r path; do
  if [ -e "$path" ]; then
    package=$(package_of "$path")
    root_packages+=("$package")
  fi
done <<<"$uses"
while read -r package; do
  root_packages+=("$package:${architectures[1]}")
done < <(for i in 0 1 2; do dpkg-deb --field "${debs[1,$i]}" Depends; done | sed 's/[,|]/\n/g' |
  awk '{ print $1 }' | grep -v '^libpics' | sort -u)
mapfile -t root_packages < <(printf '%s\n' "${root_packages[@]}" | sort -u)
echo "with ${root_packages[*]}"
child "$here/debian_root.sh" make "$root" "--architectures=${architectures[0]},${architectures[1]}" \
  "${root_packages[@]}"
binds=(--bind "$source")
for k in 0 1; do
  [[ ${builds[k]} == "$source"/* ]] || binds+=(--bind "${builds[k]}")
done
in_root() { child "$here/debian_root.sh" run "$root" "${binds[@]}" -- "$@"; }
apt() { in_root env DEBIAN_FRONTEND=noninteractive apt-get -q -y --no-install-recommends "$@"; }

# What of the packages' paths is there, and what dpkg knows of them.
state() {
  local path
  for deb in "${debs[@]}"; do
    dpkg-deb --fsys-tarfile "$deb" | tar -t
  done | sed 's|^\.||; s|/$||' | sort -u | while read -r path; do
    if [ -n "$path" ] && { [ -e "$root$path" ] || [ -L "$root$path" ]; }; then
      echo "there: $path"
    fi
  done
  dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${binary:Package} ${db:Status-Abbrev}\n' \
    "${packages[@]}" 2>/dev/null || true
}
# The status of a package of an architecture, as dpkg has it.
status_of() {
  dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null || true
}
state >"$work/fresh"
unchanged() {
  state >"$work/now"
  diff -u "$work/fresh" "$work/now" || fail "$1"
}

for k in 0 1; do
  architecture=${architectures[k]}
  say "each package of $architecture alone"
  apt install "${debs[$k,0]}"
  apt purge "${packages[0]}:$architecture"
  unchanged "the purge of $library_package:$architecture alone left something"
  for i in 1 2; do
    status=0
    apt install "${debs[$k,$i]}" >"$work/apt" 2>&1 || status=$?
    cat "$work/apt"
    [ "$status" -ne 0 ] || fail "${packages[i]}:$architecture was installed without $library_package"
    grep -E "Depends: $library_package(:$architecture)?( |$)" "$work/apt" >/dev/null ||
      fail "${packages[i]}:$architecture was refused, but not for want of $library_package"
    unchanged "the refused ${packages[i]}:$architecture left something"
    echo "${packages[i]}:$architecture alone is refused, for want of $library_package:$architecture"
  done
done

say "the three of ${architectures[0]} together"
apt install "${debs[0,0]}" "${debs[0,1]}" "${debs[0,2]}"

say "the program /usr/bin/pics, as it writes its bytes"
in_root cmake -DCOMMAND=/usr/bin/pics -P "$source/tests/unit/program_prints_the_three_blocks.cmake"
in_root "$build/bin/pics_program_test" --gtest_filter='Program.*' /usr/bin/pics
expect "man -w pics" "$(in_root man -w pics)" /usr/share/man/man1/pics.1.gz

say "a CMake project with find_package(pics 1.0), as C++11"
in_root cmake -S "$here/consumers/find_package" -B /root/find_package -G Ninja \
  -DCMAKE_CXX_STANDARD=11 -DPICS_EXPECTED_TYPE=SHARED_LIBRARY
in_root cmake --build /root/find_package
in_root /root/find_package/consumer

say "a build with pkg-config, as C++11"
# The system's folders are left out, as pkg-config leaves them out.
expect "pkg-config --cflags --libs pics" "$(in_root pkg-config --cflags --libs pics | sed "s/ *$//")" -lpics
in_root bash "$here/consumers_pkg_config.sh" pkg-config "$prefix" "$version" \
  /root/pkg_config/consumer "$(cached CMAKE_CXX_COMPILER)" -std=c++11 -- /root/pkg_config/consumer

say "the build's tests, with the packages installed"
in_root env ${PICS_STRICT_SKIPS:+PICS_STRICT_SKIPS="$PICS_STRICT_SKIPS"} ctest --test-dir "$build" --output-on-failure --no-tests=error -j 4

say "the library and development packages of ${architectures[1]} beside those of ${architectures[0]}"
apt install "${debs[1,0]}" "${debs[1,1]}"
for i in 0 1; do
  for architecture in "${architectures[@]}"; do
    expect "the status of ${packages[i]}:$architecture" "$(status_of "${packages[i]}:$architecture")" "ii "
  done
done

say "the program of ${architectures[1]}, in place of ${architectures[0]}'s, as it writes its bytes"
# Multi-Arch: foreign: one architecture of the program at a time serves
# every architecture.
apt install "${debs[1,2]}"
expect "the architecture of the installed pics" \
  "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Architecture}' pics)" "${architectures[1]}"
in_root cmake -DCOMMAND=/usr/bin/pics -P "$source/tests/unit/program_prints_the_three_blocks.cmake"
in_root "$build/bin/pics_program_test" --gtest_filter='Program.*' /usr/bin/pics

say "purge"
mapfile -t installed < <(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${binary:Package}\n' \
  "${packages[@]}")
apt purge "${installed[@]}"
unchanged "the purge left something of the packages"
echo "no file of the packages is left, and dpkg knows none of them"
