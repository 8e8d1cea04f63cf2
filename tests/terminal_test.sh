#!/usr/bin/env bash
# Runs rfcalc on a real terminal (a tmux pane) and checks what a person sees.
# On Linux: the console is cleared before the menu and before every screen
# with exactly the bytes ESC [ H ESC [ 2 J, results stay up under the closing
# prompt, the terminal's scrollback is kept, one Ctrl-D ends the program, a
# terminal that cannot clear gets no clearing codes, clearing follows standard
# output alone, and "q" ends with status 0. On Windows, the build is run the
# same way under wine, which clears its console with "cls".
# Usage: terminal_test.sh linux PATH_TO_RFCALC
#        terminal_test.sh windows WINE PATH_TO_RFCALC_EXE
set -euo pipefail

platform=$1
if [ "$platform" = windows ]; then
  wine=$2 rfcalc_exe=$3 rfcalc=""
else
  rfcalc=$2 rfcalc_exe=""
fi
work=$(mktemp -d)
# Each scenario gets a tmux server of its own, on a socket of its own in a
# folder of this test's: a new scenario never meets a server that is still
# going away, nor another run's.
export TMUX_TMPDIR=$work
scenarios=0
tmux_() { tmux -L "scenario-$scenarios" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

scenario=""
fail() {
  echo "FAIL ($scenario): $*"
  echo "--- the terminal shows:"
  tmux_ capture-pane -p -t rfcalc
  exit 1
}

screen() { tmux_ capture-pane -p -t rfcalc; }
# The screen is taken whole before it is searched: a reader that stops early
# (grep -q, head) could fail the pipeline under pipefail.
first_line() {
  local text
  text=$(screen)
  echo "${text%%$'\n'*}"
}
shows() {
  local text
  text=$(screen)
  grep -qF -- "$1" <<<"$text"
}

# Polls the condition "$@" until it holds, for at most $budget seconds (wine
# gets more); false when it never did.
budget=30
until_true() {
  local deadline=$((SECONDS + budget))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Waits until the terminal shows a line containing $1.
wait_for() { until_true shows "$1" || fail "no '$1' on the terminal"; }

# Waits until the terminal no longer shows a line containing $1.
hides() { ! shows "$1"; }
wait_gone() { until_true hides "$1" || fail "'$1' is still on the terminal"; }

type_line() { tmux_ send-keys -t rfcalc -l "$1" && tmux_ send-keys -t rfcalc Enter; }

# Starts the shell command $2 in a fresh pane on a fresh server; its exit
# status goes to a file. The pane stays after the command, for the checks.
start() {
  scenario=$1
  tmux_ kill-server 2>/dev/null || true
  scenarios=$((scenarios + 1))
  rm -f "$work/status"
  tmux_ new-session -d -s rfcalc -x 100 -y 40 \
    "$2; echo \$? > '$work/status'; exec cat >/dev/null"
}

# Types "1" until the condition "$@" holds: wine drops what is typed while it
# sets up its console, even after the menu is out. A "1" taken twice only
# answers the frequency, and "q" still ends the program there.
type_one_until() {
  for _ in $(seq 20); do
    type_line 1
    budget=5 until_true "$@" && return 0
  done
  return 1
}

# Waits for the command to end and checks that it ended with status 0.
ended() { [ -s "$work/status" ]; }
ends_with_zero() {
  until_true ended || fail "rfcalc did not end"
  [ "$(cat "$work/status")" = 0 ] || fail "exit status $(cat "$work/status")"
}

if [ -n "$rfcalc" ]; then
start "a whole session" "echo 'typed before rfcalc'; '$rfcalc'"
wait_for "(q) - wyjscie z programu"
[ "$(first_line)" = "rfcalc - kalkulator krotkofalowca" ] || fail "banner not at the top"

type_line 1
wait_for "Podaj czestotliwosc w MHz"
[ "$(first_line)" = "Podaj czestotliwosc w MHz" ] || fail "frequency prompt not at the top"
shows "(1) - Dlugosc fali" && fail "the menu is still on the console"

type_line 7.1
wait_for "Podaj wspolczynnik skrocenia"
type_line 1
wait_for "Nacisnij ( q ), aby wyjsc z programu"
for line in "Dla danych: F = 7.1MHz, K = 1" "Lambda      42.3 m" \
            "Lambda/2    21.1 m" "Lambda/4    10.6 m"; do
  shows "$line" || fail "'$line' not on the console with the closing prompt"
done

# A code at the closing prompt: that screen, on a cleared console.
type_line 3
wait_for "Podaj impedancje Z1"
[ "$(first_line)" = "Podaj impedancje Z1" ] || fail "screen 3 not at the top"
shows "Lambda" && fail "the previous results were not cleared"
type_line 50
type_line 200
wait_for "Impedancja falowa linii zasilajacej wynosi: 100 ohm"

type_line n
wait_for "(q) - wyjscie z programu"
[ "$(first_line)" = "rfcalc - kalkulator krotkofalowca" ] || fail "banner not back at the top"
shows "Impedancja" && fail "the results are still on the console"

# Clearing leaves the scrollback: what was there before, and earlier results.
history=$(tmux_ capture-pane -p -t rfcalc -S -)
for line in "typed before rfcalc" "Lambda      42.3 m"; do
  grep -qF -- "$line" <<<"$history" || fail "'$line' is gone from the scrollback"
done

type_line q
ends_with_zero

# One Ctrl-D at a value's prompt ends the program, as the end of a pipe does.
start "Ctrl-D at a value" "'$rfcalc'"
wait_for "(q) - wyjscie z programu"
type_line 2
type_line 450
wait_for "Podaj srednice drutu w mm:"
tmux_ send-keys -t rfcalc C-d
ends_with_zero

# A terminal that declares it cannot clear gets no clearing codes: the menu
# stays above the screen's prompt.
for term in "TERM=dumb" "TERM=" "-u TERM"; do
  start "env $term" "env $term '$rfcalc'"
  wait_for "(q) - wyjscie z programu"
  type_line 1
  wait_for "Podaj czestotliwosc w MHz"
  shows "(1) - Dlugosc fali" || fail "the console was cleared"
  tmux_ send-keys -t rfcalc C-d
  ends_with_zero
done

# Clearing follows standard output alone: none into a file from a terminal,
# and a terminal is cleared when only the input comes from a pipe.
start "output to a file" "'$rfcalc' > '$work/out'"
type_line "1 7.1 1 q"
ends_with_zero
grep -qF "Lambda      42.3 m" "$work/out" || fail "the results are not in the file"
if grep -q $'\e' "$work/out"; then fail "clearing codes in the file"; fi

start "input from a pipe" "printf '1 7.1 1\\n' | '$rfcalc'"
ends_with_zero
[ "$(first_line)" = "Podaj czestotliwosc w MHz" ] || fail "the console was not cleared"
shows "(1) - Dlugosc fali" && fail "the menu is still on the console"

# The bytes written to the terminal, as script(1) records them: every clear
# is exactly cursor home and erase the screen, before the menu and before the
# screen, and no other control sequence is written (a full reset, ESC c, would
# wipe the scrollback and the terminal's settings).
start "the bytes that clear" "script -q -e -c \"'$rfcalc'\" '$work/typescript'"
wait_for "(q) - wyjscie z programu"
type_line 1
wait_for "Podaj czestotliwosc w MHz"
type_line "7.1 1"
wait_for "Nacisnij ( q )"
type_line n
wait_for "(q) - wyjscie z programu"
type_line q
ends_with_zero
clear=$'\e[H\e[2J'
escapes=$(tr -cd '\033' <"$work/typescript" | wc -c)
clears=$({ grep -aoF "$clear" "$work/typescript" || true; } | wc -l)
placed=$({ grep -aoE $'\e\\[H\e\\[2J(rfcalc - kalkulator|Podaj czestotliwosc w MHz)' \
  "$work/typescript" || true; } | wc -l)
[ "$clears" = 4 ] || fail "$clears clears written, not 4 (menu, menu and screen 1, menu)"
[ "$placed" = 4 ] || fail "only $placed clears stand right before a menu or a screen"
[ "$escapes" = 8 ] || fail "$escapes escape bytes written, not the 8 of 4 clears"
fi

# The Windows build clears its console with "cls". Wine may take long to
# start, so its waits are longer.
if [ -n "$rfcalc_exe" ]; then
  budget=180
  start "rfcalc.exe under wine" "'$wine' '$rfcalc_exe'"
  wait_for "(q) - wyjscie z programu"
  type_one_until shows "Podaj czestotliwosc w MHz" || fail "wine took nothing typed"
  wait_gone "(1) - Dlugosc fali"
  type_line q
  ends_with_zero

  # Output into a file from a terminal: no "cls" is run. Wine's cls would
  # write nothing into the file, so its process trace tells instead.
  start "rfcalc.exe under wine, output to a file" \
    "WINEDEBUG=+process '$wine' '$rfcalc_exe' > '$work/out' 2> '$work/err'"
  in_file() { grep -qF -- "$1" "$work/out" 2>/dev/null; }
  until_true in_file "(q) - wyjscie z programu" || fail "no menu in the file"
  type_one_until in_file "Podaj czestotliwosc w MHz" || fail "wine took nothing typed"
  type_line q
  ends_with_zero
  [ "$(head -c 33 "$work/out")" = "rfcalc - kalkulator krotkofalowca" ] ||
    fail "the file does not start with the banner"
  grep -qF "Podaj czestotliwosc w MHz" "$work/out" || fail "screen 1 is not in the file"
  if grep -qF "cmd.exe /c cls" "$work/err"; then fail "cls was run"; fi
fi
echo "passed: $scenarios scenarios on a terminal ($platform)"
