#!/usr/bin/env python3
"""The numbers that the pages state about the formulas and the gauge table,
checked against what rfcalc's calculations give: each constant of a
formula, each worked number and percentage of the manual's Formulas and
CAVEATS, what its prose says that rfcalc prints, the count, range and gaps
of the gauge table in the manual and the README, the resistance of the dBm
screen wherever it is named (the README, the manual, the package's
description in cmake/packaging.cmake and tests/package/control), and what
the comments of calc/ say of them. The calculations are asked through
calc_eval, a program built on calc/ alone, which answers every question in
one run; the physics that the pages compare them with (the speed of light,
the two-wire line, the gauge's definition) is computed here.

What a page says that rfcalc prints is asked of the built rfcalc, for the
input that the sentence names: the value it prints, the digits it prints
results with, the digits it echoes a value with after another screen. No
rule of rfcalc's printing is restated here: every question that one run of
rfcalc can answer is typed in that run, and each that needs a fresh run
gets its own. A worked number or a percentage is compared rounded to the
decimals that the page gives it. A failure names the page, the line, what
it says and what rfcalc gives.

Usage: page_numbers_test.py CALC_EVAL RFCALC SOURCE_DIR
         every statement, in README.md, doc/rfcalc.1 and calc/
       page_numbers_test.py --mutants CALC_EVAL RFCALC SOURCE_DIR
         each statement changed in turn, in a copy of its page: every one
         must fail the check
"""
import math
import os
import re
import subprocess
import sys

# The physics that the pages compare rfcalc's constants with.
SPEED_OF_LIGHT = 299.792458  # m x MHz
ETA0 = 376.730313668  # ohm, the impedance of free space
ROFF = {r"\(mu": "\u00d7", r"\-": "-", r"\(+-": "\u00b1", r"\(*y": "\u03b7",
        r"\(*p": "\u03c0"}
NUMBER = r"(-?[0-9]+(?:\.[0-9]+)?)"
# A number as rfcalc prints it, in exponent form or infinite too.
PRINTED = r"(-?(?:[0-9]+(?:\.[0-9]+)?(?:e[+-][0-9]+)?|inf|nan))"
SPACE = r"\s+"
# In a pattern, where the words of a sentence stand between the facts that
# it states: any text without a digit. A statement is found by its numbers,
# its units and its formulas, so that its words may be changed freely.
WORDS = r"[^0-9]{0,80}?"


