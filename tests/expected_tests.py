#!/usr/bin/env python3
"""A strict build has exactly the tests, with their labels, that the list of
its preset names, tests/expected/PRESET.tests, and none of them may skip.
When each test runs is stated once, by the conditions that register it
(tests/CMakeLists.txt, tests/package/CMakeLists.txt); each preset's list is
what those conditions gave it, recorded and reviewed as a diff, as CMake's
own tests keep their expected output. A test that a configuration lost, or
one that it gained, fails here until the list is recorded anew.

The tests that the sources define come in families: the recorded
sessions, the GoogleTest cases of tests/*_test.cc, the checks of
tests/package/check.py. A list states the first two as families ("<case>",
"Suite.*", "KIND.<session>"), which stand for every test of them that the
sources define, and names what its build leaves out of them ("# not run
here: NAME"); so a case or a session added needs no line, and a build that
stops running one fails here, naming it. Every other test, a package check
among them, stands by its name. The lists together must run every test
that the sources define; tests/formulas_test.cc must call every function of
calc/formulas.h, and the screen tests must type every code of kScreens.
CONTRIBUTING.md's tables of labels, of must-reject runs and of package
checks must name exactly those of the lists. No test preset filters a
build's tests: what a build runs is what it registers.

Usage: expected_tests.py check BUILD_DIR CTEST LIST [--without NAME]
                                                    [--with NAME]
         the build's tests against LIST; --with and --without change the
         list as read, for the runs that must be rejected. With
         RFCALC_RECORD=1 set, LIST is first written from the build.
       expected_tests.py record
         builds each preset that has a list and a build folder, and writes
         its list from the build; every other list loses the tests that the
         sources no longer define, which its own build checks
         (StrictBuild.HasEveryTest); names each list that it could not
         write
       expected_tests.py record BUILD_DIR [CTEST]
         writes the list of the build's preset from the build
       expected_tests.py inventory [--leave-out NAME]... [SOURCE...]
         the lists name every test that the sources define (and that
         SOURCE, a test source more, defines, with NAME left out of every
         list), and CONTRIBUTING.md's tables name what the lists hold
"""
import glob
import json
import os
import re
import subprocess
import sys

TESTS = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(TESTS)
LISTS = os.path.join(TESTS, "expected")
# The GoogleTest cases that only run to show that a skip fails, as the test
# StrictBuild.SkipFails.
NOT_ON_THEIR_OWN = ("StrictBuildTest.",)
# The label of the fuzz preset's one test, whose build has no list.
FUZZ_LABELS = {"fuzz"}


class Failed(Exception):
    pass


# The shortest time limit that rfcalc_time_limit (cmake/tools.cmake) gives.
LEAST_LIMIT = 60


def built(build_dir, ctest):
    """{name: (labels, may skip, time limit)} of the build's tests, as CTest
    has them."""
    listed = json.loads(subprocess.run(
        [ctest, "--test-dir", build_dir, "--show-only=json-v1"],
        check=True, stdout=subprocess.PIPE).stdout)["tests"]
    found = {}
    for test in listed:
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        found[test["name"]] = (
            ";".join(sorted(props.get("LABELS", []))),
            "SKIP_RETURN_CODE" in props or "SKIP_REGULAR_EXPRESSION" in props,
            float(props.get("TIMEOUT", 0)))
    return found


NOT_RUN = "# not run here: "
# A line of a list may stand for a family of the sources' tests, so that a
# test added to the sources needs no line: "<case>" for every GoogleTest
# case (but those of a suite that a line "Suite.*" names), "Suite.*" for
# every case of that suite, and "KIND.<session>" (after KIND, a folder of
# tests/sessions and a dot where the session is one of that folder's, and
# after <session> a processor's suffix where it has one) for every session
# of tests/sessions or of that folder. "# not run here: NAME" takes a test
# of them out, "# not run here: Suite.*" every case of that suite.
CASE = "<case>"
SESSION = "<session>"


def read_list(path):
    """({name or family: labels}, {name or suite's cases not run}) of a
    list file."""
    tests, left = {}, set()
    for line in open(path, encoding="utf-8").read().splitlines():
        if line.startswith(NOT_RUN):
            left.add(line[len(NOT_RUN):])
        elif line and not line.startswith("#"):
            name, _, labels = line.partition(" ")
            tests[name] = labels
    return tests, left


