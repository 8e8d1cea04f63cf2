#!/usr/bin/env bash
# Checks the version check (version_test.sh), in a process of its own: on a
# copy of the pages as they are it must pass, and on each copy that differs
# from them in one place only (the README, the manual, the changelog,
# --version) it must fail, naming that place.
# Usage: version_mutants.sh CHECKER VERSION SOURCE_DIRECTORY PROGRAM
set -euo pipefail

checker=$1 version=$2 source=$3 program=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the pages that the check reads; $1 is its folder.
copy() {
  mkdir -p "$1/doc"
  cp "$source/README.md" "$1/"
  cp "$source/doc/rfcalc.1" "$source/doc/changelog" "$1/doc/"
}
check() { bash "$checker" "$version" "$@"; }
copy "$work/truth"
check "$work/truth" "$program" >/dev/null ||
  { echo "FAIL: the check rejects the pages as they are"; exit 1; }
# An older version in one place: the first time the version appears in the
# file, or in what --version prints.
printf '#!/bin/sh\necho "rfcalc 0.9.0"\n' >"$work/old-rfcalc"
chmod +x "$work/old-rfcalc"
failed=0 rejected=0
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
  said=$(check "$work/$place-mutant" "$run") && {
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
  rejected=$((rejected + 1))
done
[ "$failed" = 0 ] || exit 1
echo "passed: $rejected places with an older version, each rejected"
