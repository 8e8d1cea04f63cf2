#!/usr/bin/env bash
# The version is set once, in project(VERSION); the manual's header, the
# newest changelog entry and the package names in the README must follow it.
# Usage: version_test.sh VERSION SOURCE_DIRECTORY
set -euo pipefail
version=$1
cd "$2"
status=0
mismatch() { echo "$1 says $2, the project $version"; status=1; }

header=$(grep -m1 '^\.TH ' doc/rfcalc.1)
[[ $header == *"\"rfcalc $version\""* ]] || mismatch doc/rfcalc.1 "'$header'"
entry=$(head -n 1 doc/changelog)
[[ $entry == "rfcalc ($version) "* ]] || mismatch doc/changelog "'$entry'"
names=0
while read -r name; do
  names=$((names + 1))
  [[ $name == *"$version"* ]] || mismatch README.md "$name"
done < <(grep -oE 'rfcalc[-_][0-9][0-9.]*[0-9][-_.A-Za-z0-9]*\.(deb|tar\.gz|zip)' README.md)
# A pattern that matches nothing would check nothing.
[ "$names" -gt 0 ] || mismatch README.md "no package name"
[ "$status" = 0 ] && echo "version $version everywhere ($names package names)"
exit "$status"
