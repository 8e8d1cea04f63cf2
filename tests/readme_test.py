#!/usr/bin/env python3
"""tests/readme.py finds each command by what it is: in the README as it is,
and in altered copies, where a block more or a block moved changes nothing,
and a command shown twice or not at all is an error, never another command.
"""
import json
import os
import re
import sys

# The tests write nothing into the source tree, compiled modules neither.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import readme  # noqa: E402

TEST = "tools/install-deps && tools/check"
FIRST = ("cmake --preset default && cmake --build --preset default && "
         "build/default/rfcalc")


def main():
    text = open(readme.README, encoding="utf-8").read()
    failed = 0
    # (what is done to the README, the test command expected, or None for
    # an error)
    cases = [
        ("as it is", text, TEST),
        ("a block more above", "```sh\necho hello\n```\n\n" + text, TEST),
        ("the first command after the second", text.replace(
            f"```sh\n{FIRST}\n```", "").replace(
            f"```sh\n{TEST}\n```", f"```sh\n{TEST}\n```\n\n```sh\n{FIRST}\n```"),
         TEST),
        ("the test command twice", text + f"\n```sh\n{TEST}\n```\n", None),
        ("no test command", text.replace(f"```sh\n{TEST}\n```", ""), None),
    ]
    for what, page, expected in cases:
        try:
            found = readme.test_command(page)
        except readme.ReadmeError as error:
            found = None
            said = str(error)
        ok = found == expected
        print(f"{'ok' if ok else 'FAIL'}: {what}: "
              f"{found if found is not None else 'error: ' + said}")
        failed += not ok
    # Root runs every line without its first word sudo: sudo stands at the
    # start of a line or nowhere, and within a line it is an error.
    sudo = [line for line in readme.shell_lines(text) if "sudo" in line]
    for line in sudo:
        readme.as_root(line)
    try:
        readme.as_root("xargs -d '\\n' sudo rm -f -- < manifest")
        print("FAIL: sudo within a line is taken")
        failed += 1
    except readme.ReadmeError as error:
        print(f"ok: sudo within a line: {error}")
    print(f"ok: {len(sudo)} lines with sudo, each at its start")
    # The CMakes that the README names are those that the build needs: the
    # presets' for the first command, which CMakeLists.txt names too, and
    # the plain build's for the command for an older one, up to the last
    # release before the presets'.
    source = os.path.dirname(readme.README)
    lists = open(os.path.join(source, "CMakeLists.txt")).read()
    requirements = open(os.path.join(source, "cmake",
                                     "requirements.cmake")).read()
    presets = json.load(open(os.path.join(source, "CMakePresets.json")))
    need = presets["cmakeMinimumRequired"]
    flat = " ".join(text.split())
    newer = [f"{need['major']}.{need['minor']}",
             re.search(r"set\(RFCALC_PRESETS_CMAKE (\d+\.\d+)\)",
                       requirements).group(1)]
    named = re.findall(r"\bCMake (\d+\.\d+) or later", flat)
    ok = len(named) == 1 and newer == named * 2
    print(f"{'ok' if ok else 'FAIL'}: the README names CMake {named} for the "
          f"presets, which need {newer[0]}, and cmake/requirements.cmake "
          f"{newer[1]}")
    failed += not ok
    older = [re.search(r"cmake_minimum_required\(VERSION (\d+\.\d+)\.\.\.",
                       lists).group(1),
             f"{need['major']}.{need['minor'] - 1}"]
    named = re.findall(r"\bWith CMake (\d+\.\d+) to (\d+\.\d+)", flat)
    ok = len(named) == 1 and list(named[0]) == older
    print(f"{'ok' if ok else 'FAIL'}: the README names CMake {named} for the "
          f"command for an older one, CMakeLists.txt and the presets "
          f"{older}")
    failed += not ok
    # The package table has a row for each package build of the presets,
    # and each has a workflow, which the row's command runs.
    configure = {c["name"]: c for c in presets["configurePresets"]}

    def bases(name):
        inherits = configure[name].get("inherits", [])
        inherits = [inherits] if isinstance(inherits, str) else inherits
        return {name}.union(*[bases(base) for base in inherits])
    builds = {name for name, c in configure.items()
              if not c.get("hidden") and "release" in bases(name)}
    flows = {w["name"] for w in presets.get("workflowPresets", [])}
    table = set(readme.packages(text))
    ok = bool(builds) and table == builds and builds <= flows
    print(f"{'ok' if ok else 'FAIL'}: the package table's rows "
          f"{sorted(table)}; the package builds {sorted(builds)}, of which "
          f"{sorted(builds - flows)} have no workflow preset")
    failed += not ok
    readers = ["prerequisites", "build_command", "older_build_command",
               "tests_of_the_build", "install", "remove",
               "tarball_steps", "tarball_copy", "tarball_remove"]
    for name in readers:
        print(f"ok: {name}: {getattr(readme, name)(text).splitlines()[0]}")
    if failed:
        return 1
    print(f"passed: {len(cases)} READMEs read, {len(readers)} more "
          f"commands found, {len(sudo)} lines with sudo at their start, "
          f"the CMake versions as the build needs them, and {len(table)} "
          "package rows as the presets have them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
