#!/usr/bin/env bash
# Runs the session fuzzer on the seeds of CORPUS for SECONDS, its new inputs
# in a folder of the run's own, its findings (a crash, a hang of 10 s)
# written to FINDINGS, and prints libFuzzer's final figures, then how many
# inputs it ran: a fuzzer that ran none has looked at nothing.
#
# Usage: run_fuzzer.sh FUZZER SECONDS FINDINGS CORPUS
fuzzer=$1 seconds=$2 findings=$3 corpus=$4
work=$(mktemp -d) && trap 'rm -rf "$work"' EXIT && mkdir "$work/found" || exit 1
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$findings/" "$work/found" "$corpus" \
  >"$work/log" 2>&1 || status=$?
grep -v -e '^#' -e '^"' -e dictionary "$work/log" | tail -n 40
runs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\)$/\1/p' "$work/log")
if [ "$status" = 0 ] && [ -n "$runs" ]; then
  echo "passed: $runs inputs run in $seconds s, none of them crashing or hanging"
fi
exit "$status"
