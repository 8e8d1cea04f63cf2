#!/usr/bin/env python3
"""Runs the examples of the README and the manual page against the built
rfcalc and compares what they print with what the page shows, byte for byte.

An example is a command line that starts with "$ ", then the lines it prints,
up to the next such line or the end of its block. Every block of a page that
shows a command line is run, whatever it is marked: in Markdown each fenced
block (`console`, `text`, `sh` or none), in the manual each .nf/.fi block,
and such a block must start with its command. A command shown without its
output is written without the "$ ". Every line of a page that starts with
"$ " must be an example that runs: one outside a block fails, naming it.

Usage: doc_examples.py [--emulator COMMAND... --] DIRECTORY_OF_RFCALC PAGE...
       doc_examples.py [--emulator COMMAND... --] DIRECTORY_OF_RFCALC
                       --pages-in SOURCE_DIRECTORY
With --emulator, rfcalc is run through COMMAND (the emulator and its
options, as a cross-build's CMAKE_CROSSCOMPILING_EMULATOR), from a folder of
this run's that holds an rfcalc which starts it so.
The second form runs every page of the project that shows an rfcalc command
line ("$ " and "rfcalc"): every file that git tracks there (where it is no
git work tree, the project's own files, tests/source_tree.py),
but the fixtures under tests/fixtures, which are wrong on purpose.
"""
import difflib
import os
import re
import shlex
import subprocess
import sys
import tempfile

# The tests write nothing into the source tree, compiled modules neither.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_tree  # noqa: E402

ROFF_ESCAPES = {"-": "-", "\\": "\\", "e": "\\", "&": "", "(aq": "'",
                "(dq": '"'}


def unroff(line):
    """The text that a roff line in a no-fill block stands for."""
    def escape(match):
        name = match.group(1)
        if name not in ROFF_ESCAPES:
            raise ValueError(f"unknown roff escape \\{name} in: {line}")
        return ROFF_ESCAPES[name]
    return re.sub(r"\\(\(..|.)", escape, line)


def blocks(path):
    """The blocks of the page `path` that show a command line ("$ "), with
    the number of their first line."""
    lines = open(path, encoding="utf-8").read().split("\n")
    found, block, start = [], None, 0
    markdown = path.endswith(".md")
    for number, line in enumerate(lines, 1):
        if markdown:
            # A block may be indented, as in a list item: its lines are read
            # without that indent. Whatever follows the fence (console, text,
            # sh) does not matter.
            opening = re.match(r"^( *)```[\w-]*$", line)
            if block is None and opening:
                indent = len(opening.group(1))
                block, start = [], number + 1
            elif block is not None and line == " " * indent + "```":
                if any(shown.startswith("$ ") for shown in block):
                    found.append((start, block))
                block = None
            elif block is not None:
                block.append(line[indent:] if line.startswith(" " * indent)
                             else line)
        else:
            if line in (".nf", ".EX"):
                block, start = [], number + 1
            elif line in (".fi", ".EE") and block is not None:
                if any(shown.startswith("$ ") for shown in block):
                    found.append((start, block))
                block = None
            elif block is not None:
                block.append(unroff(line))
    return found


def examples(path):
    """(line number, command, expected output) for each example."""
    for start, block in blocks(path):
        if not block or not block[0].startswith("$ "):
            raise ValueError(f"{path}:{start}: an example starts with '$ '")
        for offset, line in enumerate(block):
            if line.startswith("$ "):
                command, expected, at = line[2:], [], start + offset
                for output in block[offset + 1:]:
                    if output.startswith("$ "):
                        break
                    expected.append(output)
                yield at, command, "".join(out + "\n" for out in expected)


def commands_shown(path):
    """The numbers of the lines of the page that show a command line, found
    apart from blocks() and examples(), so that a slip there, or a block
    that they do not know, cannot skip an example unseen."""
    text = open(path, encoding="utf-8").read()
    return [number for number, line in enumerate(text.split("\n"), 1)
            if re.match(r"^ *\$ ", line)]


def git(*arguments):
    """What git says, or None where it fails or is not installed (a source
    tarball, unpacked where there is no git)."""
    try:
        said = subprocess.run(["git", *arguments], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)
    except OSError:
        return None
    return said.stdout if said.returncode == 0 else None


