#!/usr/bin/env bash
# Runs the built program, through its emulator when it is cross-built (qemu,
# wine), and checks what it prints, byte for byte. Every build runs these, so
# each is checked on the platform it is for.
#
# Usage: piped_program_test.sh CHECK WHAT RULES [EMULATOR...] PROGRAM
#   CHECK and WHAT are one of:
#     session NAME       tests/sessions/NAME.in typed, NAME.out expected;
#     session-crlf NAME  the same, typed with CR LF line ends, as a file saved
#                        by a Windows editor;
#     arguments VERSION  the answers to the command-line arguments;
#     failed-streams -   a full output, a closed output, a closed input;
#     clearing -         (Windows) "cls" started for a console only.
#   RULES says where this platform's output may differ (a comma-separated
#   list; "-" for none): crlf, windows-help. They are chosen in
#   tests/CMakeLists.txt.
# The program runs under the locale RFCALC_TEST_LOCALE when it is set, which
# must be installed (the configure leaves the test out where it is not),
# unless RFCALC_TEST_LOCALE_MISSING=1 says it is meant to be missing.
set -euo pipefail

check=$1 what=$2 rules=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

has_rule() { [[ ",$rules," == *",$1,"* ]]; }

# The program with its emulator, under the locale to test.
program=("$@")
if [ -n "${RFCALC_TEST_LOCALE:-}" ]; then
  # The whole list is read before it is searched: grep -q stops reading at
  # its first match, which could fail the pipeline under pipefail.
  locales=$(locale -a)
  if [ "${RFCALC_TEST_LOCALE_MISSING:-0}" = 1 ]; then
    if grep -qixF "${RFCALC_TEST_LOCALE/UTF-8/utf8}" <<<"$locales"; then
      echo "locale $RFCALC_TEST_LOCALE is installed, but is meant to be missing"
      exit 1
    fi
  elif ! grep -qixF "${RFCALC_TEST_LOCALE/UTF-8/utf8}" <<<"$locales"; then
    echo "FAIL: locale $RFCALC_TEST_LOCALE is not installed (tools/install-deps makes it)"
    exit 1
  fi
  program=(env "LC_ALL=$RFCALC_TEST_LOCALE" "${program[@]}")
fi

# What this platform prints where the reference prints the text on standard
# input.
as_on_platform() {
  local text
  text=$(cat; echo .)
  text=${text%.}
  if has_rule crlf; then text=${text//$'\n'/$'\r\n'}; fi
  printf '%s' "$text"
}

# What was compared, and what of it failed.
looked=0
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Compares the file $2 with the expected file $1, showing the difference.
same_bytes() {
  looked=$((looked + 1))
  if ! cmp -s "$1" "$2"; then
    fail "$3"
    diff --text -u "$1" "$2" >"$work/diff" || true
    head -n 40 "$work/diff"
  fi
}

# Runs the program with the arguments "$@", the input $work/in, standard
# output to $work/out (or to $out_to) and standard error to $work/err; the
# status goes to $status and what it left unread of the input to $work/rest.
out_to=""
run() {
  local out=${out_to:-$work/out}
  status=0
  {
    "${program[@]}" "$@" >"$out" 2>"$work/err" || status=$?
    cat >"$work/rest"
  } <"$work/in"
}

# Standard error is exactly $1 (with this platform's line ends); under wine,
# where wine may add its own lines, it holds $1.
err_is() {
  looked=$((looked + 1))
  local expected
  expected=$(printf '%s' "$1" | as_on_platform; echo .)
  expected=${expected%.}
  local err
  err=$(cat "$work/err"; echo .)
  err=${err%.}
  if has_rule crlf; then
    [[ $err == *"$expected"* ]] || fail "$2: standard error is '$err'"
  else
    [ "$err" = "$expected" ] || fail "$2: standard error is '$err'"
  fi
}

case $check in
  session | session-crlf)
    name=$what
    input=$here/sessions/$name.in
    if [ "$check" = session-crlf ]; then
      sed 's/$/\r/' "$input" >"$work/in"
    else
      cp "$input" "$work/in"
    fi
    as_on_platform <"$here/sessions/$name.out" >"$work/expected"
    run
    looked=$((looked + 1))
    [ "$status" = 0 ] || fail "$name: exit status $status"
    # A code that the program's menu no longer shows is a screen lost from
    # it, which no recording mends; a menu line reworded keeps its code, and
    # is recorded anew.
    menu_codes() { grep -a '^([0-9q]*) - ' "$1" | cut -d' ' -f1 | sort -u || true; }
    lost=$(comm -23 <(menu_codes "$work/expected") <(menu_codes "$work/out"))
    advice="where the dialogue was changed on purpose, record every session anew from the source folder with a Linux build, tests/record_sessions.py BUILD_DIR (build/default when none is given), and read git diff tests/ before committing it: a recording takes whatever rfcalc now prints, faults included"
    if [ -n "$lost" ]; then
      advice="the program's menu lacks the code $lost: where its row in kScreens (console/dialogue.cc) was taken out on purpose, follow CONTRIBUTING.md's recipe for a screen removed; otherwise put the row back"
    fi
    same_bytes "$work/expected" "$work/out" "$name: the output differs from tests/sessions/$name.out (tests/piped_program_test.sh; $advice)"
    has_rule crlf || err_is "" "$name"
    ;;

  arguments)
    version=$what
    copyright=$(grep -m1 '^Copyright ' "$here/../LICENSE")
    printf '1 7.1 1\nq\n' >"$work/in"
    usage() {
      printf "rfcalc: unrecognized argument '%s'\nTry 'rfcalc --help' for more information.\n" "$1"
    }
    extra() {
      printf "rfcalc: extra operand '%s'\nTry 'rfcalc --help' for more information.\n" "$1"
    }
    # Each case: the exit status, the whole standard output, standard error,
    # then the arguments. Nothing is read from standard input in any of them.
    argument_case() {
      local want_status=$1 want_out=$2 err=$3
      shift 3
      local name="rfcalc $* (${out_to:-to a file})"
      run "$@"
      looked=$((looked + 2))
      [ "$status" = "$want_status" ] || fail "$name: exit status $status, not $want_status"
      if [ -z "$out_to" ]; then
        printf '%s' "$want_out" | as_on_platform >"$work/expected"
        local said="$name: standard output"
        if [ "$*" = --help ]; then
          said="$said differs from ${help_file#"$here/"} (tests/piped_program_test.sh; where --help was changed on purpose, record it anew from the source folder: tests/record_sessions.py, and read git diff tests/)"
        fi
        same_bytes "$work/expected" "$work/out" "$said"
      fi
      err_is "$err" "$name"
      cmp -s "$work/in" "$work/rest" || fail "$name: standard input was read"
    }
    help_file=$here/help.out
    if has_rule windows-help; then help_file=$here/help.windows.out; fi
    help=$(cat "$help_file"; echo .)
    help=${help%.}
    licence=$(head -n 1 "$here/../LICENSE")
    licence=${licence% License}
    version_text="rfcalc $version
