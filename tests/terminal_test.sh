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

# What the terminal must show is taken from the recorded session
# cleared_screens (tests/sessions), which marks each clearing of the console
# with <clear>: it first types what the scenarios below type ("1 7.1 1",
# then "2 450 2" at the closing prompt), so what stands between two marks
# is what a cleared terminal shows then: screenful 0 is the menu at the
# start, 2 screen 1, 3 the menu again and 4 screen 2.
recording=$(cd "$(dirname "$0")" && pwd)/sessions/cleared_screens
recorded=$(cat "$recording.out"; echo .)
recorded=${recorded%.}
# Screenful $1 of the recording.
screenful() {
  local rest=$recorded k
  for ((k = 0; k <= $1; k++)); do rest=${rest#*<clear>}; done
  printf '%s' "${rest%%<clear>*}"
}
# Line $2 of screenful $1 ("$" for its last), without the blanks at its end,
# which a terminal does not keep.
line_of() {
  local line
  line=$(screenful "$1" | sed -n "$2p")
  printf '%s' "${line%"${line##*[! ]}"}"
}
# Every line of screenful $1 that is not empty, one a line.
lines_of() {
  local line
  while IFS= read -r line; do
    line=${line%"${line##*[! ]}"}
    [ -z "$line" ] || printf '%s\n' "$line"
  done < <(screenful "$1")
}
typed=$(head -n 2 "$recording.in")
if [ "$typed" != $'1 7.1 1\n2 450 2' ]; then
  echo "FAIL: $recording.in no longer starts with the lines '1 7.1 1' and '2 450 2', which tests/terminal_test.sh types and whose screens it takes from $recording.out: change the scenarios there too"
  exit 1
fi
banner=$(line_of 0 1)
menu_end=$(line_of 0 '$')
first_prompt=$(line_of 2 1)
second_prompt=$(line_of 2 2)
closing=$(line_of 2 '$')
ladder_prompt=$(line_of 4 1)
diameter_prompt=$(line_of 4 2)
ladder_closing=$(line_of 4 '$')
for text in "$banner" "$menu_end" "$first_prompt" "$second_prompt" "$closing" \
  "$ladder_prompt" "$diameter_prompt" "$ladder_closing"; do
  if [ -z "$text" ]; then
    echo "FAIL: $recording.out lacks a screenful that tests/terminal_test.sh reads (the menu, screen 1 and screen 2 after <clear> marks): record it anew (CONTRIBUTING.md, Recording a session)"
    exit 1
  fi
done

scenario=""
# Where a line taken from the recording is missing, the program or the
# recording changed.
anew="tests/terminal_test.sh took it from $recording.out: where rfcalc's output changed on purpose, record the sessions anew (tests/record_sessions.py) and read git diff tests/"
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
wait_for() { until_true shows "$1" || fail "no '$1' on the terminal ($anew)"; }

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
wait_for "$menu_end"
[ "$(first_line)" = "$banner" ] || fail "banner not at the top"

type_line 1
wait_for "$first_prompt"
[ "$(first_line)" = "$first_prompt" ] || fail "frequency prompt not at the top"
shows "$banner" && fail "the menu is still on the console"

type_line 7.1
wait_for "$second_prompt"
type_line 1
wait_for "$closing"
while IFS= read -r line; do
  shows "$line" || fail "'$line' (screen 1) not on the console with the closing prompt ($anew)"
done < <(lines_of 2)

# A code at the closing prompt: that screen, on a cleared console.
type_line 2
wait_for "$ladder_prompt"
[ "$(first_line)" = "$ladder_prompt" ] || fail "screen 2 not at the top"
shows "$first_prompt" && fail "the previous results were not cleared"
type_line 450
type_line 2
wait_for "$ladder_closing"
while IFS= read -r line; do
  shows "$line" || fail "'$line' (screen 2) not on the console ($anew)"
done < <(lines_of 4)

type_line n
wait_for "$menu_end"
[ "$(first_line)" = "$banner" ] || fail "banner not back at the top"
shows "$ladder_prompt" && fail "the results are still on the console"

# Clearing leaves the scrollback: what was there before, and earlier results.
history=$(tmux_ capture-pane -p -t rfcalc -S -)
grep -qF -- "typed before rfcalc" <<<"$history" || fail "'typed before rfcalc' is gone from the scrollback"
while IFS= read -r line; do
  grep -qF -- "$line" <<<"$history" || fail "'$line' (screen 1) is gone from the scrollback ($anew)"
done < <(lines_of 2)

type_line q
ends_with_zero

# One Ctrl-D at a value's prompt ends the program, as the end of a pipe does.
start "Ctrl-D at a value" "'$rfcalc'"
wait_for "$menu_end"
type_line 2
type_line 450
wait_for "$diameter_prompt"
tmux_ send-keys -t rfcalc C-d
ends_with_zero

# A terminal that declares it cannot clear gets no clearing codes: the menu
# stays above the screen's prompt.
for term in "TERM=dumb" "TERM=" "-u TERM"; do
  start "env $term" "env $term '$rfcalc'"
  wait_for "$menu_end"
  type_line 1
  wait_for "$first_prompt"
  shows "$banner" || fail "the console was cleared"
  tmux_ send-keys -t rfcalc C-d
  ends_with_zero
done

# Clearing follows standard output alone: none into a file from a terminal,
# which holds exactly what the recording shows without its marks, and a
# terminal is cleared when only the input comes from a pipe.
start "output to a file" "'$rfcalc' > '$work/out'"
type_line "1 7.1 1 q"
ends_with_zero
{ screenful 0; screenful 1; screenful 2; } >"$work/expected"
if ! cmp -s "$work/expected" "$work/out"; then
  diff --text "$work/expected" "$work/out" >"$work/diff" || true
  fail "the file is not the menu twice and screen 1 ($anew): $(head -c 2000 "$work/diff")"
fi

start "input from a pipe" "printf '1 7.1 1\\n' | '$rfcalc'"
ends_with_zero
[ "$(first_line)" = "$first_prompt" ] || fail "the console was not cleared"
shows "$banner" && fail "the menu is still on the console"

# The bytes written to the terminal, as script(1) records them: every clear
# is exactly cursor home and erase the screen, before the menu and before the
# screen, and no other control sequence is written (a full reset, ESC c, would
# wipe the scrollback and the terminal's settings).
start "the bytes that clear" "script -q -e -c \"'$rfcalc'\" '$work/typescript'"
wait_for "$menu_end"
type_line 1
wait_for "$first_prompt"
type_line "7.1 1"
wait_for "$closing"
type_line n
wait_for "$menu_end"
type_line q
ends_with_zero
clear=$'\e[H\e[2J'
escapes=$(tr -cd '\033' <"$work/typescript" | wc -c)
clears=$({ grep -aoF "$clear" "$work/typescript" || true; } | wc -l)
placed=$({ grep -aoF -e "$clear$banner" -e "$clear$first_prompt" \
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
  wait_for "$menu_end"
  type_one_until shows "$first_prompt" || fail "wine took nothing typed"
  wait_gone "$banner"
  type_line q
  ends_with_zero

  # Output into a file from a terminal: no "cls" is run. Wine's cls would
  # write nothing into the file, so its process trace tells instead.
  start "rfcalc.exe under wine, output to a file" \
    "WINEDEBUG=+process '$wine' '$rfcalc_exe' > '$work/out' 2> '$work/err'"
  in_file() { grep -qF -- "$1" "$work/out" 2>/dev/null; }
  until_true in_file "$menu_end" || fail "no menu in the file"
  type_one_until in_file "$first_prompt" || fail "wine took nothing typed"
  type_line q
  ends_with_zero
  [ "$(head -c ${#banner} "$work/out")" = "$banner" ] ||
    fail "the file does not start with the banner"
  grep -qF -- "$first_prompt" "$work/out" || fail "screen 1 is not in the file"
  if grep -qF "cmd.exe /c cls" "$work/err"; then fail "cls was run"; fi
fi
echo "passed: $scenarios scenarios on a terminal ($platform)"
