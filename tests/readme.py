#!/usr/bin/env python3
"""The one reader of the commands that README.md shows. CI, the package
checks and the install check all ask it, so that each command is found by
what it is, never by where it stands, and a command that is missing or shown
twice stops the reader with an error instead of quietly giving another.

Usage: readme.py test-command
         the command that builds rfcalc every way and runs every test
       readme.py prerequisites | build-command
         the install of what the first command needs, and the first command,
         which builds rfcalc and starts it
       readme.py older-build-command
         the command for a CMake too old for the first command's presets
       readme.py tests-of-the-build
         the command that runs the tests of the first command's build
       readme.py install | remove
         the install of that build into /usr/local, and its removal
       readme.py deb-steps
         the lines that install the .deb with apt and remove it
       readme.py package PRESET
         the file name of the package that `cmake --workflow --preset PRESET`
         makes, from the package table
"""
import os
import re
import sys

README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                      "README.md")


class ReadmeError(Exception):
    pass


def shell_lines(text):
    """Every line of the fenced ```sh blocks."""
    return [line for block in re.findall(r"^```sh\n(.*?)^```$", text,
                                         re.M | re.S)
            for line in block.splitlines()]


def the_one(found, what):
    if len(found) != 1:
        raise ReadmeError(f"README.md shows {len(found)} {what}, not one: "
                          f"{found}")
    return found[0]


def blocks(text):
    """Every fenced ```sh block, whole."""
    return [block.rstrip("\n") for block in
            re.findall(r"^```sh\n(.*?)^```$", text, re.M | re.S)]


def bat_blocks(text):
    """Every fenced ```bat block, whole: what Command Prompt runs."""
    return [block.rstrip("\n") for block in
            re.findall(r"^```bat\n(.*?)^```$", text, re.M | re.S)]


def the_line(text, pattern, what):
    """The one line of the ```sh blocks in which `pattern` is found."""
    return the_one([line for line in shell_lines(text)
                    if re.search(pattern, line)], what)


def the_block(text, pattern, what):
    """The one ```sh block in which `pattern` is found."""
    return the_one([block for block in blocks(text)
                    if re.search(pattern, block)], what)


def test_command(text):
    """The line that runs tools/check: the README's test command."""
    return the_line(text, r"(^|[ ;&|])tools/check\b",
                    "commands that run tools/check")


def prerequisites(text):
    """The line that installs what the first command needs."""
    return the_line(text, r"\bapt-get install cmake\b",
                    "installs of what the first command needs")


def build_command(text):
    """The first command: it builds the default preset and starts rfcalc."""
    return the_line(text, r"\bcmake --preset default\b.*build/default/rfcalc$",
                    "commands that build and start rfcalc")


def older_build_command(text):
    """The command for an older CMake: it builds with no preset into the
    first command's folder and starts rfcalc."""
    return the_line(text, r"\bcmake -S \. -B build/default\b.*"
                    r"build/default/rfcalc$",
                    "commands that build and start rfcalc with no preset")


def tests_of_the_build(text):
    return the_line(text, r"\bcd build/default && ctest\b",
                    "commands that run the tests of build/default")


def install(text):
    return the_line(text, r"\bcmake --install build/default\b",
                    "installs of build/default")


def remove(text):
    """The whole block that removes what the install manifest lists."""
    return the_block(text, r"build/default/install_manifest\.txt",
                     "removals by the install manifest")


def deb_steps(text):
    """The block that installs the .deb with apt and removes it again."""
    return the_block(text, r"\bapt install \./build/",
                     "blocks that install a .deb with apt")


def tarball_steps(text):
    """The block that unpacks a tarball, reads its manual and starts rfcalc."""
    return the_block(text, r"\btar -xzf ", "blocks that unpack a tarball")


def tarball_copy(text):
    return the_line(text, r"\bcp -r bin share /usr/local",
                    "copies of a tarball into /usr/local")


def tarball_remove(text):
    return the_line(text, r"\brm /usr/local/bin/rfcalc\b",
                    "removals of a tarball's copy")


def packages(text):
    """{preset: file name} from the package table."""
    rows = re.findall(r"^\| `([^`]+)` \|[^|]*\| `cmake --workflow --preset "
                      r"([^`]+)` \|$", text, re.M)
    table = {}
    for name, preset in rows:
        if preset in table:
            raise ReadmeError(f"README.md names two packages for {preset}")
        table[preset] = name
    if not table:
        raise ReadmeError("README.md has no package table")
    return table


def package(text, preset):
    table = packages(text)
    if preset not in table:
        raise ReadmeError(f"README.md's package table has no row for "
                          f"`cmake --workflow --preset {preset}`")
    return table[preset]


def apt_installs(text):
    return [match for line in shell_lines(text)
            for match in re.findall(r"\bapt(?:-get)? install (\./\S+\.deb)",
                                    line)]


def as_root(command):
    """A command of the README as root runs it in a root shell: each line
    without its first word `sudo`, which the README has nowhere else, so
    that leaving that word out is the whole of the change."""
    lines = []
    for line in command.splitlines():
        line = line[len("sudo "):] if line.startswith("sudo ") else line
        if re.search(r"\bsudo\b", line):
            raise ReadmeError(f"README.md has sudo within a line, which a "
                              f"root shell without sudo cannot run: {line}")
        lines.append(line)
    return "\n".join(lines)


def run_here(command, prefix):
    """A command of the README as the checks run it: as the user who runs
    them, as root would without sudo, and with `prefix` in place of
    /usr/local."""
    return as_root(command).replace("/usr/local", prefix)


COMMANDS = {"test-command": test_command, "prerequisites": prerequisites,
            "build-command": build_command,
            "older-build-command": older_build_command,
            "tests-of-the-build": tests_of_the_build, "install": install,
            "remove": remove, "deb-steps": deb_steps}


def main(argv):
    text = open(README, encoding="utf-8").read()
    try:
        if len(argv) == 1 and argv[0] in COMMANDS:
            print(COMMANDS[argv[0]](text))
        elif len(argv) == 2 and argv[0] == "package":
            print(package(text, argv[1]))
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except ReadmeError as error:
        print(f"readme.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