def project_pages(source):
    """The files of the project at `source` that show an rfcalc command."""
    tracked = git("-C", source, "ls-files", "-z") \
        if source_tree.is_work_tree(source) else None
    if tracked is not None:
        files = tracked.split("\0")
    else:
        files = source_tree.files(source)
    pages = []
    for name in sorted(f for f in files if f):
        if name.startswith("tests/fixtures/"):
            continue
        try:
            text = open(os.path.join(source, name), encoding="utf-8").read()
        except (UnicodeDecodeError, IsADirectoryError, FileNotFoundError):
            continue
        if re.search(r"^\$ .*\brfcalc\b", text, re.M):
            pages.append(os.path.join(source, name))
    return pages


def main():
    arguments = sys.argv[1:]
    if arguments[:1] == ["--emulator"] and "--" in arguments:
        end = arguments.index("--")
        emulator = " ".join(shlex.quote(word) for word in arguments[1:end])
        arguments = arguments[end + 1:]
        with tempfile.TemporaryDirectory() as wrapped:
            program = shlex.quote(os.path.join(os.path.abspath(arguments[0]),
                                               "rfcalc"))
            own = os.path.join(wrapped, "rfcalc")
            with open(own, "w", encoding="utf-8") as script:
                script.write(f'#!/bin/sh\nexec {emulator} {program} "$@"\n')
            os.chmod(own, 0o755)
            return run(wrapped, arguments[1:])
    return run(os.path.abspath(arguments[0]), arguments[1:])


def run(rfcalc_dir, pages):
    if pages[:1] == ["--pages-in"]:
        source = pages[1]
        pages = project_pages(source)
        # Counted again by git, apart from project_pages(), so that a page
        # that it leaves out by a slip fails here.
        counted = git("-C", source, "grep", "-c", "-E",
                      r"^ *\$ .*\brfcalc\b", "--", ".", ":!tests/fixtures") \
            if source_tree.is_work_tree(source) else None
        if counted is not None:
            by_git = sum(int(line.rsplit(":", 1)[1])
                         for line in counted.split())
            ours = sum(len(re.findall(r"^ *\$ .*\brfcalc\b",
                                      open(page, encoding="utf-8").read(),
                                      re.M)) for page in pages)
            if by_git != ours:
                print(f"the pages chosen show {ours} rfcalc command lines, "
                      f"git grep finds {by_git}")
                return 1
        print(f"pages that show rfcalc: {', '.join(map(os.path.basename, pages))}")
        if not pages:
            print("no page of the project shows an rfcalc command")
            return 1
    env = dict(os.environ, PATH=rfcalc_dir + os.pathsep + os.environ["PATH"])
    env.pop("TERM", None)
    # The examples must run this build's rfcalc, not one installed elsewhere
    # on PATH: ask the shell that runs them which one it finds.
    own = os.path.join(rfcalc_dir, "rfcalc")
    found = subprocess.run(["bash", "-c", "command -v rfcalc"], env=env,
                           stdout=subprocess.PIPE, text=True).stdout.strip()
    if not os.path.isfile(own) or found != own:
        print(f"the examples would run {found or 'no rfcalc'}, not {own}")
        return 1
    failed = total = 0
    for page in pages:
        ran = []
        for at, command, expected in examples(page):
            ran.append(at)
            with tempfile.TemporaryDirectory() as work:
                run = subprocess.run(["bash", "-c", command], cwd=work,
                                     env=env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, timeout=60)
            shown = run.stdout.decode("latin-1")
            if shown != expected:
                failed += 1
                print(f"FAIL: {page}:{at}: $ {command}: prints otherwise "
                      "than the page shows")
                sys.stdout.writelines(difflib.unified_diff(
                    expected.splitlines(True), shown.splitlines(True),
                    "the page shows", "rfcalc prints"))
        total += len(ran)
        shown = commands_shown(page)
        print(f"{page}: {len(ran)} examples run")
        lines = open(page, encoding="utf-8").read().split("\n")
        for at in sorted(set(shown) - set(ran)):
            print(f"FAIL: {page}:{at}: '{lines[at - 1].strip()}' is shown "
                  "but not run: no block holds it as an example")
            failed += 1
        if not ran or sorted(ran) != shown:
            print(f"FAIL: {page}: {len(ran)} examples run of the "
                  f"{len(shown)} it shows")
            failed += 1
    if failed:
        return 1
    print(f"passed: {total} examples of {len(pages)} pages print what the "
          "pages show")
    return 0


if __name__ == "__main__":
    sys.exit(main())
