#!/usr/bin/env bash
# Runs rfcalc on a real terminal (a tmux pane) and checks what a person sees:
# the console is cleared before the menu and before every screen, results stay
# up under the closing prompt, and "q" ends the program with status 0.
# Usage: terminal_test.sh PATH_TO_RFCALC
set -euo pipefail

rfcalc=$1
socket="rfcalc-terminal-test-$$"
work=$(mktemp -d)
tmux_() { tmux -L "$socket" "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  echo "--- the terminal shows:"
  tmux_ capture-pane -p -t rfcalc
  exit 1
}

screen() { tmux_ capture-pane -p -t rfcalc; }
first_line() { screen | head -n 1; }

# Waits until the terminal shows a line containing $1.
wait_for() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "no '$1' on the terminal"
}

type_line() { tmux_ send-keys -t rfcalc -l "$1" && tmux_ send-keys -t rfcalc Enter; }

shows() { screen | grep -qF -- "$1"; }

tmux_ -f /dev/null new-session -d -s rfcalc -x 100 -y 40 \
  "'$rfcalc'; echo \$? > '$work/status'; sleep 60"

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

type_line q
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
[ -s "$work/status" ] || fail "rfcalc did not end on q"
[ "$(cat "$work/status")" = 0 ] || fail "exit status $(cat "$work/status")"
echo "terminal test passed"
