#!/usr/bin/env python3
"""The numbers that the pages state about the formulas and the gauge table,
checked against what rfcalc's calculations give: each constant of a
formula, each worked number and percentage of the manual's Formulas and
CAVEATS, what its prose says that rfcalc prints, the count, range and gaps
of the gauge table in the manual and the README, the resistance of the dBm
screen wherever it is named (the README, the manual, the package's
description in cmake/packaging.cmake and tests/package/control), and what
the comments of calc/ say of them. The calculations are asked through calc_eval, a program built on
calc/ alone; the physics that the pages compare them with (the speed of
light, the two-wire line, the gauge's definition) is computed here.

A number is compared as the page writes it: one that rfcalc prints, as it
prints it (3 or 4 digits); a worked number or a percentage, rounded to the
decimals that the page gives it. A failure names the page, the line, what
it says and what the code gives.

Usage: page_numbers_test.py CALC_EVAL SOURCE_DIR
         every statement, in README.md, doc/rfcalc.1 and calc/
       page_numbers_test.py --mutants CALC_EVAL SOURCE_DIR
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


class Calc:
    """rfcalc's calculations, through calc_eval."""

    def __init__(self, program):
        self.program = program
        self.cache = {}

    def __call__(self, name, *arguments):
        call = " ".join([name] + [repr(float(a)) for a in arguments])
        if call not in self.cache:
            said = subprocess.run([self.program], input=call + "\n",
                                  stdout=subprocess.PIPE, text=True,
                                  check=True).stdout
            self.cache[call] = float(said)
        return self.cache[call]


def printed(value, digits):
    """How rfcalc prints `value` at `digits` significant digits."""
    return f"{value:.{digits}g}"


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


