#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 the pics authors
#
# Run by debian.changelog on debian/changelog, by debian.changelog_rule on
# changelogs of its own, and by the rehearsal of a release: fails, saying
# why, unless the newest entry of the Debian changelog given, as
# dpkg-parsechangelog reads it, is of the version given (pics.h's), for the
# distribution given (the Debian release the packages are built for), and
# of the day given (the date of CHANGELOG.md's newest entry), with that
# day's weekday. dpkg-parsechangelog does not check a date against the
# calendar: it reads `Mon, 30 Feb 2026` as the time of 2 March, and takes
# any weekday. So the time it gives is turned back into a day, and into a
# weekday, by date, in UTC: the day must be the one given, and the weekday
# the one that the entry's trailer line writes after its two spaces.
#   debian_changelog.sh <debian/changelog> <version> <YYYY-MM-DD> <distribution>
set -euo pipefail
export LC_ALL=C
if [ $# -ne 4 ]; then
  echo "usage: $0 <debian/changelog> <version> <YYYY-MM-DD> <distribution>" >&2
  exit 2
fi
changelog=$1 version=$2 day=$3 distribution=$4

# One field of the newest entry, or the reason dpkg-parsechangelog gives.
field() {
  dpkg-parsechangelog -l "$changelog" -S "$1" || {
    echo "FAILED: dpkg-parsechangelog cannot read the $1 of $changelog" >&2
    exit 1
  }
}
found_version=$(field Version)
found_distribution=$(field Distribution)
timestamp=$(field Timestamp)
# The newest entry's trailer: ` -- name <mail>  Sat, 26 Dec 2026 00:00:00 +0000`.
trailer=$(sed -n '/^ -- /{p;q}' "$changelog")
written=${trailer##*>  }
written_weekday=${written:0:3}

failures=()
[ "$found_version" = "$version" ] ||
  failures+=("its newest entry is of version $found_version, not $version")
[ "$found_distribution" = "$distribution" ] ||
  failures+=("its newest entry is for the distribution $found_distribution, not $distribution")
if [[ ! $timestamp =~ ^[0-9]+$ ]]; then
  # dpkg-parsechangelog only warns of a date it cannot read.
  failures+=("its newest entry's date, '$written', is no time that dpkg-parsechangelog reads")
else
  found_day=$(date -u -d "@$timestamp" +%F)
  found_weekday=$(date -u -d "@$timestamp" +%a)
  [ "$found_day" = "$day" ] ||
    failures+=("its newest entry's time, '$written', falls in UTC on the day $found_day, not $day")
  [ "$found_weekday" = "$written_weekday" ] ||
    failures+=("its newest entry's trailer writes the weekday '$written_weekday', but its time, '$written', falls in UTC on a $found_weekday")
fi
if [ ${#failures[@]} -gt 0 ]; then
  echo "FAILED: $changelog is wrong:" >&2
  printf '  %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "$changelog: $found_version for $found_distribution, of $written_weekday $day"