def source_cases():
    return [case for case in gtest_cases(glob.glob(os.path.join(
        TESTS, "*_test.cc"))) if not case.startswith(NOT_ON_THEIR_OWN)]


def folder_sessions(folder):
    """The sessions of tests/sessions/FOLDER (the top one for "") that the
    program runs, by name: those whose output marks no clearing."""
    found = []
    for out in sorted(glob.glob(os.path.join(TESTS, "sessions", folder,
                                             "*.out"))):
        if "<clear>" not in open(out, encoding="latin-1").read():
            found.append(os.path.basename(out)[:-4])
    return found


# The folders of tests/sessions whose sessions the program runs, each as a
# test's name writes it before the session's.
SESSION_FOLDERS = ("", "libcxx.")
SESSION_FAMILY = re.compile(r"^(\w+)\.((?:\w+\.)?)" + re.escape(SESSION) +
                            r"(.*)$")


def expand(tests, left, cases=None):
    """{test: labels} that the lines of a list stand for, with the sources'
    GoogleTest cases (`cases`, else those of tests/*_test.cc) and
    sessions."""
    cases = source_cases() if cases is None else cases
    found = {}
    if CASE in tests:
        for case in cases:
            found[case] = tests[CASE]
    for name, labels in tests.items():
        if name.endswith(".*"):
            for case in cases:
                if case.startswith(name[:-1]):
                    found[case] = labels
    for name, labels in tests.items():
        family = SESSION_FAMILY.match(name)
        if family:
            kind, folder, suffix = family.groups()
            for session in folder_sessions(folder[:-1]):
                found[f"{kind}.{folder}{session}{suffix}"] = labels
    for name, labels in tests.items():
        if name != CASE and not name.endswith(".*") and \
                not SESSION_FAMILY.match(name):
            found[name] = labels
    for name in left:
        if name.endswith(".*"):
            for case in [c for c in found if c.startswith(name[:-1])]:
                del found[case]
        else:
            found.pop(name, None)
    return found


def expected(path, cases=None):
    return expand(*read_list(path), cases)


def runs(names, test):
    """Whether `names` run `test`, on one processor or on each of several
    (Session.every_screen.arm1176)."""
    return test in names or any(name.startswith(test + ".")
                                for name in names)


def families(cases=None):
    """{family: the tests of it that the sources define}."""
    return {
        "session": sessions(),
        "GoogleTest case": source_cases() if cases is None else cases,
        "package check": package_checks(),
    }


def compact(tests):
    """The lines of a list that stand for `tests` ({name: labels}, a
    build's): a family where the build runs most of it with the same
    labels, each test of it that the build leaves out as not run here, and
    every other test by its name. ({line: labels}, [not run])."""
    lines, left = {}, []
    rest = dict(tests)
    # The GoogleTest cases, by the labels that most of them have, and each
    # suite whose cases all have other labels.
    cases = source_cases()
    run = {case: rest[case] for case in cases if case in rest}
    if run:
        labels = sorted(run.values())
        common = max(labels, key=labels.count)
        lines[CASE] = common
        for suite in sorted({case.split(".")[0] for case in cases}):
            own = [c for c in cases if c.split(".")[0] == suite]
            ran = {run[c] for c in own if c in run}
            if not ran:
                left.append(f"{suite}.*")
                continue
            if len(ran) == 1 and ran != {common}:
                lines[f"{suite}.*"] = ran.pop()
            left += [c for c in own if c not in run]
        for case in run:
            del rest[case]
    # The sessions, by kind, folder and processor: a family where the
    # build runs at least two of them, or all of its folder's, with the
    # same labels.
    named = {folder: folder_sessions(folder[:-1]) for folder in SESSION_FOLDERS}
    groups = {}
    for name, labels in tests.items():
        for folder, folder_named in named.items():
            for session in folder_named:
                kind, dot, after = name.partition(f".{folder}{session}")
                if dot and kind in SESSION_KINDS and (
                        not after or after.startswith(".")) and \
                        "." not in kind:
                    groups.setdefault((kind, folder, after), {})[session] = \
                        (name, labels)
    for (kind, folder, suffix), ran in sorted(groups.items()):
        if len({labels for _, labels in ran.values()}) > 1 or (
                len(ran) < 2 and len(ran) < len(named[folder])):
            continue
        lines[f"{kind}.{folder}{SESSION}{suffix}"] = \
            next(iter(ran.values()))[1]
        for session in named[folder]:
            if session in ran:
                rest.pop(ran[session][0], None)
            else:
                left.append(f"{kind}.{folder}{session}{suffix}")
    lines.update(rest)
    # Package checks that a package build leaves out.
    if any(name.startswith("Package.") for name in tests):
        left += [check for check in package_checks() if check not in tests]
    if expand(lines, set(left)) != tests:
        raise Failed("the lines made for the build do not stand for its "
                     "tests: a fault of tests/expected_tests.py")
    return lines, sorted(left)


