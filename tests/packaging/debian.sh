#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Checks the Debian packages that `tools/deb.sh amd64` made into build-deb/
# and `tools/deb.sh i386` into build-deb-i386/, as a packager and a user
# would find them:
# - neither build treats a warning as an error;
# - each package's control fields, relations, shlibs, symbols, copyright,
#   changelog and files are what they must be: its version, its
#   architecture (that of the machine its library is for), its soname, its
#   library's symbols, the program's needs, the install components of a
#   build of the same sources, LICENSE;
# - the library and development packages of the two architectures, which
#   install side by side, hold the same bytes in each file they share;
# - autopkgtest runs debian/tests on each architecture's packages, in a
#   fresh Debian 12 of that architecture;
# - on a fresh Debian 12 of both architectures (debian_root.sh), each
#   package installed alone is refused unless what it needs is there; the
#   three of amd64 installed together serve the program's test and man; the
#   library and development packages of i386 install beside them, and
#   i386's program, in place of amd64's, writes its bytes; purged, they
#   leave nothing;
# - made again without their tests (DEB_BUILD_OPTIONS=nocheck), later, from
#   a clone in a folder of another name, the packages, the .dsc and the
#   source tarball are the same bytes; diffoscope shows how a .deb differs.
# Runs as root on amd64, with what tools/deb.sh needs, autopkgtest and
# diffoscope. Whatever happens, it leaves nothing behind: its temporary
# files and the Debian 12 go when it ends, once every process it started
# has ended.
#   tests/packaging/debian.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)

# shellcheck source=tests/support/finish.sh disable=SC1091 # followed by shellcheck -x, as CI runs it
source "$source/tests/support/finish.sh"
say() { printf '\n--- %s\n' "$*"; }

for need in lintian:lintian mmdebstrap:mmdebstrap dpkg-deb:dpkg dpkg-parsechangelog:dpkg-dev \
  readelf:binutils nm:binutils autopkgtest:autopkgtest diffoscope:diffoscope-minimal \
  git:git cmake:cmake ninja:ninja-build g++:g++; do
  command -v "${need%%:*}" >/dev/null || fail "this check needs ${need%%:*}: install Debian's package ${need#*:}"
done
[ "$(id -u)" -eq 0 ] || fail "this check runs as root, to make and enter a Debian 12"
[ "$(dpkg --print-architecture)" = amd64 ] || fail "this check runs on amd64, which builds i386's packages natively"

work=$(mktemp -d --tmpdir pics-debian.XXXXXX)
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

architectures=(amd64 i386)
outs=("$source/build-deb" "$source/build-deb-i386")
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -SVersion)
for k in 0 1; do
  [ -f "${outs[k]}/pics_${version}_${architectures[k]}.changes" ] ||
    fail "${outs[k]} holds no packages of $version: they are made by \`tools/deb.sh ${architectures[k]}\`"
done
# The machine a library is for, as readelf names its class and machine.
declare -A elf_machines=([amd64]="ELF64 Advanced Micro Devices X86-64" [i386]="ELF32 Intel 80386")
expect() {
  if [ "$2" != "$3" ]; then
    fail "$1 is '$2', and must be '$3'"
  fi
  echo "$1: $2"
}
# The relation to another package named in a Depends field, or nothing.
relation() { tr ',' '\n' <<<"$1" | sed 's/^ *//' | awk -v name="$2" '$1 == name'; }
# Each line's last word, an ABI node PICS_x.y, made the version of the
# first release that had the node, x.y.0. The check works it out here from
# the node's name alone, on its own: debian/libpics1.symbols, and what
# dpkg-gensymbols and dpkg-shlibdeps make of it, are what it checks.
first_release() { sed 's/PICS_\([0-9]*\.[0-9]*\)$/\1.0/'; }
# The version of the newest ABI node whose symbols a file takes from the
# library, worked out from the file itself.
minimum_version() {
  nm -D --undefined-only --with-symbol-versions "$1" | sed -n 's/.*@\(PICS_[0-9.]*\)$/\1/p' |
    first_release | sort -V | tail -n 1
}
control_file() { dpkg-deb --ctrl-tarfile "$1" | tar -xO "./$2"; }
packages=(libpics1 libpics-dev pics)
# Each install component, which its package holds.
components=(runtime development program)
# debs[<k>,<i>] is package i (packages[i]) of the architecture architectures[k].
declare -A debs=()