class Calc:
    """rfcalc's calculations, through one run of calc_eval that answers
    each question as it is asked."""

    def __init__(self, program):
        self.process = subprocess.Popen([program], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        self.cache = {}

    def __call__(self, name, *arguments):
        call = " ".join([name] + [repr(float(a)) for a in arguments])
        if call not in self.cache:
            self.process.stdin.write(call + "\n")
            self.process.stdin.flush()
            said = self.process.stdout.readline()
            if not said:
                raise SystemExit(f"FAIL: calc_eval gave no answer to {call}")
            self.cache[call] = float(said)
        return self.cache[call]

    def close(self):
        self.process.stdin.close()
        if self.process.wait() != 0:
            raise SystemExit("FAIL: calc_eval ended with status "
                             f"{self.process.returncode}")


# The values typed on each screen where a sentence names no input of its
# own: ordinary ones, whose results need more digits than any screen
# prints, and ones with a value of many digits, to see how a screen echoes
# or restates it. A screen that a page names and that has no row here
# fails the check, which says to add it.
SAMPLE = {"1": ["7.1", "1"], "2": ["450", "2"], "3": ["50", "75"],
          "4": ["3.5"], "5": ["1.2345"], "6": ["12.3456"], "7": ["37"],
          "99": []}
LONG = "12.3456789"
WITH_LONG = {"1": [LONG, "1"], "2": ["450", LONG], "4": [LONG], "5": [LONG],
             "6": [LONG], "7": [LONG]}
# A number as rfcalc prints it, standing alone (not the 1 of Z1).
SHOWN = r"(?<![\w.])(-?(?:[0-9]+(?:\.[0-9]+)?(?:e[+-][0-9]+)?|inf|nan))"


class Rfcalc:
    """What the built rfcalc prints. A question is a run of screens, each
    a code and the values typed on it; its answer is what each screen
    printed, between the menus. The questions that need no fresh run are
    typed one after another in one run, as each screen of a question sets
    what the next one echoes; where a code runs no screen, each question
    is asked alone to find which."""

    def __init__(self, program):
        self.program = program
        self.answers = {}
        self.pending = []
        self.menu = None

    def run(self, typed):
        return subprocess.run([self.program], input=typed.encode(),
                              stdout=subprocess.PIPE,
                              check=True).stdout.decode("latin-1")

    def __call__(self, *screens, fresh=False):
        """What each screen of the run printed: [text], or None where the
        answer is still to come, or a text that says what went wrong."""
        key = (tuple(tuple(screen) for screen in screens), fresh)
        if key in self.answers:
            return self.answers[key]
        if key not in self.pending:
            self.pending.append(key)
        return None

    def screens(self, typed, count):
        """What the screens typed printed, or None where there were not
        `count` of them: the output is the menu, then for each screen the
        menu again and what the screen printed."""
        parts = self.run(typed + "q\n").split(self.menu)
        if len(parts) != count + 2 or parts[:2] != ["", ""] or \
                not all(parts[2:]):
            return None
        return parts[2:]

    def answer_pending(self):
        if not self.pending:
            return False
        self.menu = self.menu or self.run("q\n")
        pending, self.pending = self.pending, []

        def typed(screens):
            return "".join(" ".join(screen) + "\n" for screen in screens)
        shared = [key for key in pending if not key[1]]
        parts = self.screens("".join(typed(key[0]) for key in shared),
                             sum(len(key[0]) for key in shared))
        for key in pending:
            if parts is not None and not key[1]:
                self.answers[key] = parts[:len(key[0])]
                parts = parts[len(key[0]):]
                continue
            answer = self.screens(typed(key[0]), len(key[0]))
            if answer is None:
                lost = [screen[0] for screen in key[0]
                        if self.screens(typed([screen]), 1) is None]
                answer = [f"no screen {', '.join(lost)} in rfcalc"]
            self.answers[key] = answer
        return True


def shown(answer, unit, which=0):
    """The `which`th number that a screen printed right before the text
    `unit` (a blank between them or not), as it printed it."""
    if answer is None:
        return "?"
    if len(answer) == 1 and answer[0].startswith("no screen"):
        return answer[0]
    found = re.findall(SHOWN + r" ?" + re.escape(unit) + r"(?![a-zA-Z])",
                       answer[-1])
    return found[which] if found and -len(found) <= which < len(found) \
        else f"no number before '{unit}'"


def line_value(answer, label, unit):
    """The number before `unit` on the line that the screen printed
    starting with `label`."""
    if answer is None:
        return "?"
    if answer[0].startswith("no screen"):
        return answer[0]
    for line in answer[-1].split("\n"):
        if line.startswith(label + " "):
            return shown([line], unit)
    return f"no line {label}"


def digits(number):
    """The significant digits of a number as printed."""
    mantissa = number.lstrip("-").split("e")[0].replace(".", "")
    if not mantissa.isdigit():
        return 0
    return len(mantissa.lstrip("0")) or 1


def restates(number, value):
    """Whether the printed `number` is the typed `value`, to its digits."""
    if not re.fullmatch(r"-?[0-9.]+(e[+-][0-9]+)?", number):
        return False
    return float(f"{float(value):.{digits(number)}g}") == float(number)


def result_digits(answer, typed):
    """The most significant digits of a number that the screen printed,
    from its first line that restates a typed value on, leaving out the
    values shown as typed: the digits it prints its results with."""
    if answer is None:
        return "?"
    if answer[0].startswith("no screen"):
        return answer[0]
    lines = answer[-1].split("\n")
    first = next((i for i, line in enumerate(lines)
                  if any(restates(n, v) for n in re.findall(SHOWN, line)
                         for v in typed)), len(lines))
    numbers = [n for line in lines[first:] for n in re.findall(SHOWN, line)
               if n not in typed]
    return str(max(map(digits, numbers))) if numbers else "no result"


def echo_digits(answer, value):
    """The digits with which the last screen showed the typed `value`."""
    if answer is None:
        return "?"
    if answer[0].startswith("no screen"):
        return answer[0]
    found = [n for n in re.findall(SHOWN, answer[-1]) if restates(n, value)
             and n != "1"]
    return str(digits(found[0])) if found else f"{value} not shown"


def sample(table, code):
    """The values typed on screen `code`; screen 99 reads none."""
    return [] if code == "99" else table.get(code)


def codes_of(first, last=None):
    return [str(c) for c in range(int(first), int(last or first) + 1)]


def constant(value):
    """A constant of a formula as a page states it: all its digits, but the
    last few that floating point cannot keep (299.792458, 276.6, 0.3048)."""
    return f"{value:.12g}"


def rounded(value, stated):
    """`value` to as many decimals as the text `stated` has."""
    decimals = len(stated.split(".")[1]) if "." in stated else 0
    return f"{value:.{decimals}f}"


def signed(value, stated):
    text = rounded(value, stated.lstrip("+-"))
    return text if text.startswith("-") else "+" + text


def listed(numbers):
    """15, 17 and 45."""
    words = [str(n) for n in numbers]
    return ", ".join(words[:-1]) + " and " + words[-1]


def facts(calc, rfcalc):
    """(page, pattern, what, expectation) for each statement: the pattern's
    groups, in order, are the numbers that the expectation gives from the
    text of each; an expectation that gives a group back as the page says
    it (the same object) takes it as what the statement is about."""
    light = calc("Lambda", 1, 1)
    ladder = 1000 / math.log10(calc("Ladder_distance", 1000, 2))
    table = {n: calc("AWG2MM", n) for n in range(0, 100)}
    table = {n: mm for n, mm in table.items() if mm != 0}
    low, high = min(table), max(table)
    gaps = [n for n in range(low, high + 1) if n not in table]

    def exact(z, d):
        return d * math.cosh(z * math.pi / ETA0)

    def short(z, d):
        return (1 - calc("Ladder_distance", z, d) / exact(z, d)) * 100

    lines = [(450, 2), (600, 1.5), (300, 1)]
    shorts = [short(z, d) for z, d in lines]

    def definition(n):
        return 0.127 * 92 ** ((36 - n) / 39)

    def off(n):
        return (table[n] / definition(n) - 1) * 100

    worst = max(abs(off(n)) for n in table)
    man, readme = "doc/rfcalc.1", "README.md"
    header, code = "calc/formulas.h", "calc/formulas.cc"
    packaging, control = "cmake/packaging.cmake", "tests/package/control"
    resistance = constant(calc("Usk50", 1) ** 2)

    def wavelength(f, k="1"):
        return rfcalc(["1", f, k])

    def plain(number):
        """A number that rfcalc printed, as a page writes it plainly."""
        try:
            return f"{float(number):g}"
        except ValueError:
            return number

    def same_value(stated, number):
        """A form of the printed `number` that it does not print itself."""
        try:
            if float(stated) == float(number) and stated != number:
                return stated
        except ValueError:
            pass
        return f"another form of {number}"

    def digits_on(first, last):
        """The digits that the screens `first` to `last` print results
        with, where they all print them with the same."""
        said = set()
        for code in codes_of(first, last):
            typed = sample(SAMPLE, code)
            if typed is None:
                return (f"no sample for screen {code} in SAMPLE of "
                        "tests/page_numbers_test.py: add one")
            said.add(result_digits(rfcalc([code] + typed), typed))
        return said.pop() if len(said) == 1 else " and ".join(sorted(said))

    def screen_is(code):
        """The code itself where it is a screen of rfcalc."""
        answer = rfcalc([code] + (sample(SAMPLE, code) or []))
        return code if answer is None or not answer[0].startswith(
            "no screen") else answer[0]

    def echoed(echoing, before, fresh=False):
        """The digits with which screens `echoing` show a value of many
        digits, each typed after the screens `before`."""
        said = set()
        for code in echoing:
            typed = sample(WITH_LONG, code)
            if typed is None:
                return (f"no sample for screen {code} in WITH_LONG of "
                        "tests/page_numbers_test.py: add one")
            runs = [[b] + (sample(SAMPLE, b) or []) for b in before]
            said.add(echo_digits(rfcalc(*runs, [code] + typed, fresh=fresh),
                                 LONG))
        return said.pop() if len(said) == 1 else " and ".join(sorted(said))

    return [
        # The resistance of the dBm screen, wherever it is named.
        (header, r"across…" + NUMBER + r" ohms…P times " + NUMBER,
         "the resistance",
         lambda s: [resistance, resistance]),
        (readme, r"across " + NUMBER + " ohms", "the resistance",
         lambda s: [resistance]),
        # (and so, through PolishTextsTest, the program's own heading)
        (readme, r"\s" + NUMBER + r"Ohm\b",
         "the resistance, in the heading of the dBm screen",
         lambda s: [resistance]),
        (man, r"across " + NUMBER + " ohms", "the resistance",
         lambda s: [resistance]),
        (packaging, r"across " + NUMBER + " ohms",
         "the resistance, in the package's description",
         lambda s: [resistance]),
        (control, r"across " + NUMBER + " ohms",
         "the resistance, in the package's description",
         lambda s: [resistance]),
        # What the manual's prose says that rfcalc prints, asked of rfcalc
        # for the input that it names.
        # (the README says it too)
        *[(page, NUMBER + r" significant digits…screens " + NUMBER +
           r" and " + NUMBER + r"…" + NUMBER + r"…screens " + NUMBER +
           r" to " + NUMBER,
           "the digits of the results, as rfcalc prints them",
           lambda s: [digits_on(s[1], s[2]), screen_is(s[1]),
                      screen_is(s[2]), digits_on(s[4], s[5]),
                      screen_is(s[4]), screen_is(s[5])])
          for page in (man, readme)],
        (man, NUMBER + r' MHz…"' + PRINTED + r' m"…not ' + NUMBER + r" m",
         "the quarter wave, and it with a trailing zero",
         lambda s: [s[0], shown(wavelength(s[0]), "m", -1),
                    same_value(s[2], shown(wavelength(s[0]), "m", -1))]),
        (man, NUMBER + r" MHz…" + PRINTED + r" m \(" + NUMBER + r" m\)…" +
         NUMBER + r" dBm…" + PRINTED + r"W \(" + NUMBER + r" kW\)",
         "a wavelength and a power in exponent form",
         lambda s: [s[0], shown(wavelength(s[0]), "m"),
                    plain(shown(wavelength(s[0]), "m")), s[3],
                    shown(rfcalc(["7", s[3]]), "W"),
                    plain(str(float(shown(rfcalc(["7", s[3]]), "W")) / 1000)
                          if shown(rfcalc(["7", s[3]]), "W")[0].isdigit()
                          else "?")]),
        (man, r"Screens " + NUMBER + r" and " + NUMBER + r"…echo…: " + NUMBER +
         r"…, " + NUMBER + r"…screen " + NUMBER + r" or " + NUMBER + r", " +
         NUMBER + r"…screens " + NUMBER + r" to " + NUMBER + r"; screen " +
         NUMBER,
         "the digits of an echo after each screen, as rfcalc shows them",
         lambda s: [screen_is(s[0]), screen_is(s[1]),
                    echoed([s[0], s[1]], [], fresh=True),
                    echoed([s[0], s[1]], [s[4]]), screen_is(s[4]),
                    screen_is(s[5]) if echoed([s[0], s[1]], [s[5]]) == s[3]
                    else f"screen {s[5]} leaving other digits",
                    echoed([s[0], s[1]], [s[7]]), screen_is(s[7]),
                    screen_is(s[8]) if all(
                        echoed([s[0], s[1]], [c]) == s[6]
                        for c in codes_of(s[7], s[8]))
                    else "a screen among them leaving other digits",
                    s[9] if all(
                        echoed([s[0], s[1]], [c, s[9]]) ==
                        echoed([s[0], s[1]], [c])
                        for c in codes_of(s[4]) + codes_of(s[7]))
                    else f"screen {s[9]} changing them"]),
        (man, r"Screens " + NUMBER + r" to " + NUMBER + r"…restate…" + NUMBER +
         r" digits",
         "the digits of a value restated, after screens with other digits",
         lambda s: [screen_is(s[0]), screen_is(s[1]),
                    echoed(codes_of(s[0], s[1]), ["1"]) if
                    echoed(codes_of(s[0], s[1]), ["1"]) ==
                    echoed(codes_of(s[0], s[1]), ["3"])
                    else "digits that follow the screen before"]),
        (man, r"frequency of " + NUMBER + r"…" + PRINTED + " m",
         "the wavelength of a frequency of 0",
         lambda s: [s[0], shown(wavelength(s[0]), "m")]),
        (man, r"factor of " + NUMBER + r"…" + PRINTED + " m",
         "the wavelength with a shortening factor of 0",
         lambda s: [s[0], shown(wavelength("7.1", s[0]), "m")]),
        (man, NUMBER + r" MHz…factor " + NUMBER + r"…(Lambda\S*) line, " +
         PRINTED + " m", "a dipole's length",
         lambda s: [s[0], s[1], s[2],
                    line_value(wavelength(s[0], s[1]), s[2], "m")]),
        # The contract comments, which say it too.
        (header, NUMBER + r" / F\b", "the speed of light",
         lambda s: [constant(light)]),
        (header, r"Z = " + NUMBER + r" \* log10\(2D / d\)",
         "the ladder-line constant", lambda s: [constant(ladder)]),
        (code, r"gaps…\(([0-9, ]+)\)", "the gauges that the table lacks",
         lambda s: [", ".join(map(str, gaps))]),
        (man, r"Lambda = \(" + NUMBER + r" / F\)", "the speed of light",
         lambda s: [constant(light)]),
        (man, NUMBER + r"…299\.792458 m × MHz…" + NUMBER + " %",
         "the speed of light, and how much it is rounded up",
         lambda s: [constant(light),
                    rounded((light / SPEED_OF_LIGHT - 1) * 100, s[1])]),
        (man, NUMBER + r" MHz…" + NUMBER + r" m…c / F…" + NUMBER + " m",
         "a wavelength, as rfcalc "
         "prints it and exact",
         lambda s: [s[0], shown(wavelength(s[0]), "m"),
                    rounded(SPEED_OF_LIGHT / float(s[0]), s[2])]),
        (man, r"D = \(d / 2\) × 10\^\(Z / " + NUMBER + r"\)",
         "the ladder-line constant", lambda s: [constant(ladder)]),
        (man, r"Z = " + NUMBER + r" × log10\(2D / d\)",
         "the ladder-line constant", lambda s: [constant(ladder)]),
        (man, NUMBER + r" mm…" + NUMBER + r" ohms…" + NUMBER + r" mm…276…"
         r"\(η0 / π\) × ln 10 = 276\.1\)…[0-9.]+ mm…" + NUMBER + r"…" +
         NUMBER + r" mm, " + NUMBER + " %",
         "a ladder line's exact spacing, the ladder-line "
         "constant, the spacing as rfcalc prints it, and how short",
         lambda s: [rounded(exact(float(s[1]), float(s[2])), s[0]), s[1],
                    s[2], constant(ladder),
                    shown(rfcalc(["2", s[1], s[2]]), "mm", -1),
                    rounded(short(float(s[1]), float(s[2])), s[5])]),
        (man, NUMBER + r" % to " + NUMBER + r" %…\(" + NUMBER + r" mm…" +
         NUMBER + r" ohms…" + NUMBER + r" mm…" + NUMBER + r" mm; " + NUMBER +
         r" mm…" + NUMBER + r" ohms…" + NUMBER + r" mm…" + NUMBER +
         r" mm\)",
         "the usual lines' spacings, as rfcalc prints them and exact",
         lambda s: [rounded(min(shorts), s[0]), rounded(max(shorts), s[1]),
                    shown(rfcalc(["2", s[3], s[4]]), "mm", -1), s[3], s[4],
                    rounded(exact(float(s[3]), float(s[4])), s[5]),
                    shown(rfcalc(["2", s[7], s[8]]), "mm", -1), s[7], s[8],
                    rounded(exact(float(s[7]), float(s[8])), s[9])]),
        (man, r"Screen 4: metres = feet × " + NUMBER, "metres in a foot",
         lambda s: [constant(calc("FT2M", 1))]),
        (man, r"Screen 5: mm = inches × " + NUMBER, "millimetres in an inch",
         lambda s: [constant(calc("INCH2MM", 1))]),
        (man, NUMBER + r" gauges;…" + NUMBER,
         "the gauges in the table, and one that it lacks",
         lambda s: [str(len(table)),
                    s[1] if calc("AWG2MM", float(s[1])) == 0 else "none"]),
        (man, r"±" + NUMBER + r" %",
         "the table's worst departure from the definition",
         lambda s: [rounded(worst, s[0])]),
        (man, r"AWG " + NUMBER + r"…" + NUMBER + r" mm…" + NUMBER +
         r" mm…\(([-+]?[0-9.]+) %\)…AWG " + NUMBER + r"…" + NUMBER +
         r" mm…" + NUMBER + r" mm…\(([-+]?[0-9.]+) %\)",
         "two gauges, by the definition and in the table",
         lambda s: [s[0], rounded(definition(int(s[0])), s[1]),
                    shown(rfcalc(["6", s[0]]), "mm"),
                    signed(off(int(s[0])), s[3]) if int(s[0]) in table
                    else "absent", s[4],
                    rounded(definition(int(s[4])), s[5]),
                    shown(rfcalc(["6", s[4]]), "mm"),
                    signed(off(int(s[4])), s[7]) if int(s[4]) in table
                    else "absent"]),
        (man, r"gauges…([0-9]+(?:, [0-9]+)*,? and [0-9]+)…below " + NUMBER +
         r"…above " + NUMBER,
         "the gauges that the table lacks, and its range",
         lambda s: [listed(gaps), str(low), str(high)]),
        (man, r"gauges…" + NUMBER + r" to " + NUMBER,
         "the range of the gauge table", lambda s: [str(low), str(high)]),
        (man, r"P = " + NUMBER + r" × 10\^\(L / " + NUMBER + r"\)",
         "the watts of 0 dBm, and the dB of a factor of 10",
         lambda s: [constant(calc("DBM2P", 0)), constant(
             1 / math.log10(calc("DBM2P", 1) / calc("DBM2P", 0)))]),
        (man, r"Usk = sqrt\(" + NUMBER + r" × P\)", "the resistance",
         lambda s: [constant(calc("Usk50", 1) ** 2)]),
        (man, r"Um = Usk × sqrt\(" + NUMBER + r"\)", "the peak factor",
         lambda s: [constant(calc("Um", 1) ** 2)]),
        (man, NUMBER + r"…\(" + NUMBER + r" %…\)…" + NUMBER + r"…\(…" +
         NUMBER + r" % to " + NUMBER + r" %…\)…±" + NUMBER + " %",
         "the constants' departures",
         lambda s: [constant(light),
                    rounded((light / SPEED_OF_LIGHT - 1) * 100, s[1]),
                    constant(ladder), rounded(min(shorts), s[3]),
                    rounded(max(shorts), s[4]), rounded(worst, s[5])]),
        (readme, NUMBER + r" gauges \(" + NUMBER + r" to " + NUMBER + r"\)",
         "the gauge table",
         lambda s: [str(len(table)), str(low), str(high)]),
    ]


def regex(pattern):
    return pattern.replace(" ", SPACE).replace("…", WORDS)


def page_text(path):
    text = open(path, encoding="utf-8").read()
    if path.endswith(".1"):
        for escape, character in ROFF.items():
            text = text.replace(escape, character)
    return text


def check(calc, rfcalc, source, texts=None):
    """The failures, one line each, and how many numbers were compared;
    `texts` gives a page's text in place of its file's. Each statement is
    looked at until rfcalc has answered every question that it asks."""
    texts = texts or {}
    while True:
        problems, compared = [], 0
        for page, pattern, what, expect in facts(calc, rfcalc):
            text = texts.get(page) or page_text(os.path.join(source, page))
            found = list(re.finditer(regex(pattern), text))
            if not found:
                problems.append(f"{page} no longer states {what} as "
                                f"tests/page_numbers_test.py looks for it "
                                f"({pattern}): where it was reworded on "
                                "purpose, change the pattern there")
                continue
            for match in found:
                said = list(match.groups())
                wanted = expect(said)
                for group, (stated, computed) in enumerate(zip(said, wanted),
                                                           1):
                    compared += 1
                    line = text.count("\n", 0, match.start(group)) + 1
                    if stated != computed:
                        problems.append(
                            f"{page}:{line}: says {stated} where rfcalc gives"
                            f" {computed} ({what}): "
                            f"'{' '.join(match.group(0).split())}'; state "
                            "what rfcalc computes and prints")
        if not rfcalc.answer_pending():
            return problems, compared


def mutants(calc, rfcalc, source):
    """Each number of each statement changed in turn in its page's text
    (a list with its first number left out): the check must fail every
    time. A number that names what the statement is about (the gauge of
    "AWG 42 is ...") is not changed: the rest of the statement follows it."""
    missed, tried = [], 0
    for page, pattern, what, expect in facts(calc, rfcalc):
        text = page_text(os.path.join(source, page))
        for match in re.finditer(regex(pattern), text):
            said = list(match.groups())
            wanted = expect(said)
            for group, stated in enumerate(said, 1):
                if wanted[group - 1] is said[group - 1]:
                    continue
                if ", " in stated:
                    changed = stated.split(", ", 1)[1]
                elif not stated[-1].isdigit():
                    changed = "nan" if stated != "nan" else "inf"
                else:
                    changed = stated[:-1] + str((int(stated[-1]) + 1) % 10)
                mutated = text[:match.start(group)] + changed + \
                    text[match.end(group):]
                tried += 1
                problems, _ = check(calc, rfcalc, source, {page: mutated})
                if not problems:
                    missed.append(f"{page}: {what}: {stated} as {changed}")
    return missed, tried


def main(argv):
    mutating = argv[:1] == ["--mutants"]
    if mutating:
        argv = argv[1:]
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    calc = Calc(os.path.abspath(argv[0]))
    rfcalc = Rfcalc(os.path.abspath(argv[1]))
    source = argv[2]
    problems, compared = check(calc, rfcalc, source)
    if mutating:
        # A changed number must fail the check where the pages pass it.
        if problems:
            print("FAIL: the pages fail PageNumbersTest as they are; the "
                  "changed numbers are tried on pages that pass it")
            return 1
        missed, tried = mutants(calc, rfcalc, source)
        calc.close()
        for mutant in missed:
            print(f"FAIL: the check passed with {mutant}")
        if missed or not tried:
            return 1
        print(f"passed: {tried} numbers of the pages each changed in turn, "
              "and the check failed every time")
        return 0
    calc.close()
    for problem in problems:
        print(f"FAIL: {problem}")
    if problems or not compared:
        return 1
    print(f"passed: {compared} numbers of README.md, doc/rfcalc.1, the "
          "comments of calc/ and the package's description as calc/ "
          "computes them and rfcalc prints them")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