def cache(build_dir, variable):
    text = open(os.path.join(build_dir, "CMakeCache.txt"),
                encoding="utf-8").read()
    found = re.search(rf"^{variable}:[A-Z]+=(.*)$", text, re.M)
    return found.group(1) if found else ""


def list_of(build_dir):
    preset = cache(build_dir, "RFCALC_PRESET")
    if not preset:
        raise Failed("the build was not made from a preset (RFCALC_PRESET "
                     "is not set), so no list of its tests applies")
    return os.path.join(LISTS, f"{preset}.tests")


def record(build_dir, ctest="ctest", path=None):
    path = path or list_of(build_dir)
    tests = built(build_dir, ctest)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_list(path, *compact({name: labels
                               for name, (labels, _, _) in tests.items()}))
    print(f"recorded {len(tests)} tests in {os.path.relpath(path, SOURCE)}")


def read_presets():
    """CMakePresets.json, and {name: configure preset} of it."""
    presets = json.load(open(os.path.join(SOURCE, "CMakePresets.json"),
                             encoding="utf-8"))
    return presets, {preset["name"]: preset
                     for preset in presets["configurePresets"]}


def inherited(configure, name, pick):
    """What `pick` finds in the configure preset `name`, else in the presets
    it inherits from, in CMake's order; None where none has it."""
    preset = configure[name]
    found = pick(preset)
    if found is not None:
        return found
    bases = preset.get("inherits", [])
    for base in [bases] if isinstance(bases, str) else bases:
        found = inherited(configure, base, pick)
        if found is not None:
            return found
    return None


def presets():
    """{configure preset: its build folder}, as CMakePresets.json has them."""
    _, configure = read_presets()
    folders = {name: inherited(configure, name,
                               lambda preset: preset.get("binaryDir"))
               for name in configure}
    return {name: folder.replace("${sourceDir}", SOURCE)
            .replace("${presetName}", name)
            for name, folder in folders.items() if folder}


SESSION_KINDS = ("Session", "SessionPolish", "SessionMissingLocale",
                 "SessionCrLf")


def derive(path):
    """Brings the list at `path` up to date with the sources where its
    build is not here. A GoogleTest case or a session added needs nothing,
    as a family's line stands for it; a test that the sources no longer
    define leaves the list. Returns what changed; a package check added
    needs the build (None)."""
    tests, left = read_list(path)
    cases = source_cases()
    suites = {case.split(".")[0] for case in cases}
    names = [s[len("Session."):] for s in sessions()]
    changed = []
    for name in sorted(set(tests) | left):
        if name == CASE or SESSION_FAMILY.match(name):
            continue
        suite, _, rest = name.partition(".")
        if name.endswith(".*"):
            gone = suite not in suites
        else:
            gone = suite in suites and name not in cases and "." not in rest
        # (A must-reject run, Session.RejectsAWrongProgram, is no session.)
        gone = gone or (suite in SESSION_KINDS and ".Rejects" not in name and
                        not any(rest == s or rest.startswith(s + ".")
                                for s in names))
        if gone:
            tests.pop(name, None)
            left.discard(name)
            changed.append(f"-{name}")
    checks = package_checks()
    if any(check in tests for check in checks) and any(
            check not in tests and check not in left for check in checks):
        return None
    if changed:
        write_list(path, tests, sorted(left))
    return changed


def write_list(path, tests, left):
    with open(path, "w", encoding="utf-8") as out:
        out.write(f"# The tests of the preset {os.path.basename(path)[:-6]}"
                  ", with their labels: written by\n# tests/expected_tests.py "
                  "record, reviewed as a diff. <case> and Suite.* stand\n# "
                  "for the GoogleTest cases of the sources, <session> for "
                  "the sessions of\n# tests/sessions (or of its folder named "
                  "before it); \"not run here\" takes one\n# out.\n")
        for name in sorted(tests):
            out.write(f"{name} {tests[name]}\n")
        for name in left:
            out.write(f"{NOT_RUN}{name}\n")