def facts(calc):
    """(page, pattern, what, expectation) for each statement: the pattern's
    groups, in order, are the numbers that the expectation gives from the
    text of each."""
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

    def quarter(f):
        return calc("Lambda", float(f), 1) / 4

    return [
        # The resistance of the dBm screen, wherever it is named.
        (header, r"the power `P` watts gives across\s+//\s+" + NUMBER +
         r" ohms: the square root of P times " + NUMBER, "the resistance",
         lambda s: [resistance, resistance]),
        (readme, r"a level in dBm to power and to voltage across " + NUMBER +
         " ohms", "the resistance", lambda s: [resistance]),
        (readme, r"r\.m\.s\. and peak voltage across " + NUMBER + " ohms",
         "the resistance", lambda s: [resistance]),
        (readme, r"gives the power and the voltages across " + NUMBER +
         " ohms", "the resistance", lambda s: [resistance]),
        # (and so, through PolishTextsTest, the program's own heading)
        (readme, r"\s" + NUMBER + r"Ohm\b",
         "the resistance, in the heading of the dBm screen",
         lambda s: [resistance]),
        (man, r"Level in dBm to power in watts and to r\.m\.s\. and peak "
         r"voltage across " + NUMBER + " ohms", "the resistance",
         lambda s: [resistance]),
        (man, r"the r\.m\.s\. voltage across " + NUMBER + " ohms",
         "the resistance", lambda s: [resistance]),
        (packaging, r"and to voltage across " + NUMBER + " ohms",
         "the resistance, in the package's description",
         lambda s: [resistance]),
        (control, r"and to voltage across " + NUMBER + " ohms",
         "the resistance, in the package's description",
         lambda s: [resistance]),
        # What the manual's prose says that rfcalc prints.
        (man, r"with trailing zeros dropped: " + NUMBER + r' MHz gives '
         r'\.BR "' + PRINTED + r' m" , not ' + NUMBER + r" m, for the "
         "quarter wave", "the quarter wave, and it with its trailing zero",
         lambda s: [s[0], printed(quarter(s[0]), 3),
                    f"{float(printed(quarter(s[0]), 3)):#.3g}"]),
        (man, r"is printed in exponent form: " + NUMBER + r" MHz gives a "
         r"wavelength of \.B " + PRINTED + r" m \(" + NUMBER + r" m\), and "
         + NUMBER + r" dBm a power of \.B " + PRINTED + r"W \(" + NUMBER +
         r" kW\)", "a wavelength and a power in exponent form",
         lambda s: [s[0], printed(4 * quarter(s[0]), 3),
                    f"{float(printed(4 * quarter(s[0]), 3)):.0f}", s[3],
                    printed(calc("DBM2P", float(s[3])), 4),
                    printed(calc("DBM2P", float(s[3])) / 1000, 6)]),
        (man, r"A frequency of " + NUMBER + r" prints \.B " + PRINTED + " m",
         "the wavelength of a frequency of 0",
         lambda s: [s[0], printed(4 * quarter(s[0]), 3)]),
        (man, r"a shortening factor of " + NUMBER + r" gives " + PRINTED +
         " m", "the wavelength with a shortening factor of 0",
         lambda s: [s[0], printed(calc("Lambda", 7, float(s[0])), 3)]),
        (man, r"The wavelength of " + NUMBER + r" MHz times the shortening "
         r"factor " + NUMBER + r" of a dipole; the dipole's length is the "
         r"Lambda/2 line, " + PRINTED + " m", "a dipole's length",
         lambda s: [s[0], s[1],
                    printed(calc("Lambda", float(s[0]), float(s[1])) / 2,
                            3)]),
        # The contract comments, which say it too.
        (header, r"wavelength " + NUMBER + r" / F\.", "the speed of light",
         lambda s: [constant(light)]),
        (header, r"inverting Z = " + NUMBER + r" \* log10\(2D / d\)",
         "the ladder-line constant", lambda s: [constant(ladder)]),
        (code, r"The gaps \(([0-9, ]+)\)", "the gauges that the table lacks",
         lambda s: [", ".join(map(str, gaps))]),
        (man, r"Lambda = \(" + NUMBER + r" / F\)", "the speed of light",
         lambda s: [constant(light)]),
        (man, r"The constant " + NUMBER + r" is the speed of light,\s+"
         r"299\.792458 m × MHz, rounded up by\s+" + NUMBER + " %",
         "the speed of light, and how much it is rounded up",
         lambda s: [constant(light),
                    rounded((light / SPEED_OF_LIGHT - 1) * 100, s[1])]),
        (man, r"for\s+7 MHz rfcalc prints " + NUMBER + r" m, where c / F is "
         + NUMBER + " m", "the wavelength for 7 MHz",
         lambda s: [printed(calc("Lambda", 7, 1), 3),
                    rounded(SPEED_OF_LIGHT / 7, s[1])]),
        (man, r"D = \(d / 2\) × 10\^\(Z / " + NUMBER + r"\)",
         "the ladder-line constant", lambda s: [constant(ladder)]),
        (man, r"the inverse of Z = " + NUMBER + r" × log10\(2D / d\)",
         "the ladder-line constant", lambda s: [constant(ladder)]),
        (man, r"gives\s+" + NUMBER + r" mm for 450 ohms and 2 mm wire",
         "the exact spacing for 450 ohms and 2 mm",
         lambda s: [rounded(exact(450, 2), s[0])]),
        (man, r"with " + NUMBER + r", rfcalc prints " + NUMBER + r" mm, "
         + NUMBER + " % short", "the ladder-line constant, and 450 ohms "
         "and 2 mm as rfcalc prints it, and how short",
         lambda s: [constant(ladder),
                    printed(calc("Ladder_distance", 450, 2), 3),
                    rounded(shorts[0], s[2])]),
        (man, r"results are " + NUMBER + r" % to " + NUMBER + r" % short for"
         r" the usual lines \(" + NUMBER + r" mm for 600 ohms\s+and 1\.5 mm "
         r"wire, against " + NUMBER + r" mm; " + NUMBER + r" mm for 300 ohms"
         r" and 1 mm, against\s+" + NUMBER + r" mm\)",
         "the usual lines' spacings, as rfcalc prints them and exact",
         lambda s: [rounded(min(shorts), s[0]), rounded(max(shorts), s[1]),
                    printed(calc("Ladder_distance", 600, 1.5), 3),
                    rounded(exact(600, 1.5), s[3]),
                    printed(calc("Ladder_distance", 300, 1), 3),
                    rounded(exact(300, 1), s[5])]),
        (man, r"Screen 4: metres = feet × " + NUMBER, "metres in a foot",
         lambda s: [constant(calc("FT2M", 1))]),
        (man, r"Screen 5: mm = inches × " + NUMBER, "millimetres in an inch",
         lambda s: [constant(calc("INCH2MM", 1))]),
        (man, r"its table of " + NUMBER + r" gauges; any other gauge, "
         + NUMBER, "the gauges in the table, and one that it lacks",
         lambda s: [str(len(table)),
                    s[1] if calc("AWG2MM", float(s[1])) == 0 else "none"]),
        (man, r"within about ±" + NUMBER + r" % of the gauge's",
         "the table's worst departure from the definition",
         lambda s: [rounded(worst, s[0])]),
        (man, r"AWG " + NUMBER + r" is " + NUMBER + r" mm there\s+and "
         + NUMBER + r" mm here \(([-+]?[0-9.]+) %\), AWG " + NUMBER + r" is "
         + NUMBER + r" mm there and " + NUMBER + r" mm here\s+\(([-+]?[0-9.]+)"
         r" %\)", "two gauges, by the definition and in the table",
         lambda s: [s[0], rounded(definition(int(s[0])), s[1]),
                    printed(table.get(int(s[0]), 0), 4),
                    signed(off(int(s[0])), s[3]) if int(s[0]) in table
                    else "absent", s[4],
                    rounded(definition(int(s[4])), s[5]),
                    printed(table.get(int(s[4]), 0), 4),
                    signed(off(int(s[4])), s[7]) if int(s[4]) in table
                    else "absent"]),
        (man, r"The table lacks the gauges ([0-9, and]+), and those\s+below "
         + NUMBER + r" and above " + NUMBER,
         "the gauges that the table lacks, and its range",
         lambda s: [listed(gaps), str(low), str(high)]),
        (man, r"for the gauges from " + NUMBER + r" to " + NUMBER,
         "the range of the gauge table", lambda s: [str(low), str(high)]),
        (man, r"P = " + NUMBER + r" × 10\^\(L / " + NUMBER + r"\)",
         "the watts of 0 dBm, and the dB of a factor of 10",
         lambda s: [constant(calc("DBM2P", 0)), printed(
             1 / math.log10(calc("DBM2P", 1) / calc("DBM2P", 0)), 6)]),
        (man, r"Usk = sqrt\(" + NUMBER + r" × P\)", "the resistance",
         lambda s: [constant(calc("Usk50", 1) ** 2)]),
        (man, r"Um = Usk × sqrt\(" + NUMBER + r"\)", "the peak factor",
         lambda s: [constant(calc("Um", 1) ** 2)]),
        (man, r"says: " + NUMBER + r" for the speed of light \(" + NUMBER +
         r" % high\) and " + NUMBER + r" for the ladder line\s+\(spacings " +
         NUMBER + r" % to " + NUMBER + r" % short\); the gauge table is "
         r"within about ±" + NUMBER + " %", "the constants' departures",
         lambda s: [constant(light),
                    rounded((light / SPEED_OF_LIGHT - 1) * 100, s[1]),
                    constant(ladder), rounded(min(shorts), s[3]),
                    rounded(max(shorts), s[4]), rounded(worst, s[5])]),
        (readme, r"from a table of " + NUMBER + r" gauges \(" + NUMBER +
         r" to " + NUMBER + r"\)", "the gauge table",
         lambda s: [str(len(table)), str(low), str(high)]),
    ]