say "the install components, of a build of the source package's sources into Debian's folders"
mkdir "$work/sources" "$work/head"
tar -xJf "${outs[0]}/pics_$version.tar.xz" -C "$work/sources"
# Those of this commit, but git's own files, which dpkg-source leaves out:
# the same packages are made again from it below.
git -C "$source" archive --prefix="pics-$version/" HEAD | tar -x -C "$work/head"
diff -r -x .gitignore -x .gitattributes "$work/head" "$work/sources" >/dev/null ||
  fail "${outs[0]} holds the packages of another commit than HEAD: make them again with \`tools/deb.sh amd64\` and \`tools/deb.sh i386\`"
cmake -S "$work/sources/pics-$version" -B "$work/components" -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
  -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib/x86_64-linux-gnu \
  >/dev/null
cmake --build "$work/components" >/dev/null
for component in "${components[@]}"; do
  DESTDIR=$work/install/$component cmake --install "$work/components" --component "$component" >/dev/null
  echo "$component: $(cd "$work/install/$component" && find . ! -type d | sort | tr '\n' ' ')"
done

# Checks the packages of architectures[k].
check_packages() {
  local k=$1
  local i architecture=${architectures[k]} out=${outs[k]} unpacked triplet library soname
  triplet=$(dpkg-architecture -a"$architecture" -qDEB_HOST_MULTIARCH 2>/dev/null)
  for i in 0 1 2; do
    debs[$k,$i]=$out/${packages[i]}_${version}_$architecture.deb
    [ -f "${debs[$k,$i]}" ] || fail "no ${debs[$k,$i]}"
  done
  unpacked=$work/unpacked/$architecture
  mkdir -p "$unpacked"
  for i in 0 1 2; do
    dpkg-deb -x "${debs[$k,$i]}" "$unpacked"
  done

  say "$architecture: the library's machine"
  library=$(find "$unpacked/usr/lib/$triplet" -type f -name 'libpics.so.*')
  soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]$/\1/p')
  expect "libpics1's soname" "$soname" libpics.so.1
  expect "$soname's machine" \
    "$(readelf -h "$library" | sed -n 's/^ *Class: *//p') $(readelf -h "$library" | sed -n 's/^ *Machine: *//p')" \
    "${elf_machines[$architecture]}"

  say "$architecture: no warning is an error"
  # Every compile command is in sbuild's log, as debhelper has Ninja show
  # it. -Werror=<warning> is one of Debian's build flags; a plain -Werror is
  # not.
  log=$out/pics_${version}_$architecture.build
  grep -E -- ' -c [^ ]*/pics\.cpp( |$)' "$log" >/dev/null ||
    fail "$log shows no command that compiles pics.cpp, to read its flags from"
  if grep -E -- ' -c .* -Werror( |$)|-Werror( |$).* -c ' "$log"; then
    fail "the package build treats warnings as errors, and a new compiler's new warning would fail it"
  fi
  echo "no -Werror in the compile commands of $log"

  say "$architecture: control fields"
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
      # dpkg-deb leaves Source out where it is the package's own name.
      [ "$name:$package" != Source:pics ] || want=""
      expect "$package's $name" "$(dpkg-deb --field "$deb" "$name")" "$want"
    done
    echo "$package's Depends: $(dpkg-deb --field "$deb" Depends)"
    expect "$package's Pre-Depends" "$(dpkg-deb --field "$deb" Pre-Depends)" ""
  done
  expect "libpics1's Section" "$(dpkg-deb --field "${debs[$k,0]}" Section)" libs
  expect "libpics1's Multi-Arch" "$(dpkg-deb --field "${debs[$k,0]}" Multi-Arch)" same
  expect "libpics-dev's Section" "$(dpkg-deb --field "${debs[$k,1]}" Section)" libdevel
  expect "libpics-dev's Multi-Arch" "$(dpkg-deb --field "${debs[$k,1]}" Multi-Arch)" same
  expect "pics's Section" "$(dpkg-deb --field "${debs[$k,2]}" Section)" text
  expect "pics's Multi-Arch" "$(dpkg-deb --field "${debs[$k,2]}" Multi-Arch)" foreign
  # The header declares what this very library defines.
  expect "libpics-dev's Depends" "$(dpkg-deb --field "${debs[$k,1]}" Depends)" "libpics1 (= $version)"
  # A program needs a library at least as new as the newest node it takes.
  expect "pics's relation to libpics1" \
    "$(relation "$(dpkg-deb --field "${debs[$k,2]}" Depends)" libpics1)" \
    "libpics1 (>= $(minimum_version "$unpacked/usr/bin/pics"))"
  # The library and the program need the C++ runtime and the C library, each
  # at a version, as dpkg-shlibdeps finds them.
  for i in 0 2; do
    for needed in libc6 libstdc++6; do
      [[ $(relation "$(dpkg-deb --field "${debs[$k,$i]}" Depends)" "$needed") == "$needed (>= "* ]] ||
        fail "${packages[i]} does not depend on a version of $needed"
    done
  done

  say "$architecture: shlibs and symbols"
  # Any later library of the same soname serves a program built with this one.
  expect "libpics1's shlibs" "$(control_file "${debs[$k,0]}" shlibs)" "libpics 1 libpics1 (>= $version)"
  # Each ABI node of the library, and each symbol under its node, with the
  # version of the first release that had the node: worked out here from
  # the library, since dpkg-gensymbols passes a node of the symbols file
  # that the library lacks.
  {
    echo "$soname libpics1 #MINVER#"
    echo "* Build-Depends-Package: libpics-dev"
    nm -D --defined-only --with-symbol-versions "$library" | sed -n \
      -e 's/^.* A \(PICS_[0-9.]*\)$/ \1@\1 \1/p' \
      -e 's/^.* \([^ ]*\)@@\(PICS_[0-9.]*\)$/ \1@\2 \2/p' | first_release | sort
  } >"$work/symbols"
  control_file "${debs[$k,0]}" symbols >"$work/packaged-symbols"
  diff -u "$work/symbols" "$work/packaged-symbols" || fail "libpics1's symbols file is not that of $soname"
  cat "$work/symbols"
  # The nodes that debian/libpics1.symbols lists, each for its library's.
  diff -u <(sed -n 's/^ PICS_\([0-9.]*\)@.*/\1/p' "$work/symbols") \
    <(sed -n 's/^ (symver)PICS_\([0-9.]*\) .*/\1/p' "$source/debian/libpics1.symbols") ||
    fail "debian/libpics1.symbols lists other version nodes than the library's"
  for i in 1 2; do
    if dpkg-deb --ctrl-tarfile "${debs[$k,$i]}" | tar -t | grep -E '^\./(shlibs|symbols)$'; then
      fail "${packages[i]} holds no shared library, and so no shlibs or symbols file"
    fi
  done

  say "$architecture: files"
  # The component's files, but in /usr/share/doc only the package's own
  # copyright and changelog, as Debian wants them: not the licence that the
  # install puts in the doc folder of pics.
  for i in 0 1 2; do
    deb=${debs[$k,$i]} package=${packages[i]}
    (
      cd "$work/install/${components[i]}"
      find . ! -type d ! -path "./usr/share/doc/*" -printf '%p\n' | sed "s|/x86_64-linux-gnu/|/$triplet/|"
      printf '%s\n' "./usr/share/doc/$package/changelog.gz" "./usr/share/doc/$package/copyright"
    ) | sed 's|^\.||' | sort >"$work/files-expected"
    dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\.||' | sort >"$work/files"
    diff -u "$work/files-expected" "$work/files" ||
      fail "$package holds other files than the ${components[i]} component's"
    dpkg-deb --contents "$deb"
  done

  say "$architecture: copyright and changelog"
  # The licence's text, as a stand-alone License paragraph of
  # debian/copyright holds it: each line indented by a space, an empty line
  # as " .".
  {
    echo "License: MIT"
    sed -n '/^Permission/,$p' "$source/LICENSE" | sed 's/^$/./; s/^/ /'
  } >"$work/license"
  holder=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
  for i in 0 1 2; do
    package=${packages[i]}
    # The stand-alone paragraph, the one with text.
    awk 'BEGIN { RS = ""; FS = "\n" } $1 == "License: MIT" && NF > 1' \
      "$unpacked/usr/share/doc/$package/copyright" >"$work/packaged-license"
    diff -u "$work/license" "$work/packaged-license" ||
      fail "$package's copyright does not hold the licence of LICENSE"
    grep -Fx "Copyright: $holder" "$unpacked/usr/share/doc/$package/copyright" >/dev/null ||
      fail "$package's copyright does not name LICENSE's holder, $holder"
    gzip -dc "$unpacked/usr/share/doc/$package/changelog.gz" >"$work/changelog"
    expect "$package's changelog" \
      "$(dpkg-parsechangelog -l "$work/changelog" -SSource) $(dpkg-parsechangelog -l "$work/changelog" -SVersion)" \
      "pics $version"
  done
}
check_packages 0
check_packages 1