def tested_presets():
    """The workflow presets whose build has tests: every one but fuzz's,
    which builds no tests/."""
    presets_file, configure = read_presets()

    def variable(name, key):
        return inherited(configure, name,
                         lambda preset: preset.get("cacheVariables", {})
                         .get(key))
    return {step["name"] for flow in presets_file["workflowPresets"]
            for step in flow["steps"] if step["type"] == "configure"
            and variable(step["name"], "BUILD_TESTING") != "OFF"}


def record_all():
    """Every list whose preset has a build folder, built first, so that the
    GoogleTest cases are found in the suite as it is now, and a new list
    for each workflow preset with tests that has a build folder and no list
    yet; every other list derived from the sources."""
    folders = presets()
    missed = []
    paths = set(glob.glob(os.path.join(LISTS, "*.tests")))
    for preset in tested_presets():
        path = os.path.join(LISTS, preset + ".tests")
        if path not in paths and folders.get(preset):
            if os.path.exists(os.path.join(folders[preset],
                                           "CMakeCache.txt")):
                paths.add(path)
            else:
                missed.append(f"{preset} (no list and no build yet: cmake "
                              f"--preset {preset}, then record again)")
    for path in sorted(paths):
        preset = os.path.basename(path)[:-len(".tests")]
        folder = folders.get(preset)
        if not folder or not os.path.exists(os.path.join(folder,
                                                         "CMakeCache.txt")):
            changed = derive(path)
            if changed is None:
                missed.append(f"{preset} (a package check is new: cmake "
                              f"--preset {preset}, then record again)")
            else:
                print(f"derived {os.path.relpath(path, SOURCE)} from the "
                      f"sources, as no build of {preset} is here: "
                      f"{', '.join(changed) or 'as it was'}")
            continue
        built_now = subprocess.run(["cmake", "--build", "--preset", preset],
                                   cwd=SOURCE, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True)
        if built_now.returncode != 0:
            print(built_now.stdout[-3000:])
            missed.append(f"{preset} (its build failed: cmake --build "
                          f"--preset {preset})")
            continue
        record(folder, "ctest", path)
    for preset in missed:
        print(f"not recorded: {preset}")
    return 1 if missed else 0


def check(build_dir, ctest, path, *changes):
    if os.environ.get("RFCALC_RECORD") == "1" and not changes:
        record(build_dir, ctest, path)
    if not os.path.exists(path):
        raise Failed(f"{os.path.relpath(path, SOURCE)} is missing: record it "
                     f"with tests/expected_tests.py record {build_dir}")
    wanted = expected(path)
    for option, name in zip(changes[::2], changes[1::2]):
        if option == "--with":
            wanted[name] = wanted.get(name, "")
        elif option == "--without":
            wanted.pop(name, None)
        else:
            raise Failed(f"unknown option {option}")
    have = built(build_dir, ctest)
    missing = sorted(set(wanted) - set(have))
    extra = sorted(set(have) - set(wanted))
    relabelled = sorted(f"{name} ({have[name][0]}, listed {wanted[name]})"
                        for name in set(have) & set(wanted)
                        if have[name][0] != wanted[name])
    # GoogleTest's cases carry a rule for a skip, but in a strict build the
    # suite's main makes a skip fail (StrictBuild.SkipFails shows it).
    cases = set(gtest_cases(glob.glob(os.path.join(TESTS, "*_test.cc"))))
    skipping = sorted(name for name, (_, skips, _) in have.items()
                      if skips and name not in cases)
    unlimited = sorted(f"{name} ({limit:g} s)"
                       for name, (_, _, limit) in have.items()
                       if limit < LEAST_LIMIT)
    problems = []
    shown = os.path.relpath(path, SOURCE)
    if missing:
        problems.append(f"the build lacks {len(missing)} of the tests that "
                        f"{shown} lists: {', '.join(missing)}")
    if extra:
        problems.append(f"the build has {len(extra)} "
                        f"test{'s' if len(extra) > 1 else ''} that {shown} "
                        f"does not list: {', '.join(extra)}")
    if relabelled:
        problems.append(f"labelled otherwise than {shown} says: "
                        f"{', '.join(relabelled)}")
    if skipping:
        problems.append(f"tests that may skip in a strict build: "
                        f"{', '.join(skipping)}")
    if unlimited:
        problems.append(f"tests whose time limit is not made by "
                        f"rfcalc_time_limit (cmake/tools.cmake), which gives "
                        f"at least {LEAST_LIMIT} s: {', '.join(unlimited)}; "
                        "register them with the seconds they take idle")
    if not wanted:
        problems.append(f"{shown} lists no test")
    if problems:
        for problem in problems:
            print(f"FAIL: {problem}")
        print(f"Where the build is right (a test added or moved on "
              f"purpose), record the list anew and read its diff:\n"
              f"  tests/expected_tests.py record {build_dir}\n"
              f"  git diff {shown}\n"
              f"(tests/expected_tests.py record alone records every list "
              f"whose build is there)")
        return 1
    print(f"passed: {len(wanted)} tests, with their labels, as {shown} "
          "lists them; none may skip")
    return 0


