#!/usr/bin/env bash
# Checks the version check (version_test.sh), in a process of its own: on a
# copy of the pages as they are it must pass, and on each copy that differs
# from them in one place only it must fail, naming that place: an older
# version at each place where the README or the manual names one, in the
# changelog's newest entry and in what --version prints, and a manual dated
# a day before the changelog.
# Usage: version_mutants.sh CHECKER VERSION SOURCE_DIRECTORY PROGRAM
set -euo pipefail

checker=$1 version=$2 source=$3 program=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the pages that the check reads; $1 is its folder.
copy() {
  rm -rf "$1"
  mkdir -p "$1/doc"
  cp "$source/README.md" "$1/"
  cp "$source/doc/rfcalc.1" "$source/doc/changelog" "$1/doc/"
}
check() { bash "$checker" "$version" "$@"; }
copy "$work/truth"
check "$work/truth" "$program" >/dev/null ||
  { echo "FAIL: the check rejects the pages as they are"; exit 1; }
printf '#!/bin/sh\necho "rfcalc 0.9.0"\n' >"$work/old-rfcalc"
chmod +x "$work/old-rfcalc"
failed=0 rejected=0
# Runs the check on the copy in $work/mutant, which differs in PLACE ($1),
# and the program $2; the check must fail, and say "PLACE says".
expect_rejected() {
  local said
  said=$(check "$work/mutant" "$2") && {
    echo "FAIL: $3 passes the check"
    failed=1
    return
  }
  if [[ $said != "FAIL: $1 says "* ]]; then
    echo "FAIL: $3, but the check says: $said"
    failed=1
    return
  fi
  echo "$3: rejected ($said)"
  rejected=$((rejected + 1))
}
# The version at each of its places in the README and the manual, one
# place at a time.
for place in README.md doc/rfcalc.1; do
  count=$(grep -o "${version//./\\.}" "$source/$place" | wc -l)
  [ "$count" -gt 0 ] || { echo "FAIL: $place names no version"; failed=1; }
  for ((k = 1; k <= count; k++)); do
    copy "$work/mutant"
    V=$version K=$k perl -i -pe \
      's/\Q$ENV{V}\E/++$n == $ENV{K} ? "0.9.0" : $&/ge' "$work/mutant/$place"
    # The check names the line that holds the older version.
    line=$(grep -n 0.9.0 "$work/mutant/$place" | cut -d: -f1)
    expect_rejected "$place:$line" "$program" "an older version at place $k of $place"
  done
done
copy "$work/mutant"
sed -i "1s/${version//./\\.}/0.9.0/" "$work/mutant/doc/changelog"
expect_rejected doc/changelog "$program" "an older version in doc/changelog"
copy "$work/mutant"
expect_rejected --version "$work/old-rfcalc" "an older version from --version"
copy "$work/mutant"
date=$(awk '/^\.TH /{ print $4; exit }' "$source/doc/rfcalc.1")
sed -i "1s/ $date / $(date -u -d "$date - 1 day" +%F) /" "$work/mutant/doc/rfcalc.1"
expect_rejected doc/rfcalc.1 "$program" "a manual dated the day before"
[ "$failed" = 0 ] || exit 1
echo "passed: $rejected pages with another version or date in one place," \
  "each rejected"