say "the files that the packages of amd64 and i386 installed side by side share"
# Multi-Arch: same lets dpkg install two architectures of a package of one
# version together, and refuse them unless each file they share is the same
# bytes in both.
files_of() { dpkg-deb --fsys-tarfile "$1" | tar -t | grep -v '/$' | sort; }
for i in 0 1; do
  comm -12 <(files_of "${debs[0,$i]}") <(files_of "${debs[1,$i]}") >"$work/shared"
  [ -s "$work/shared" ] || fail "${packages[i]} of the two architectures share no file, not even its copyright"
  while read -r file; do
    cmp "$work/unpacked/amd64/$file" "$work/unpacked/i386/$file" ||
      fail "${packages[i]}'s ${file#.} differs between amd64 and i386"
    echo "${packages[i]}: ${file#.}, the same bytes"
  done <"$work/shared"
done

# autopkgtest-virt-unshare maps the root's users to subordinate ids of
# root's, which root is given for this script alone, as tools/deb.sh gives
# them (tools/subids.sh).
for k in 0 1; do
  architecture=${architectures[k]}
  say "autopkgtest of debian/tests on the $architecture packages, in a fresh Debian 12 of $architecture"
  child mmdebstrap --variant=apt --architectures="$architecture" --quiet bookworm \
    "$work/autopkgtest-$architecture.tar" </dev/null
  status=0
  child "$source/tools/subids.sh" autopkgtest --apt-upgrade --no-built-binaries "${outs[0]}/pics_$version.dsc" \
    "${debs[$k,0]}" "${debs[$k,1]}" "${debs[$k,2]}" \
    -- unshare --arch "$architecture" --release bookworm --tarball "$work/autopkgtest-$architecture.tar" \
    >"$work/autopkgtest" 2>&1 || status=$?
  sed -n '/^consumers \|^program \|autopkgtest \[[0-9:]*\]: @@@@@@@@@@@@@@@@@@@@ summary/,$p' "$work/autopkgtest"
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$work/autopkgtest"
    fail "autopkgtest failed on the $architecture packages (status $status)"
  fi
  rm -f "$work/autopkgtest-$architecture.tar"
