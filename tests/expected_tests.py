#!/usr/bin/env python3
"""A strict build has every test that the project defines for its
configuration, by name, and none of them may skip. The names come from the
project, not from tests/CMakeLists.txt: the recorded sessions in
tests/sessions, the GoogleTest cases in tests/*_test.cc, the checks of each
kind of package, and the rules below for what each configuration runs.

Usage: expected_tests.py BUILD_DIR CTEST FACT...
  FACT is one of: linux, windows, cross, cpus=A,B (the processors qemu is
  told to be), libcxx, gtest, strace, package=deb|tgz|zip, debarch=NAME,
  arm (a 32-bit ARM target), static, asan.
"""
import glob
import json
import os
import re
import subprocess
import sys

TESTS = os.path.dirname(os.path.abspath(__file__))
# The sessions that show what libc++ reads otherwise at a value prompt.
LIBSTDCXX_ONLY = {"junk_and_cut_short"}
# AddressSanitizer maps more memory than a data limit allows.
ASAN_LEAVES_OUT = {"HostileInputTest.EndlessWordLeavesMemoryFlat"}
# Every package build makes its package and checks it, and shows that the
# checks reject a wrong package.
PACKAGE_CHECKS = ["Make", "Name", "Members", "Contents", "Dated", "Program",
                  "RejectsAWrongPackage"]
PACKAGE_KIND_CHECKS = {"deb": ["Control", "Hardening", "Lintian", "AptPath"],
                       "tgz": [], "zip": ["Manual", "WindowsSession"]}


def sessions(libcxx):
    """The sessions that the program is run on: those whose output holds no
    <clear> mark (that one is checked in-process)."""
    found = []
    for out in sorted(glob.glob(os.path.join(TESTS, "sessions", "*.out"))):
        name = os.path.basename(out)[:-4]
        if "<clear>" in open(out, encoding="latin-1").read():
            continue
        if libcxx and name in LIBSTDCXX_ONLY:
            continue
        found.append(name)
    return found


def gtest_cases():
    found = []
    for source in sorted(glob.glob(os.path.join(TESTS, "*_test.cc"))):
        text = open(source, encoding="utf-8").read()
        found += [f"{suite}.{name}" for suite, name in
                  re.findall(r"^TEST(?:_F)?\((\w+), *(\w+)\)", text, re.M)]
    return found


def expected(facts):
    names = []
    cpus = next((f[5:].split(",") for f in facts if f.startswith("cpus=")),
                [""])
    native = "cross" not in facts
    package = next((f[8:] for f in facts if f.startswith("package=")), "")
    for cpu in cpus:
        suffix = f".{cpu}" if cpu else ""
        for session in sessions("libcxx" in facts):
            names.append(f"Session.{session}{suffix}")
            if "linux" in facts:
                names.append(f"SessionPolish.{session}{suffix}")
                names.append(f"SessionMissingLocale.{session}{suffix}")
        names += [f"SessionCrLf.every_screen{suffix}", f"Arguments{suffix}",
                  f"FailedStreams{suffix}"]
    if native or "windows" in facts:
        names.append("TerminalTest")
    if native:
        names += ["TerminalTest.RejectsAWrongProgram",
                  "Session.RejectsAWrongProgram"]
    if "windows" in facts:
        names += ["WinePrefix", "WineServerGone"]
    if native:
        names += ["DocExamplesTest", "DocExamplesTest.RejectsAWrongExample",
                  "ReadmeCommandsTest", "ReadmeCommandsTest.RejectsAMissingRow",
                  "VersionTest", "VersionTest.RejectsEachMismatch",
                  "ManualFormTest", "ManualFormTest.RejectsAWideLine"]
        if not package:
            names += ["InstallAndRemove",
                      "InstallAndRemove.RejectsAWrongInstall"]
    if "linux" in facts:
        names += ["HardeningFlags",
                  "HardeningFlags.RejectsAnUnhardenedCommand"]
    names += ["StrictBuild.MissingToolStopsTheConfigure",
              "StrictBuild.HasEveryTest.RejectsAMissingTest"]
    if "gtest" in facts:
        names.append("StrictBuild.SkipFails")
        names += [case for case in gtest_cases()
                  if not case.startswith("StrictBuildTest.")
                  and ("strace" in facts
                       or not case.startswith("SystemFailureTest."))
                  and not ("asan" in facts and case in ASAN_LEAVES_OUT)]
    if package:
        checks = PACKAGE_CHECKS + PACKAGE_KIND_CHECKS[package]
        if package == "deb" and "debarch=armhf" in facts:
            checks.append("IllegalOnArm1176")
        if "arm" in facts and "static" in facts:
            checks.append("Arm")
        if package == "tgz" and native:
            checks.append("TarballSteps")
        names += [f"Package.{check}" for check in checks]
    return names


def main(build_dir, ctest, *facts):
    listed = json.loads(subprocess.run(
        [ctest, "--test-dir", build_dir, "--show-only=json-v1"],
        check=True, stdout=subprocess.PIPE).stdout)["tests"]
    have = {test["name"]: test for test in listed}
    wanted = expected(facts)
    missing = [name for name in wanted if name not in have]
    skipping = [name for name, test in have.items()
                for prop in test.get("properties", [])
                if prop["name"] in ("SKIP_RETURN_CODE",
                                    "SKIP_REGULAR_EXPRESSION")
                and not name.startswith(tuple(gtest_cases()))]
    status = 0
    if missing:
        print(f"FAIL: the build lacks {len(missing)} of the tests that its "
              f"configuration defines: {', '.join(missing)}")
        status = 1
    if skipping:
        print(f"FAIL: tests that may skip in a strict build: "
              f"{', '.join(skipping)}")
        status = 1
    if not wanted:
        print("FAIL: no test expected")
        status = 1
    if status == 0:
        print(f"passed: {len(wanted)} tests that the configuration defines "
              f"are there ({' '.join(facts)}), none may skip")
    return status


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
