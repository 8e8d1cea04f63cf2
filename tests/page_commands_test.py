#!/usr/bin/env python3
"""Every command that the pages show runs as typed, as far as its program
is a file of this source: a file that starts with #! is executable and an
executable file starts with #!, so that each script that a page or a
failure message names runs by its path; and every command line of the
README's and CONTRIBUTING's shell blocks whose program is a path in this
source names a file that is there and executable.

Usage: page_commands_test.py SOURCE_DIR [PAGE...]
  PAGE: the pages whose blocks to read (README.md and CONTRIBUTING.md when
  none is given), for the run that must be rejected.
"""
import os
import re
import shlex
import subprocess
import sys

# The tests write nothing into the source tree, compiled modules neither.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_tree  # noqa: E402

SHELL_BLOCK = re.compile(r"^ *```(?:sh|console)\n(.*?)^ *```$", re.M | re.S)


def tracked(source):
    """{path: executable} of the files of the source: git's modes where it
    is a git work tree, else the files' own (a source tarball keeps them)."""
    if source_tree.is_work_tree(source):
        try:
            listed = subprocess.run(["git", "-C", source, "ls-files", "-s"],
                                    check=True, stdout=subprocess.PIPE,
                                    text=True).stdout
            return {line.split("\t", 1)[1]: line.startswith("100755")
                    for line in listed.splitlines()
                    if line.startswith(("100644", "100755"))}
        except (OSError, subprocess.CalledProcessError):
            pass
    return {name: os.access(os.path.join(source, name), os.X_OK)
            for name in source_tree.files(source)}


def programs(line):
    """The program of each command of a shell line (after `$ ` in a console
    block), past `sudo`, `(` and variable assignments."""
    line = line[2:] if line.startswith("$ ") else line
    found = []
    for command in re.split(r"&&|\|\||[;|]", line):
        try:
            words = shlex.split(command.strip().lstrip("("))
        except ValueError:
            continue
        while words and (words[0] == "sudo" or re.match(r"^\w+=", words[0])):
            words = words[1:]
        if words:
            found.append(words[0])
    return found


def main(source, pages):
    files = tracked(source)
    failures = []
    # Where git lists the files, each must be one that the tree's own list
    # would also take (a source tarball has no git).
    for path in sorted(files):
        if "/" in path and path.split("/")[0] not in source_tree.FOLDERS:
            failures.append(f"{path} is in a folder that tests/source_tree.py"
                            " does not name: add it to FOLDERS there")
    for path, executable in sorted(files.items()):
        full = os.path.join(source, path)
        if not os.path.isfile(full):
            continue
        with open(full, "rb") as opened:
            shebang = opened.read(2) == b"#!"
        if shebang and not executable:
            failures.append(f"{path} starts with #! but is not executable: "
                            f"chmod +x {path}, then git add it")
        elif executable and not shebang:
            failures.append(f"{path} is executable but has no #! line")
    looked = 0
    for page in pages:
        text = open(os.path.join(source, page), encoding="utf-8").read()
        for block in SHELL_BLOCK.finditer(text):
            console = block.group(0).lstrip().startswith("```console")
            for line in block.group(1).splitlines():
                if console and not line.startswith("$ "):
                    continue
                for program in programs(line.strip()):
                    # A path into a folder of this source, not the build's
                    # nor an unpacked package's.
                    path = os.path.normpath(program)
                    top = path.split(os.sep)[0]
                    if ("/" not in program or program.startswith("/")
                            or top == "build"
                            or not os.path.isdir(os.path.join(source, top))):
                        continue
                    looked += 1
                    full = os.path.join(source, path)
                    if not os.path.isfile(full):
                        failures.append(f"{page}: {line.strip()}: {program} "
                                        "is no file of this source")
                    elif not files.get(path) or not os.access(full, os.X_OK):
                        failures.append(f"{page}: {line.strip()}: {program} "
                                        "is not executable")
    for failure in failures:
        print(f"FAIL: {failure}")
    scripts = sum(1 for executable in files.values() if executable)
    if failures or not looked or not scripts:
        return 1
    print(f"passed: {scripts} executable files each with its #! line, no "
          f"other file with one, and {looked} programs of this source "
          f"named by the shell blocks of {len(pages)} pages, each there and "
          "executable")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2:] or ["README.md",
                                                 "CONTRIBUTING.md"]))
