#!/usr/bin/env python3
"""Every part of rfcalc that has cases of its own has them: each formula
that calc/formulas.h declares is called in tests/formulas_test.cc, each
screen of kScreens (console/dialogue.cc) is typed in the screen tests, and
each check of tests/package/check.py is registered in
tests/package/CMakeLists.txt. A failure says what to add, and where.

Usage: cases_test.py SOURCE_DIR [HEADER]
  HEADER is read in place of calc/formulas.h, for the run that must be
  rejected: a formula more, which no case calls.
"""
import os
import re
import sys


def read(source, name):
    return open(os.path.join(source, name), encoding="utf-8").read()


def main(argv):
    if len(argv) not in (1, 2):
        print(__doc__, file=sys.stderr)
        return 2
    source = argv[0]
    header = open(argv[1], encoding="utf-8").read() if len(argv) == 2 \
        else read(source, "calc/formulas.h")
    problems = []
    formulas = re.findall(r"^double (\w+)\(", header, re.M)
    tested = read(source, "tests/formulas_test.cc")
    for formula in formulas:
        if not re.search(rf"\b{formula}\(", tested):
            problems.append(f"calc/formulas.h declares {formula}, which "
                            "tests/formulas_test.cc never calls: add its "
                            "cases there")
    screens = re.findall(r'^\s*\{"(\d+)", (?:nullptr|"[^"]*"), (\w+)\},',
                         read(source, "console/dialogue.cc"), re.M)
    screen_tests = read(source, "tests/rf_screens_test.cc") + \
        read(source, "tests/conversion_screens_test.cc")
    for code, screen in screens:
        if not re.search(rf'"{code}[ "]', screen_tests):
            problems.append(f"screen {code} ({screen}) has no case in "
                            "tests/rf_screens_test.cc or "
                            "tests/conversion_screens_test.cc: add them")
    checks = re.findall(r"^def check_(\w+)\(",
                        read(source, "tests/package/check.py"), re.M)
    registered = read(source, "tests/package/CMakeLists.txt")
    for check in checks:
        name = "".join(word.capitalize() for word in check.split("_"))
        if not re.search(rf"\brfcalc_package_test\({name}\b", registered):
            problems.append(f"tests/package/check.py defines check_{check}, "
                            "which tests/package/CMakeLists.txt never "
                            f"registers: add rfcalc_package_test({name} ...) "
                            "with the conditions of the builds that have it")
    for problem in problems:
        print(f"FAIL: {problem}")
    if problems or not formulas or not screens or not checks:
        return 1
    print(f"passed: {len(formulas)} formulas, {len(screens)} screens and "
          f"{len(checks)} package checks, each with its cases")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
