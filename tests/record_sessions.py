#!/usr/bin/env python3
"""Records every recorded output of the dialogue anew, each with the build
that prints it: each session of tests/sessions (NAME.in typed, NAME.out
what rfcalc printed; cleared_screens.out, whose <clear> marks only the
in-process test can draw, through that test), tests/help.out and
tests/help.windows.out (what --help prints on Linux and on Windows; every
program holds both texts, and the in-process test HelpTest writes them),
and the sessions of tests/sessions/libcxx/, which only a build with libc++
prints: with build/libcxx, which it configures and builds first where
clang and libc++ are installed.

Nothing is derived: each build it records with is brought up to date
first, whole, so that every program that the suite runs (calc_eval among
them) is the one that printed the recordings. A recording that it could
not make is named, on every run, and it then exits with status 1, having
recorded the rest.

Read `git diff tests/` before committing: a recording takes whatever rfcalc
prints now, faults included.

Usage: record_sessions.py [BUILD_DIR]
  BUILD_DIR: a Linux build of rfcalc with its tests (build/default when
  none is given), run under its emulator where it is cross-built.
"""
import glob
import os
import re
import subprocess
import sys

TESTS = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(TESTS)
SESSIONS = os.path.join(TESTS, "sessions")
# What the in-process tests write with RFCALC_RECORD=1.
IN_PROCESS = "RecordedSessionTest.ClearedWhereMarked:HelpTest.*"


def read(path):
    with open(path, "rb") as file:
        return file.read()


def write(path, data):
    with open(path, "wb") as file:
        file.write(data)


def emulator(build):
    """The command before a program of `build`: its emulator, if any; None
    where `build` is no configured build."""
    cache = os.path.join(build, "CMakeCache.txt")
    if not os.path.exists(cache):
        return None
    found = re.search(r"^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]+=(.*)$",
                      read(cache).decode(errors="replace"), re.M)
    return found.group(1).split(";") if found and found.group(1) else []


def brought_up_to_date(build):
    """Builds all of `build`; what failed, or None."""
    done = subprocess.run(["cmake", "--build", build],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True)
    if done.returncode != 0:
        return done.stdout.strip().splitlines()[-1:] or ["cmake --build failed"]
    return None


def record(build, relative, in_process):
    """Records the sessions of the folder `relative` of tests/sessions with
    `build`, and with `in_process` also what the in-process tests write.
    [(path, the old bytes)]."""
    run = emulator(build) + [os.path.join(build, "rfcalc")]
    folder = os.path.join(SESSIONS, relative)
    made = []
    olds = {}
    if in_process:
        outputs = [os.path.join(TESTS, "help.out"),
                   os.path.join(TESTS, "help.windows.out"),
                   os.path.join(SESSIONS, "cleared_screens.out")]
        olds = {path: read(path) if os.path.exists(path) else b""
                for path in outputs}
        subprocess.run(
            emulator(build) + [os.path.join(build, "tests", "rfcalc_tests"),
                               "--gtest_filter=" + IN_PROCESS],
            env=dict(os.environ, RFCALC_RECORD="1"), check=False,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        made += olds.items()
    for typed in sorted(glob.glob(os.path.join(folder, "*.in"))):
        out = typed[:-3] + ".out"
        if out in olds:
            continue
        old = read(out) if os.path.exists(out) else b""
        with open(typed, "rb") as stdin:
            write(out, subprocess.run(run, stdin=stdin, check=True,
                                      stdout=subprocess.PIPE).stdout)
        made.append((out, old))
    return made


def said(made, how):
    for path, old in made:
        state = "changed" if old != read(path) else "as it was"
        print(f"recorded {os.path.relpath(path, SOURCE)}{how}: {state}")


def libcxx_build():
    """build/libcxx, configured and brought up to date; or why not."""
    build = os.path.join(SOURCE, "build", "libcxx")
    if emulator(build) is None:
        done = subprocess.run(["cmake", "--preset", "libcxx"], cwd=SOURCE,
                              stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            missing = sorted(set(re.findall(r"missing tool: (\S+)",
                                            done.stdout)))
            return None, ("its build could not be configured (cmake --preset"
                          " libcxx" + (f": missing {', '.join(missing)}; "
                                       "tools/install-deps brings them"
                                       if missing else "") + ")")
    failed = brought_up_to_date(build)
    if failed:
        return None, f"build/libcxx does not build: {failed[0]}"
    return build, None


def main(argv):
    if len(argv) > 1 or (argv and argv[0].startswith("-")):
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(argv[0] if argv else
                            os.path.join(SOURCE, "build", "default"))
    if emulator(build) is None:
        print(f"record_sessions.py: no Linux build of rfcalc in {build}: "
              "configure and build it first (cmake --preset default && "
              "cmake --build --preset default)", file=sys.stderr)
        return 1
    failed = brought_up_to_date(build)
    if failed:
        print(f"record_sessions.py: {build} does not build: {failed[0]}",
              file=sys.stderr)
        return 1
    said(record(build, "", True), "")
    not_recorded = []
    other, why = libcxx_build()
    if other:
        said(record(other, "libcxx", False), " with build/libcxx")
    else:
        not_recorded += [
            f"{os.path.relpath(path, SOURCE)}: {why}" for path in
            sorted(glob.glob(os.path.join(SESSIONS, "libcxx", "*.out")))]
    for place in not_recorded:
        print(f"NOT RECORDED: {place}")
    print("read git diff tests/ before committing: a recording takes "
          "whatever rfcalc prints now, faults included")
    if not_recorded:
        print(f"record_sessions.py: {len(not_recorded)} not recorded, "
              "and left as they were: install what they need "
              "(tools/install-deps), then run this again", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
