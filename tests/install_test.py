#!/usr/bin/env python3
"""The README's install of the default build into /usr/local, and its
removal, run on this build with a folder of this run's for /usr/local and
without sudo. The install puts exactly the program, stripped, the manual,
README.md and LICENSE; the removal leaves no file and no folder of rfcalc's.

Usage: install_test.py BUILD_DIR
"""
import os
import subprocess
import sys
import tempfile

# The tests write nothing into the source tree, compiled modules neither.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "package"))
import readme  # noqa: E402
from check import elf  # noqa: E402

INSTALLED = ["bin/rfcalc", "share/doc/rfcalc/LICENSE",
             "share/doc/rfcalc/README.md", "share/man/man1/rfcalc.1.gz"]


def tree(prefix):
    """Every file and folder under prefix, relative to it."""
    found = []
    for root, dirs, files in os.walk(prefix):
        for name in dirs + files:
            found.append(os.path.relpath(os.path.join(root, name), prefix))
    return sorted(found)


def install_and_remove(text, build_dir, prefix):
    """The README's install and removal in `prefix`: what is left that was
    not there before, or None where the install was wrong."""
    before = tree(prefix)
    for step in [readme.install(text), readme.remove(text)]:
        print(f"$ {step}")
        command = readme.run_here(step, prefix)
        subprocess.run(["bash", "-ec", command.replace("build/default",
                                                       build_dir)],
                       check=True, stdout=subprocess.DEVNULL)
        if step == readme.install(text):
            files = [p for p in tree(prefix)
                     if os.path.isfile(os.path.join(prefix, p))]
            if files != INSTALLED:
                print(f"FAIL: installed {files}, not {INSTALLED}")
                return None
            program = os.path.join(prefix, "bin/rfcalc")
            if ".symtab" in elf(open(program, "rb").read())[2]:
                print("FAIL: the program installed is not stripped")
                return None
            print(f"installed {len(files)} files; the program stripped, "
                  f"{os.path.getsize(program)} bytes, as built "
                  f"{os.path.getsize(os.path.join(build_dir, 'rfcalc'))}")
    return [p for p in tree(prefix) if p not in before]


def main(build_dir):
    text = open(readme.README, encoding="utf-8").read()
    with tempfile.TemporaryDirectory() as work:
        # A /usr/local whose folders were there before rfcalc came: the
        # removal leaves nothing at all.
        prefix = os.path.join(work, "usual", "usr", "local")
        for folder in ["bin", "share/doc", "share/man/man1"]:
            os.makedirs(os.path.join(prefix, folder))
        left = install_and_remove(text, build_dir, prefix)
        if left is None:
            return 1
        if left:
            print(f"FAIL: the removal left {left}")
            return 1
        # An empty /usr/local: the folders that the install made stay,
        # empty, as the README says, and no file.
        prefix = os.path.join(work, "bare", "usr", "local")
        os.makedirs(prefix)
        left = install_and_remove(text, build_dir, prefix)
        if left is None:
            return 1
        files = [p for p in left if not os.path.isdir(os.path.join(prefix, p))]
        if files or "share/doc/rfcalc" in left:
            print(f"FAIL: in an empty /usr/local the removal left {left}")
            return 1
        print(f"left, empty, in an empty /usr/local: {', '.join(left)}")
        print(f"passed: {len(INSTALLED)} files installed as the README shows, "
              "twice, and removed with no file of rfcalc's left")
    return 0


if __name__ == "__main__":
    sys.exit(main(os.path.abspath(sys.argv[1])))
