#!/usr/bin/env bash
# Runs the check given and says how it ended, on a last line of its own:
# "exit status N". CTest then requires both what the check says and that
# status (a test's PASS_REGULAR_EXPRESSION alone sets the status aside).
# Standard error joins standard output, so that the lines keep their order.
#
# Usage: with_status.sh COMMAND [ARGUMENT...]
exec 2>&1
status=0
"$@" || status=$?
echo "exit status $status"
exit "$status"