done

say "a fresh Debian 12 of amd64 and i386"
# cmake and the program's test, man, and what the i386 packages depend on
# of i386's, so that the Debian 12 as it is made is the state each purge
# must leave.
root_packages=(cmake man-db)
while read -r package; do
  root_packages+=("$package:i386")
done < <(for i in 0 1 2; do dpkg-deb --field "${debs[1,$i]}" Depends; done | sed 's/[,|]/\n/g' |
  awk '{ print $1 }' | grep -v '^libpics' | sort -u)
echo "with ${root_packages[*]}"
child "$here/debian_root.sh" make "$root" --architectures=amd64,i386 "${root_packages[@]}"
binds=(--bind "$source")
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
  apt purge "libpics1:$architecture"
  unchanged "the purge of libpics1:$architecture alone left something"
  for i in 1 2; do
    status=0
    apt install "${debs[$k,$i]}" >"$work/apt" 2>&1 || status=$?
    cat "$work/apt"
    [ "$status" -ne 0 ] || fail "${packages[i]}:$architecture was installed without libpics1"
    grep -E "Depends: libpics1(:$architecture)?( |$)" "$work/apt" >/dev/null ||
      fail "${packages[i]}:$architecture was refused, but not for want of libpics1"
    unchanged "the refused ${packages[i]}:$architecture left something"
    echo "${packages[i]}:$architecture alone is refused, for want of libpics1:$architecture"
  done
