#!/usr/bin/env python3
"""The hardening that Debian's dpkg-buildflags gives its own packages
(hardening=+all) is on every compile command of the build: the stack
protector, stack clash protection and control-flow protection where the
compiler takes them, and _FORTIFY_SOURCE=2 wherever the optimizer runs (not
in a Debug build). The binary cannot show the last three for sure, so they
are read where they are given.

Usage: compile_flags.py COMPILE_COMMANDS_JSON BUILD_TYPE
"""
import json
import shlex
import subprocess
import sys


def taken(compiler, flag):
    return subprocess.run([compiler, flag, "-x", "c++", "-c", "-o",
                           "/dev/null", "/dev/null"],
                          stderr=subprocess.DEVNULL).returncode == 0


def main(commands_file, build_type):
    commands = json.load(open(commands_file))
    if not commands:
        print(f"FAIL: {commands_file} holds no compile command")
        return 1
    compiler = shlex.split(commands[0]["command"])[0]
    wanted = ["-fstack-protector-strong"]
    wanted += [flag for flag in ["-fstack-clash-protection",
                                 "-fcf-protection"] if taken(compiler, flag)]
    if build_type != "Debug":
        wanted.append("-D_FORTIFY_SOURCE=2")
    failed = 0
    for flag in wanted:
        lacking = [c["file"] for c in commands
                   if flag not in shlex.split(c["command"])]
        if lacking:
            print(f"FAIL: {flag} missing for {', '.join(lacking)}")
            failed += 1
        else:
            print(f"{flag} on all {len(commands)} compile commands")
    if failed:
        return 1
    print(f"passed: {len(wanted)} flags on each of the {len(commands)} "
          "compile commands")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
