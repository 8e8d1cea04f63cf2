#!/usr/bin/env bash
# The version is set once, in project(VERSION); the manual's header, the
# newest changelog entry, the package names in the README and what
# --version prints must follow it. version_mutants.sh shows that this check
# rejects another version in each of those places.
# Usage: version_test.sh VERSION SOURCE_DIRECTORY PROGRAM
set -euo pipefail

version=$1 program=$3 status=0 names=0
cd "$2"
mismatch() { echo "$1 says $2, the project $version"; status=1; }
header=$(grep -m1 '^\.TH ' doc/rfcalc.1) || header=""
[[ $header == *"\"rfcalc $version\""* ]] || mismatch doc/rfcalc.1 "'$header'"
entry=$(head -n 1 doc/changelog)
[[ $entry == "rfcalc ($version) "* ]] || mismatch doc/changelog "'$entry'"
while read -r name; do
  names=$((names + 1))
  [[ $name == *"_${version}_"* || $name == *"-${version}-"* ]] ||
    mismatch README.md "$name"
done < <(grep -oE 'rfcalc[-_][0-9][0-9.]*[0-9][-_.A-Za-z0-9]*\.(deb|tar\.gz|zip)' README.md)
# A pattern that matches nothing would check nothing.
[ "$names" -gt 0 ] || mismatch README.md "no package name"
said=$("$program" --version)
[ "${said%%$'\n'*}" = "rfcalc $version" ] || mismatch --version "'${said%%$'\n'*}'"
[ "$status" = 0 ] || exit 1
echo "passed: $((names + 3)) places name version $version: the manual," \
  "the changelog, --version and $names package names"
