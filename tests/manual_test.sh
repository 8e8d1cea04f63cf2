#!/usr/bin/env bash
# The manual's form: no line of it wider than 80 columns on an 80-column
# terminal, and nothing for mandoc's or groff's checks to say.
# Usage: manual_test.sh PATH_TO_MANUAL
set -euo pipefail
manual=$1
for tool in man mandoc groff; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not found"; exit 77; }
done
status=0
wide=$(MANWIDTH=80 MAN_KEEP_FORMATTING= man -l "$manual" 2>&1 | col -bx |
  awk 'length($0) > 80 {print NR ": " length($0) ": " $0}')
if [ -n "$wide" ]; then
  echo "lines wider than 80 columns:"
  echo "$wide"
  status=1
fi
lint=$(mandoc -T lint -W warning "$manual" 2>&1 || true)
if [ -n "$lint" ]; then
  echo "mandoc -T lint:"
  echo "$lint"
  status=1
fi
warnings=$(groff -man -ww -z "$manual" 2>&1 || true)
if [ -n "$warnings" ]; then
  echo "groff -man -ww -z:"
  echo "$warnings"
  status=1
fi
[ "$status" = 0 ] && echo "the manual fits 80 columns and lints clean"
exit "$status"
