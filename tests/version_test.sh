#!/usr/bin/env bash
# The version is set once, in project(VERSION); the manual's header, the
# newest changelog entry, the package names in the README and what
# --version prints must follow it.
# Usage: version_test.sh VERSION SOURCE_DIRECTORY PROGRAM
#        version_test.sh --mutants VERSION SOURCE_DIRECTORY PROGRAM
# The second form checks the checker: on a copy of the pages as they are it
# must pass, and on each copy that differs from them in one place only (the
# README, the manual, the changelog, --version) it must fail, naming that
# place.
set -euo pipefail

check() {
  local version=$1 program=$3 status=0 header entry names=0 name said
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
  [ "$status" = 0 ] &&
    echo "version $version in the manual, the changelog, --version and $names package names"
  return "$status"
}

if [ "$1" != --mutants ]; then
  check "$@"
  exit
fi

version=$2 source=$3 program=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the pages that the check reads; $1 is its folder.
copy() {
  mkdir -p "$1/doc"
  cp "$source/README.md" "$1/"
  cp "$source/doc/rfcalc.1" "$source/doc/changelog" "$1/doc/"
}
copy "$work/truth"
(check "$version" "$work/truth" "$program") >/dev/null ||
  { echo "FAIL: the check rejects the pages as they are"; exit 1; }
# An older version in one place: the first time the version appears in the
# file, or in what --version prints.
printf '#!/bin/sh\necho "rfcalc 0.9.0"\n' >"$work/old-rfcalc"
chmod +x "$work/old-rfcalc"
failed=0
for place in README.md doc/rfcalc.1 doc/changelog --version; do
  copy "$work/$place-mutant"
  run=$program
  if [ "$place" = --version ]; then
    run=$work/old-rfcalc
  else
    sed -i "0,/${version//./\\.}/s//0.9.0/" "$work/$place-mutant/$place"
    if cmp -s "$source/$place" "$work/$place-mutant/$place"; then
      echo "FAIL: $place names no version $version to change"
      failed=1
      continue
    fi
  fi
  said=$(check "$version" "$work/$place-mutant" "$run") && {
    echo "FAIL: an older version in $place passes the check"
    failed=1
    continue
  }
  if [[ $said != "$place says "* ]]; then
    echo "FAIL: an older version in $place, but the check says: $said"
    failed=1
    continue
  fi
  echo "an older version in $place only: rejected ($said)"
done
exit "$failed"
