#!/usr/bin/env bash
# The version is set once, in project(VERSION), and the date of a release
# once, in the newest entry of doc/changelog. Every place of the pages that
# names a version (a dotted x.y.z: the package and folder names of the
# README, the manual's header and examples, the changelog's newest entry)
# must name this one, --version must print it, and the manual must be dated
# as the changelog's newest entry. version_mutants.sh shows that this check
# rejects another version in each of those places, and another date.
# Usage: version_test.sh VERSION SOURCE_DIRECTORY PROGRAM
set -euo pipefail

version=$1 program=$3 status=0 places=0
cd "$2"
mismatch() { echo "FAIL: $1 says $2, the project $version"; status=1; }
# Each dotted version that FILE names; every one must be this one. A
# mismatch is named by its file and line.
names_version() {
  local file=$1 found=0 line name
  while IFS=: read -r line name; do
    found=$((found + 1))
    [ "$name" = "$version" ] || mismatch "$file:$line" "$name"
  done < <(grep -noE '(^|[^0-9.])[0-9]+\.[0-9]+\.[0-9]+([^0-9.]|$)' "$file" |
             sed -E 's/^([0-9]+):[^0-9]*([0-9]+\.[0-9]+\.[0-9]+).*/\1:\2/')
  # A pattern that matches nothing would check nothing.
  [ "$found" -gt 0 ] || mismatch "$file" "no version"
  places=$((places + found))
}
names_version README.md
names_version doc/rfcalc.1
header=$(grep -m1 '^\.TH ' doc/rfcalc.1) || header=""
[[ $header == *"\"rfcalc $version\""* ]] || mismatch doc/rfcalc.1 "'$header'"
entry=$(head -n 1 doc/changelog)
[[ $entry == "rfcalc ($version) "* ]] || mismatch doc/changelog "'$entry'"
places=$((places + 1))
said=$("$program" --version)
[ "${said%%$'\n'*}" = "rfcalc $version" ] || mismatch --version "'${said%%$'\n'*}'"
places=$((places + 1))
# The manual's date (the third field of .TH) is the day of the changelog's
# newest entry, as its signature line writes it.
signed=$(grep -m1 '^ -- ' doc/changelog) || signed=""
day=$(sed -E 's/.*  [A-Z][a-z]{2}, ([0-9]{1,2} [A-Z][a-z]{2} [0-9]{4}) .*/\1/' <<<"$signed")
released=$(LC_ALL=C date -u -d "$day" +%F 2>/dev/null) || released="no date"
dated=$(awk '{ print $4 }' <<<"$header")
if [ "$dated" != "$released" ]; then
  echo "FAIL: doc/rfcalc.1 says date $dated, the changelog's newest entry $released"
  status=1
fi
[ "$status" = 0 ] || exit 1
echo "passed: $places places name version $version (README.md, the manual," \
  "the changelog, --version), and the manual is dated $released as the" \
  "changelog"
