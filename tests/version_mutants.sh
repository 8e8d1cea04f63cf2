#!/usr/bin/env bash
# Checks the version check (version_test.sh), in a process of its own: on a
# copy of the pages as they are it must pass, and on each copy that differs
# from them in one place only it must fail, naming that place: an older
# version at each place where the README or the manual names one, in the
# changelog's newest entry and in what --version prints, and a manual dated
# a day before the changelog.
#
# One perl run writes every copy, and one run of the check reads them all
# with the real program (which it starts once); a second run gives it a
# program that prints an older version.
# Usage: version_mutants.sh CHECKER VERSION SOURCE_DIRECTORY PROGRAM
set -euo pipefail

checker=$1 version=$2 source=$3 program=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
date=$(awk '/^\.TH /{ print $4; exit }' "$source/doc/rfcalc.1")
before=$(date -u -d "$date - 1 day" +%F)
# Writes $work/truth, a copy of the pages, and beside it one copy for each
# change, $work/NAME, with a line "NAME<TAB>PLACE<TAB>WHAT" in
# $work/mutants: the place is what the check must name ("FILE:LINE" for a
# version at a line of the page), what says what was changed.
SOURCE=$source VERSION=$version DATE=$date BEFORE=$before WORK=$work \
  perl -e '
use strict;
use warnings;
my ($source, $v, $work) = @ENV{qw(SOURCE VERSION WORK)};
my @pages = ("README.md", "doc/rfcalc.1", "doc/changelog");
my %text;
for my $page (@pages) {
  open(my $in, "<", "$source/$page") or die "$page: $!";
  local $/;
  $text{$page} = <$in>;
}
open(my $list, ">", "$work/mutants") or die $!;
sub copy {
  my ($name, %changed) = @_;
  mkdir "$work/$name" or die $!;
  mkdir "$work/$name/doc" or die $!;
  for my $page (@pages) {
    open(my $out, ">", "$work/$name/$page") or die $!;
    print $out (exists $changed{$page} ? $changed{$page} : $text{$page});
  }
}
copy("truth");
my $n = 0;
for my $page ("README.md", "doc/rfcalc.1") {
  my $count = () = $text{$page} =~ /\Q$v\E/g;
  print $list "none\t$page\tno version in $page\n" unless $count;
  for my $k (1 .. $count) {
    my $seen = 0;
    (my $changed = $text{$page}) =~ s/\Q$v\E/++$seen == $k ? "0.9.0" : $&/ge;
    my $line = 1 + (() = substr($changed, 0, index($changed, "0.9.0")) =~ /\n/g);
    $n++;
    copy("m$n", $page => $changed);
    print $list "m$n\t$page:$line\tan older version at place $k of $page\n";
  }
}
(my $log = $text{"doc/changelog"}) =~ s/\A(.*?)\Q$v\E/${1}0.9.0/;
copy("changelog", "doc/changelog" => $log);
print $list "changelog\tdoc/changelog\tan older version in doc/changelog\n";
(my $man = $text{"doc/rfcalc.1"}) =~ s/\A(.*?) \Q$ENV{DATE}\E /$1 $ENV{BEFORE} /;
copy("dated", "doc/rfcalc.1" => $man);
print $list "dated\tdoc/rfcalc.1\ta manual dated the day before\n";
'
printf '#!/bin/sh\necho "rfcalc 0.9.0"\n' >"$work/old-rfcalc"
chmod +x "$work/old-rfcalc"
failed=0 rejected=0
names=() places=() whats=()
while IFS=$'\t' read -r name place what; do
  if [ "$name" = none ]; then
    echo "FAIL: $what"
    failed=1
    continue
  fi
  names+=("$name") places+=("$place") whats+=("$what")
done <"$work/mutants"
# The real program on every copy, the truth among them; then the older
# program on the truth, which the check must reject naming --version.
said=$(bash "$checker" "$version" "$work/truth" "$program" \
  "${names[@]/#/$work/}") || true
truth=$(grep -F "$work/truth: " <<<"$said" || true)
if [[ $truth != *"$work/truth: passed: "* || $truth == *"FAIL"* ]]; then
  echo "FAIL: the check rejects the pages as they are: $truth"
  exit 1
fi
old=$(bash "$checker" "$version" "$work/truth" "$work/old-rfcalc") &&
  { echo "FAIL: an older version from --version passes the check"; failed=1; }
names+=(old) places+=(--version) whats+=("an older version from --version")
said+=$'\n'$(sed "s|^|$work/old: |" <<<"$old")
# Each copy must fail, and the first thing the check says of it names its
# place.
for i in "${!names[@]}"; do
  first=$(grep -m1 -F "$work/${names[i]}: " <<<"$said" || true)
  first=${first#"$work/${names[i]}: "}
  if [[ $first != "FAIL: ${places[i]} says "* ]]; then
    echo "FAIL: ${whats[i]}, but the check says: ${first:-nothing}"
    failed=1
    continue
  fi
  echo "${whats[i]}: rejected ($first)"
  rejected=$((rejected + 1))
done
[ "$failed" = 0 ] || exit 1
echo "passed: $rejected pages with another version or date in one place," \
  "each rejected"
