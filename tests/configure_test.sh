#!/usr/bin/env bash
# A configure with a compiler that has no C++17 stops with one error that
# says so, before anything is built, not with CMake's many lines about a
# target that asks for a standard the compiler lacks. The tests' own
# configure is left out: the compiler is checked before it.
#
# Usage: configure_test.sh CMAKE SOURCE_DIR CXX
#   CXX is the compiler that the configure is given: tests/fixtures/
#   no_cxx17.sh, which refuses C++17 and runs RFCALC_REAL_CXX otherwise. A
#   compiler with C++17 configures, which the check must reject.
set -euo pipefail
cmake=$1 source_dir=$2 cxx=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
"$cmake" -S "$source_dir" -B "$work/build" -DCMAKE_CXX_COMPILER="$cxx" \
  -DBUILD_TESTING=OFF \
  >"$work/log" 2>&1 || status=$?
if [ "$status" = 0 ]; then
  echo "FAIL: the configure with $cxx passed"
  exit 1
fi
errors=$(grep -c '^CMake Error' "$work/log" || true)
# CMake wraps the lines of its error.
said=$(tr -s ' \n' '  ' <"$work/log")
wanted="rfcalc needs a C++17 compiler;"
if [ "$errors" != 1 ] || [[ $said != *"$wanted"* ]]; then
  echo "FAIL: the configure with $cxx stopped with $errors errors, not one saying '$wanted':"
  cat "$work/log"
  exit 1
fi
said=${said#*"$wanted"}
echo "passed: 1 configure with a compiler without C++17 stopped with 1 error: $wanted${said%% Call Stack*}"