def page_text(path):
    text = open(path, encoding="utf-8").read()
    if path.endswith(".1"):
        for escape, character in ROFF.items():
            text = text.replace(escape, character)
    return text


def check(calc, source, texts=None):
    """The failures, one line each, and how many numbers were compared;
    `texts` gives a page's text in place of its file's."""
    texts = texts or {}
    problems, compared = [], 0
    for page, pattern, what, expect in facts(calc):
        text = texts.get(page) or page_text(os.path.join(source, page))
        found = list(re.finditer(pattern.replace(" ", SPACE), text))
        if not found:
            problems.append(f"{page} no longer states {what} as "
                            f"tests/page_numbers_test.py looks for it "
                            f"({pattern}): where it was reworded on purpose, "
                            "change the pattern there")
            continue
        for match in found:
            said = list(match.groups())
            wanted = expect(said)
            for group, (stated, computed) in enumerate(zip(said, wanted), 1):
                compared += 1
                line = text.count("\n", 0, match.start(group)) + 1
                if stated != computed:
                    problems.append(
                        f"{page}:{line}: says {stated} where the code gives "
                        f"{computed} ({what}): '{' '.join(match.group(0).split())}'"
                        "; state what calc/ computes")
    return problems, compared


def mutants(calc, source):
    """Each number of each statement changed in turn in its page's text
    (a list with its first number left out): the check must fail every
    time. A number that names what the statement is about (the gauge of
    "AWG 42 is ...") is not changed: the rest of the statement follows it."""
    missed, tried = [], 0
    for page, pattern, what, expect in facts(calc):
        text = page_text(os.path.join(source, page))
        match = re.search(pattern.replace(" ", SPACE), text)
        if not match:
            continue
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
            problems, _ = check(calc, source, {page: mutated})
            if not problems:
                missed.append(f"{page}: {what}: {stated} as {changed}")
    return missed, tried


def main(argv):
    if argv[:1] == ["--mutants"] and len(argv) == 3:
        calc = Calc(os.path.abspath(argv[1]))
        # A changed number must fail the check where the pages pass it.
        if check(calc, argv[2])[0]:
            print("FAIL: the pages fail PageNumbersTest as they are; the "
                  "changed numbers are tried on pages that pass it")
            return 1
        missed, tried = mutants(calc, argv[2])
        for mutant in missed:
            print(f"FAIL: the check passed with {mutant}")
        if missed or not tried:
            return 1
        print(f"passed: {tried} numbers of the pages each changed in turn, "
              "and the check failed every time")
        return 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    problems, compared = check(Calc(os.path.abspath(argv[0])), argv[1])
    for problem in problems:
        print(f"FAIL: {problem}")
    if problems or not compared:
        return 1
    print(f"passed: {compared} numbers of README.md, doc/rfcalc.1, the "
          "comments of calc/ and the package's description as calc/ "
          "computes them")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