def gtest_cases(sources):
    found = []
    for source in sources:
        text = open(source, encoding="utf-8").read()
        found += [f"{suite}.{name}" for suite, name in
                  re.findall(r"^TEST(?:_F)?\((\w+), *(\w+)\)", text, re.M)]
    return found


def package_checks():
    """The test names of tests/package/check.py's checks: check_apt_path
    runs as Package.AptPath."""
    text = open(os.path.join(TESTS, "package", "check.py"),
                encoding="utf-8").read()
    return ["Package." + "".join(word.capitalize()
                                 for word in name.split("_"))
            for name in re.findall(r"^def check_(\w+)\(", text, re.M)]


def sessions():
    """The sessions that the program runs: those of sessions/ whose output
    marks no clearing, and those of sessions/libcxx/ (as Session.libcxx.NAME)."""
    return [f"Session.{folder}{name}" for folder in SESSION_FOLDERS
            for name in folder_sessions(folder[:-1])]


def table(text, heading, column):
    """What the cells of `column` name in backquotes, in the table whose
    heading row is `heading`: "`a`, `b`" gives both."""
    at = text.find(heading)
    if at < 0:
        raise Failed(f"CONTRIBUTING.md has no table '{heading}'")
    rows = text[at:].split("\n\n", 1)[0].splitlines()[2:]
    return {name for row in rows
            for name in re.findall(r"`([^`]+)`", row.split(" | ")[column])}


