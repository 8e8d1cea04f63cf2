#!/usr/bin/env python3
"""Records every recorded output of the dialogue anew with a build's rfcalc:
each session of tests/sessions (NAME.in typed, NAME.out what rfcalc
printed; cleared_screens.out, whose <clear> marks only the in-process test
can draw, through that test) and tests/help.out, what --help prints.

The outputs of another build are recorded with it where it is built here
(tests/sessions/libcxx/ with build/libcxx), and derived otherwise: every
line that the recordings above changed is changed in them as well, each
line added or removed after the same line as there. A derived output is
checked by its own build (the libcxx workflow, and the zip's for
tests/help.windows.out); the script names each one, and the lines of it
that no other recording shows, which it could not check.

Read `git diff tests/sessions/ tests/help.out tests/help.windows.out`
before committing: a recording takes whatever rfcalc prints now, faults
included.

Usage: record_sessions.py [BUILD_DIR]
  BUILD_DIR: a Linux build of rfcalc with its tests (build/default when
  none is given), run under its emulator where it is cross-built.
"""
import difflib
import glob
import os
import re
import subprocess
import sys

TESTS = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(TESTS)
SESSIONS = os.path.join(TESTS, "sessions")
# The outputs that each other build records, where it is built, with the
# folder of its build; derived from the rest where it is not.
OTHERS = [("libcxx", glob.glob(os.path.join(SESSIONS, "libcxx", "*.out"))),
          ("zip", [os.path.join(TESTS, "help.windows.out")])]


def read(path):
    with open(path, "rb") as file:
        return file.read()


def write(path, data):
    with open(path, "wb") as file:
        file.write(data)


def emulator(build):
    """The command before a program of `build`: its emulator, if any."""
    cache = os.path.join(build, "CMakeCache.txt")
    if not os.path.exists(cache):
        return None
    found = re.search(r"^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]+=(.*)$",
                      read(cache).decode(errors="replace"), re.M)
    return found.group(1).split(";") if found and found.group(1) else []


def record(build, relative):
    """Records the outputs of `build`: the sessions of the folder
    `relative` of tests/sessions, and, for the top folder, --help.
    {path: (the old bytes, the new bytes)}."""
    run = emulator(build) + [os.path.join(build, "rfcalc")]
    folder = os.path.join(SESSIONS, relative)
    made = {}
    for typed in sorted(glob.glob(os.path.join(folder, "*.in"))):
        out = typed[:-3] + ".out"
        old = read(out) if os.path.exists(out) else b""
        if b"<clear>" in old:
            # The in-process test writes what it gets with RFCALC_RECORD=1.
            subprocess.run(
                emulator(build) + [os.path.join(build, "tests", "rfcalc_tests"),
                                   "--gtest_filter=RecordedSessionTest."
                                   "ClearedWhereMarked"],
                env=dict(os.environ, RFCALC_RECORD="1"), check=True,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        else:
            with open(typed, "rb") as stdin:
                write(out, subprocess.run(run, stdin=stdin, check=True,
                                          stdout=subprocess.PIPE).stdout)
        made[out] = (old, read(out))
    if not relative:
        out = os.path.join(TESTS, "help.out")
        old = read(out)
        write(out, subprocess.run(run + ["--help"], check=True,
                                  stdout=subprocess.PIPE).stdout)
        made[out] = (old, read(out))
    return made


def changes(made):
    """What the recordings changed: {old line: {new line}} where lines were
    replaced one for one, and {(line before, old lines, line after): {new
    lines}} where lines were added or removed."""
    lines, blocks = {}, {}
    for old, new in made.values():
        a, b = old.split(b"\n"), new.split(b"\n")
        matcher = difflib.SequenceMatcher(None, a, b, autojunk=False)
        for tag, i1, i2, j1, j2 in matcher.get_opcodes():
            if tag == "equal":
                continue
            if tag == "replace" and i2 - i1 == j2 - j1:
                for x, y in zip(a[i1:i2], b[j1:j2]):
                    lines.setdefault(x, set()).add(y)
            else:
                key = (a[i1 - 1] if i1 else None, tuple(a[i1:i2]),
                       a[i2] if i2 < len(a) else None)
                blocks.setdefault(key, set()).add(tuple(b[j1:j2]))
    return lines, blocks


def derive(text, lines, blocks):
    """`text` with the changes made; and how many of its lines no other
    recording shows, and how many it could not change for want of one
    answer."""
    a = text.split(b"\n")
    out, unsure = [], 0
    i = 0
    while i <= len(a):
        for (before, old, after), news in blocks.items():
            n = len(old)
            if before != (a[i - 1] if i else None) or \
                    tuple(a[i:i + n]) != old or \
                    after != (a[i + n] if i + n < len(a) else None):
                continue
            if len(news) != 1:
                unsure += 1
                continue
            out.extend(next(iter(news)))
            i += n
            break
        if i == len(a):
            break
        line = a[i]
        if len(lines.get(line, ())) > 1:
            unsure += 1
        out.append(next(iter(lines[line])) if len(lines.get(line, ())) == 1
                   else line)
        i += 1
    return b"\n".join(out), unsure


def main(argv):
    if len(argv) > 1 or (argv and argv[0].startswith("-")):
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(argv[0] if argv else
                            os.path.join(SOURCE, "build", "default"))
    if emulator(build) is None or not os.path.exists(
            os.path.join(build, "rfcalc")):
        print(f"record_sessions.py: no Linux build of rfcalc in {build}: "
              "build it first (cmake --build --preset default)",
              file=sys.stderr)
        return 1
    made = record(build, "")
    for path, (old, new) in made.items():
        said = "changed" if old != new else "as it was"
        print(f"recorded {os.path.relpath(path, SOURCE)}: {said}")
    lines, blocks = changes(made)
    for preset, outputs in OTHERS:
        other = os.path.join(SOURCE, "build", preset)
        if preset == "libcxx" and os.path.exists(
                os.path.join(other, "rfcalc")):
            for path, (old, new) in record(other, "libcxx").items():
                said = "changed" if old != new else "as it was"
                print(f"recorded {os.path.relpath(path, SOURCE)} with "
                      f"build/{preset}: {said}")
            continue
        shown = {line for _, new in made.values() for line in new.split(b"\n")}
        for path in outputs:
            old = read(path)
            new, unsure = derive(old, lines, blocks)
            write(path, new)
            own = len({line for line in new.split(b"\n")
                       if line and line not in shown})
            print(f"derived {os.path.relpath(path, SOURCE)}: "
                  f"{'changed' if new != old else 'as it was'}; {own} lines "
                  f"of its own, which the {preset} build checks "
                  f"(cmake --workflow --preset {preset})" +
                  (f"; {unsure} places with more than one change to make, "
                   "left as they were" if unsure else ""))
    print("read git diff tests/sessions/ tests/help.out tests/help.windows.out"
          " before committing: a recording takes whatever rfcalc prints now, "
          "faults included")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
