#!/usr/bin/env bash
# The version is set once, in project(VERSION), and the date of a release
# once, in the newest entry of doc/changelog. Every place of the pages that
# names a version (a dotted x.y.z: the package and folder names of the
# README, the manual's header and examples, the changelog's newest entry)
# must name this one, --version must print it, and the manual must be dated
# as the changelog's newest entry. version_mutants.sh shows that this check
# rejects another version in each of those places, and another date.
#
# Given several source directories, it checks each with the same program,
# which it runs once, and starts no process for each directory: each line that it says is then preceded by
# the directory's name, and it fails where any directory fails.
# Usage: version_test.sh VERSION SOURCE_DIRECTORY PROGRAM [SOURCE_DIRECTORY...]
set -euo pipefail

version=$1 first=$2 program=$3
shift 3
directories=("$first" "$@")
said=$("$program" --version)
said=${said%%$'\n'*}
shown=""
[ ${#directories[@]} -gt 1 ] && shown=yes
version_pattern='(^|[^0-9.])([0-9]+\.[0-9]+\.[0-9]+)([^0-9.]|$)'

# Checks the pages of the directory $1; prints what it finds, and ends with
# status 1 where any place names another version or date.
check() {
  local directory=$1 status=0 places=0
  mismatch() { echo "FAIL: $1 says $2, the project $version"; status=1; }
  # Each dotted version that FILE names; every one must be this one. A
  # mismatch is named by its file and line.
  names_version() {
    local file=$1 found=0 number=0 line rest
    while IFS= read -r line || [ -n "$line" ]; do
      number=$((number + 1))
      rest=$line
      while [[ $rest =~ $version_pattern ]]; do
        found=$((found + 1))
        [ "${BASH_REMATCH[2]}" = "$version" ] ||
          mismatch "$file:$number" "${BASH_REMATCH[2]}"
        rest=${rest#*"${BASH_REMATCH[2]}"}
      done
    done <"$directory/$file"
    # A pattern that matches nothing would check nothing.
    [ "$found" -gt 0 ] || mismatch "$file" "no version"
    places=$((places + found))
  }
  names_version README.md
  names_version doc/rfcalc.1
  local header="" line entry=""
  while IFS= read -r line; do
    if [[ $line == ".TH "* ]]; then header=$line; break; fi
  done <"$directory/doc/rfcalc.1"
  [[ $header == *"\"rfcalc $version\""* ]] || mismatch doc/rfcalc.1 "'$header'"
  IFS= read -r entry <"$directory/doc/changelog" || true
  [[ $entry == "rfcalc ($version) "* ]] || mismatch doc/changelog "'$entry'"
  places=$((places + 1))
  [ "$said" = "rfcalc $version" ] || mismatch --version "'$said'"
  places=$((places + 1))
  # The manual's date (the third field of .TH) is the day of the changelog's
  # newest entry, as its signature line writes it.
  local released=$2 dated
  read -r _ _ _ dated _ <<<"$header"
  if [ "${dated:-}" != "$released" ]; then
    echo "FAIL: doc/rfcalc.1 says date ${dated:-none}, the changelog's newest entry $released"
    status=1
  fi
  [ "$status" = 0 ] || return 1
  echo "passed: $places places name version $version (README.md, the manual," \
    "the changelog, --version), and the manual is dated $released as the" \
    "changelog"
}

# The day of the changelog's newest entry in directory $1, as its
# signature line writes it, read by date(1) once for each way it is written.
declare -A days=()
released() {
  local line signed="" day="no date"
  while IFS= read -r line; do
    if [[ $line == " -- "* ]]; then signed=$line; break; fi
  done <"$1/doc/changelog"
  if [[ $signed =~ \ \ [A-Z][a-z]{2},\ ([0-9]{1,2}\ [A-Z][a-z]{2}\ [0-9]{4})\  ]]; then
    day=${BASH_REMATCH[1]}
    if [ -z "${days[$day]:-}" ]; then
      days[$day]=$(LC_ALL=C date -u -d "$day" +%F 2>/dev/null) ||
        days[$day]="no date"
    fi
    day=${days[$day]}
  fi
  released_day=$day
}

status=0
for directory in "${directories[@]}"; do
  released "$directory"
  if [ -n "$shown" ]; then
    result=$(check "$directory" "$released_day") || status=1
    while IFS= read -r line; do echo "$directory: $line"; done <<<"$result"
  else
    check "$directory" "$released_day" || status=1
  fi
done
exit "$status"
