#!/usr/bin/env bash
# Runs the check given and says how it ended, on a last line of its own:
# "exit status N". CTest then requires both what the check says and that
# status (a test's PASS_REGULAR_EXPRESSION alone sets the status aside).
# Standard error joins standard output, so that the lines keep their order.
# Where the check fails, its own FAIL lines come first, before the whole of
# what it said (a diff, a terminal's screen, a session), so that the reason
# is the first thing a person reads.
#
# Usage: with_status.sh COMMAND [ARGUMENT...]
exec 2>&1
said=$(mktemp -d)
trap 'rm -rf "$said"' EXIT
status=0
"$@" >"$said/out" 2>&1 || status=$?
if [ "$status" != 0 ] && grep -aq '^FAIL' "$said/out"; then
  grep -a '^FAIL' "$said/out"
  echo "--- all that the check said:"
fi
cat "$said/out"
echo "exit status $status"
exit "$status"