def inventory(*more):
    left_out = set()
    while more[:1] == ("--leave-out",) and len(more) > 1:
        left_out.add(more[1])
        more = more[2:]
    lists = sorted(glob.glob(os.path.join(LISTS, "*.tests")))
    named, labels = set(), set(FUZZ_LABELS)
    sources = sorted(glob.glob(os.path.join(TESTS, "*_test.cc"))) + list(more)
    cases = [case for case in gtest_cases(sources)
             if not case.startswith(NOT_ON_THEIR_OWN)]
    for path in lists:
        tests, left = read_list(path)
        for name, labelled in expand(tests, left | left_out, cases).items():
            named.add(name)
            labels.update(labelled.split(";"))
    defined = sessions() + package_checks() + cases
    problems = []
    # Every calculation is tested as a formula.
    formulas = re.findall(r"^double (\w+)\(",
                          open(os.path.join(SOURCE, "calc", "formulas.h"),
                               encoding="utf-8").read(), re.M)
    tested = open(os.path.join(TESTS, "formulas_test.cc"),
                  encoding="utf-8").read()
    for formula in formulas:
        if not re.search(rf"\b{formula}\(", tested):
            problems.append(f"calc/formulas.h declares {formula}, which "
                            "tests/formulas_test.cc never calls: add its "
                            "cases there")
    # Every screen of kScreens has its cases in a screen test.
    screens = re.findall(r'^\s*\{"(\d+)", (?:nullptr|"[^"]*"), (\w+)\},',
                      open(os.path.join(SOURCE, "console", "dialogue.cc"),
                           encoding="utf-8").read(), re.M)
    screen_tests = "".join(
        open(os.path.join(TESTS, name), encoding="utf-8").read()
        for name in ("rf_screens_test.cc", "conversion_screens_test.cc"))
    for code, screen in screens:
        if not re.search(rf'"{code}[ "]', screen_tests):
            problems.append(f"screen {code} ({screen}) has no case in "
                            "tests/rf_screens_test.cc or "
                            "tests/conversion_screens_test.cc: add them")
    # What to do where no build runs a test, by its family.
    advice = {
        "session": "every build finds the sessions by themselves, and each "
                   "list has a line that stands for them: has a list left "
                   "it out ('not run here')?",
        "GoogleTest case": "every build with GoogleTest runs each case by "
                           "itself, and each of their lists has a line "
                           "that stands for the cases: has a list left it "
                           "out ('not run here')?",
        "package check": "register it in tests/package/CMakeLists.txt under "
                         "the conditions of the builds that have it, and "
                         "record their lists (tests/expected_tests.py "
                         "record)",
    }
    for family, tests in families(cases).items():
        unlisted = [name for name in tests if not runs(named, name)]
        if unlisted:
            problems.append(f"no build runs the {family} "
                            f"{', '.join(unlisted)}: {advice[family]}")
    # Each list of a package build runs, or records as not run, every
    # package check: a check added since the list was recorded is in
    # neither, and only its build can tell where it runs.
    for path in lists:
        tests, left = read_list(path)
        checks = package_checks()
        stale = [check for check in checks
                 if any(c in tests for c in checks)
                 and check not in tests and check not in left]
        if stale:
            preset = os.path.basename(path)[:-len(".tests")]
            problems.append(
                f"tests/expected/{preset}.tests neither runs nor leaves out "
                f"{', '.join(stale)}, which tests/package/check.py defines: "
                f"cmake --preset {preset}, then tests/expected_tests.py "
                "record, and read git diff tests/expected/")
    # Each workflow whose build has tests (all but fuzz's, which builds no
    # tests/) has its list, and each list is a workflow's.
    tested = tested_presets()
    listed = {os.path.basename(path)[:-len(".tests")] for path in lists}
    for preset in sorted(tested - listed):
        problems.append(f"the workflow preset {preset} builds tests, but "
                        f"tests/expected/{preset}.tests is missing: "
                        f"cmake --preset {preset}, then "
                        "tests/expected_tests.py record")
    for preset in sorted(listed - tested):
        problems.append(f"tests/expected/{preset}.tests is the list of no "
                        "workflow preset's build: remove it")
    # When a test runs is stated by the conditions that register it alone:
    # a test preset that filters would run less than the list says.
    test_presets = read_presets()[0]["testPresets"]
    for preset in test_presets:
        if "filter" in preset:
            problems.append(f"the test preset {preset['name']} filters its "
                            "build's tests: leave a test out where "
                            "tests/CMakeLists.txt registers it instead")
    text = open(os.path.join(SOURCE, "CONTRIBUTING.md"),
                encoding="utf-8").read()
    # (the table's heading row, its column, what the lists hold for it)
    for heading, column, held in [
            ("| label | tests |", 0, labels - {""}),
            ("| checker | must reject |", 1,
             {name for name in named if ".Rejects" in name}),
            ("| test | checks |", 0,
             {name for name in named if name.startswith("Package.")
              and ".Rejects" not in name})]:
        rows = {row for row in table(text, heading, column)
                if column == 0 or ".Rejects" in row}
        if rows != held:
            problems.append(
                f"CONTRIBUTING.md's table '{heading}' names otherwise than "
                f"the lists: it lacks {sorted(held - rows)}, and names "
                f"{sorted(rows - held)}, which no list holds")
    for problem in problems:
        print(f"FAIL: {problem}")
    if problems or not defined or not formulas or not screens:
        return 1
    print(f"passed: {len(defined)} tests of the sources in the "
          f"{len(lists)} lists, {len(formulas)} formulas and {len(screens)} "
          "screens tested, and "
          "CONTRIBUTING.md's 3 tables as they are")
    return 0


def main(argv):
    try:
        if len(argv) >= 4 and argv[0] == "check":
            return check(*argv[1:])
        if argv == ["record"]:
            return record_all()
        if len(argv) in (2, 3) and argv[0] == "record":
            record(*argv[1:])
            return 0
        if argv and argv[0] == "inventory":
            return inventory(*argv[1:])
    except Failed as failure:
        print(f"FAIL: {failure}")
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
