#!/usr/bin/env python3
"""tests/readme.py finds each command by what it is: in the README as it is,
and in altered copies, where a block more or a block moved changes nothing,
and a command shown twice or not at all is an error, never another command.
"""
import os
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
        ("a block more above", text.replace("## Build and run\n",
         "## Build and run\n\n```sh\necho hello\n```\n", 1), TEST),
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
    readers = ["prerequisites", "build_command", "install", "remove",
               "tarball_steps", "tarball_copy", "tarball_remove"]
    for name in readers:
        print(f"ok: {name}: {getattr(readme, name)(text).splitlines()[0]}")
    if failed:
        return 1
    print(f"passed: {len(cases)} READMEs read, and {len(readers)} more "
          "commands found")
    return 0


if __name__ == "__main__":
    sys.exit(main())
