#!/usr/bin/env bash
# The manual's form: no line of it wider than 80 columns on an 80-column
# terminal, and nothing for mandoc's or groff's checks to say.
# Usage: manual_test.sh PATH_TO_MANUAL
set -euo pipefail
manual=$1
status=0
# Characters, not bytes, are counted: the page has a few that UTF-8 writes
# with more than one byte.
page=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$manual" 2>&1 | LC_ALL=C.UTF-8 col -bx)
lines=$(wc -l <<<"$page")
wide=$(LC_ALL=C.UTF-8 grep -nE '^.{81,}' <<<"$page" || true)
if [ -n "$wide" ]; then
  echo "FAIL: lines wider than 80 columns:"
  echo "$wide"
  status=1
fi
lint=$(mandoc -T lint -W warning "$manual" 2>&1 || true)
if [ -n "$lint" ]; then
  echo "FAIL: mandoc -T lint:"
  echo "$lint"
  status=1
fi
warnings=$(groff -man -ww -z "$manual" 2>&1 || true)
if [ -n "$warnings" ]; then
  echo "FAIL: groff -man -ww -z:"
  echo "$warnings"
  status=1
fi
[ "$status" = 0 ] || exit 1
echo "passed: $lines lines of the manual fit 80 columns;" \
  "mandoc and groff have nothing to say"