done

say "the three of amd64 together"
apt install "${debs[0,0]}" "${debs[0,1]}" "${debs[0,2]}"
in_root cmake -DCOMMAND=/usr/bin/pics -P "$source/tests/unit/program_prints_the_three_blocks.cmake"
expect "man -w pics" "$(in_root man -w pics)" /usr/share/man/man1/pics.1.gz

say "the library and development packages of i386 beside those of amd64"
apt install "${debs[1,0]}" "${debs[1,1]}"
for i in 0 1; do
  for architecture in "${architectures[@]}"; do
    expect "the status of ${packages[i]}:$architecture" "$(status_of "${packages[i]}:$architecture")" "ii "
  done
done

say "the program of i386, in place of amd64's, as it writes its bytes"
# Multi-Arch: foreign: one architecture of the program at a time serves
# every architecture.
apt install "${debs[1,2]}"
expect "the architecture of the installed pics" \
  "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Architecture}' pics)" i386
in_root cmake -DCOMMAND=/usr/bin/pics -P "$source/tests/unit/program_prints_the_three_blocks.cmake"

say "purge"
mapfile -t installed < <(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${binary:Package}\n' \
  "${packages[@]}")
apt purge "${installed[@]}"
unchanged "the purge left something of the packages"
echo "no file of the packages is left, and dpkg knows none of them"
"$here/debian_root.sh" remove "$root"

say "the same packages again, without their tests, later, from a clone under another name"
clone="$work/a b+c (d) [e],f=g@h é/the packages again/pics"
git clone -q "$source" "$clone"
sleep 1
(cd "$clone" && child env DEB_BUILD_OPTIONS=nocheck tools/deb.sh amd64 i386)
# The .buildinfo and .changes record the build's date and folder.
made() { (cd "$1" && find . -maxdepth 1 \( -name '*.deb' -o -name '*.dsc' -o -name '*.tar.xz' \) | sort); }
for k in 0 1; do
  out=${outs[k]} again=$clone/${outs[k]#"$source"/}
  diff <(made "$out") <(made "$again") || fail "the packages made again are not the same files"
  for file in $(made "$out"); do
    file=$out/${file#./}
    if ! cmp "$file" "$again/${file##*/}"; then
      [[ $file != *.deb ]] || LC_ALL=C.UTF-8 diffoscope --text - "$file" "$again/${file##*/}" || true
      fail "${file##*/}, made again, is not the same bytes"
    fi
    echo "the same bytes: $(sha256sum <"$file" | cut -c1-16) ${file##*/}"
  done
done