$copyright
License: $licence <https://opensource.org/licenses/$licence>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
"
    argument_case 0 "$help" "" --help
    argument_case 0 "$version_text" "" --version
    for wrong in 7.1 -h --hel --helpx --help= --HELP --versionx --version= \
      -version "" "two words" -; do
      argument_case 2 "" "$(usage "$wrong")"$'\n' "$wrong"
    done
    argument_case 2 "" "$(extra --version)"$'\n' --help --version
    argument_case 2 "" "$(extra --help)"$'\n' --help --help
    argument_case 2 "" "$(extra x)"$'\n' --version x
    argument_case 2 "" "$(usage -)"$'\n' - --help
    argument_case 2 "" "$(usage --helpx)"$'\n' --helpx --help
    out_to=/dev/full
    argument_case 1 "" "rfcalc: write error: No space left on device"$'\n' --help
    argument_case 1 "" "rfcalc: write error: No space left on device"$'\n' --version
    out_to=""
    ;;

  failed-streams)
    printf '1 7.1 1\nq\n' >"$work/in"
    status=0
    "${program[@]}" <"$work/in" >/dev/full 2>"$work/err" || status=$?
    looked=$((looked + 4))
    [ "$status" = 1 ] || fail "full output: exit status $status"
    err_is "rfcalc: write error: No space left on device"$'\n' "full output"
    status=0
    "${program[@]}" <"$work/in" 2>"$work/err" >&- || status=$?
    [ "$status" = 1 ] || fail "closed output: exit status $status"
    err_is "rfcalc: write error: Bad file descriptor"$'\n' "closed output"
    status=0
    "${program[@]}" >"$work/out" 2>"$work/err" <&- || status=$?
    [ "$status" = 1 ] || fail "closed input: exit status $status"
    grep -qF "rfcalc: read error: " "$work/err" || fail "closed input: standard error is '$(cat "$work/err")'"
    ;;

  clearing)
    # rfcalc clears with "cls" only where standard output is a console: not
    # for NUL or another character device (/dev/null under wine), nor for a
    # file. wine's trace of the processes it starts shows each
    # "cmd.exe /c cls"; on a terminal (script's), which wine makes a
    # console, they show, so the trace is seen to work.
    printf '4 10 q\n' >"$work/in"
    starts() {
      grep -c 'CreateProcessInternalW .*cmdline L".*cmd\.exe /c cls"' "$1" || true
    }
    for to in /dev/null "$work/out"; do
      status=0
      WINEDEBUG=trace+process "${program[@]}" <"$work/in" >"$to" 2>"$work/trace" || status=$?
      looked=$((looked + 1))
      [ "$status" = 0 ] || fail "output to $to: exit status $status"
      [ "$(starts "$work/trace")" = 0 ] || fail "output to $to: cls started $(starts "$work/trace") times"
    done
    status=0
    script -q -e -c "WINEDEBUG=trace+process $(printf '%q ' "${program[@]}") <'$work/in' 2>'$work/trace'" \
      /dev/null >/dev/null || status=$?
    looked=$((looked + 1))
    [ "$status" = 0 ] || fail "on a terminal: exit status $status"
    [ "$(starts "$work/trace")" = 3 ] ||
      fail "on a terminal: cls started $(starts "$work/trace") times, not 3 (the menu twice and the screen)"
    ;;

  *)
    echo "piped_program_test.sh: unknown check '$check'" >&2
    exit 2
    ;;
esac

if [ "$failures" -gt 0 ]; then
  echo "$check: $failures of $looked comparisons failed"
  exit 1
fi
echo "passed: $looked comparisons ($check $what)"
