#!/usr/bin/env bash
# tools/check stops at a package that cpack cannot make, with cpack's own
# message, and runs nothing after it. The package's folder is taken by a
# file in a copy of the source, so cpack cannot make it.
# Usage: check_stops_test.sh SOURCE_DIRECTORY
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/rfcalc
mkdir -p "$copy/build/deb"
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -x -C "$copy"
: >"$copy/build/deb/_CPack_Packages"
status=0
"$copy/tools/check" deb >"$work/log" 2>&1 || status=$?
if grep -q "run tools/install-deps" "$work/log"; then
  echo "SKIP: $(grep "run tools/install-deps" "$work/log")"
  exit 77
fi
failed() {
  echo "FAIL: $*"
  tail -n 30 "$work/log"
  exit 1
}
[ "$status" != 0 ] || failed "tools/check deb passed"
# cpack's own message is the last word, not a later, misleading one.
tail -n 1 "$work/log" | grep -q "CPack Error" || failed "cpack's message is not the last"
if grep -qE "^Package: rfcalc|lintian -I: nothing|=== all passed" "$work/log"; then
  failed "the step went on after cpack failed"
fi
echo "tools/check deb stopped at cpack with status $status:"
grep "CPack Error" "$work/log"
