#!/usr/bin/env python3
"""Every line that rfcalc prints over every screen (the session
tests/sessions/every_screen.in) is translated by a row of the README's
table of the Polish texts, and every row translates a line that rfcalc
prints: a prompt reworded in the program, or a screen added with its
prompts, leaves a row stale or a line untranslated, which fails here. A
row stands for a whole line, without the blanks at its end and, for a menu
line, without its code ("(1) - "); "..." stands for what varies (a value
typed or computed), and the rest is the line as it stands. The character
table's rows (a code, three blanks, the character) and blank lines are no
text.

Usage: polish_texts_test.py PROGRAM...
  PROGRAM: the command that runs rfcalc (with its emulator, or a fixture
  that changes what it prints, for the run that must be rejected).
"""
import os
import re
import subprocess
import sys

TESTS = os.path.dirname(os.path.abspath(__file__))
README = os.path.join(os.path.dirname(TESTS), "README.md")
HEADING = "| text | meaning |"


def rows(text):
    """{the row's Polish text: a pattern of the lines it translates}, and
    {the row's Polish text: its line in the README}."""
    at = text.find(HEADING)
    if at < 0:
        raise SystemExit(f"FAIL: README.md has no table '{HEADING}'")
    first = text.count("\n", 0, at) + 1
    found, where = {}, {}
    for number, row in enumerate(
            text[at:].split("\n\n", 1)[0].splitlines()[2:], first + 2):
        polish = row.split(" | ")[0][2:].strip("`")
        found[polish] = re.compile(".*".join(
            re.escape(part.strip()) for part in polish.split("...")))
        where[polish] = number
    return found, where


def main(program):
    with open(os.path.join(TESTS, "sessions", "every_screen.in"), "rb") as typed:
        shown = subprocess.run(program, stdin=typed, stdout=subprocess.PIPE,
                               check=True).stdout.decode("latin-1")
    lines = sorted({re.sub(r"^\([0-9q]+\) - ", "", line.rstrip("\r ")) for
                    line in shown.split("\n")
                    if line.strip() and not re.match(r"^\d+   ", line)})
    table, where = rows(open(README, encoding="utf-8").read())
    failures = []
    for polish, pattern in table.items():
        if not any(pattern.fullmatch(line) for line in lines):
            failures.append(f"README.md:{where[polish]}: the row '{polish}' "
                            "translates no line "
                            "that rfcalc prints: reword it as the program "
                            "now prints it, or remove it")
    for line in lines:
        if not any(pattern.fullmatch(line) for pattern in table.values()):
            failures.append(f"rfcalc prints '{line}', which no row of the "
                            "README's table of the Polish texts translates: "
                            "add its row")
    for failure in failures:
        print(f"FAIL: {failure}")
    if failures or not lines or not table:
        return 1
    print(f"passed: {len(lines)} lines that rfcalc prints over every screen, "
          f"each translated, and {len(table)} rows of the README's table of "
          "the Polish texts, each a line that it prints")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1:]))
