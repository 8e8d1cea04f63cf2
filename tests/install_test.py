#!/usr/bin/env python3
"""The README's install of the default build into /usr/local, and its
removal, run with a folder of this run's for /usr/local and without sudo.
The install puts exactly the program, stripped, the manual, README.md and
LICENSE, every folder that it makes and every file readable by all even
under umask 077; the removal leaves no file and no folder of rfcalc's.

The install writes the list of what it installed, install_manifest.txt,
into the build folder, where the README's removal reads it. So the check
never lets an install write into the user's build, whose list may name
what the user installed (and be root's): it copies the build's install
scripts into a folder of its own, with the list written there, and installs
the user's program and manual through them; the user's build folder is left
as it was, and the check says so.

Usage: install_test.py USER_BUILD_DIR
         the install and removal of USER_BUILD_DIR's program, its folder
         left as it was
       install_test.py --from BUILD_DIR
         the install and removal of BUILD_DIR, copied here first
"""
import os
import shutil
import subprocess
import sys
import stat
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


def readable_by_all(path):
    """True when every user can read `path`, and enter it if a folder."""
    mode = os.stat(path).st_mode
    wanted = stat.S_IROTH | (stat.S_IXOTH if stat.S_ISDIR(mode) else 0)
    return mode & wanted == wanted


def install_and_remove(text, build_dir, prefix, program_dir):
    """The README's install and removal in `prefix`: what is left that was
    not there before, or None where the install was wrong."""
    before = tree(prefix)
    for step in [readme.install(text), readme.remove(text)]:
        print(f"$ {step}")
        command = readme.run_here(step, prefix)
        # As root on a hardened system: what is not given a mode is the
        # owner's alone.
        subprocess.run(["bash", "-ec", "umask 077\n" +
                        command.replace("build/default", build_dir)],
                       check=True, stdout=subprocess.DEVNULL)
        if step == readme.install(text):
            files = [p for p in tree(prefix)
                     if os.path.isfile(os.path.join(prefix, p))]
            if files != INSTALLED:
                print(f"FAIL: installed {files}, not {INSTALLED}")
                return None
            unreadable = [p for p in tree(prefix) if p not in before and
                          not readable_by_all(os.path.join(prefix, p))]
            if unreadable:
                print(f"FAIL: under umask 077 the install made {unreadable} "
                      "unreadable by other users")
                return None
            program = os.path.join(prefix, "bin/rfcalc")
            if ".symtab" in elf(open(program, "rb").read())[2]:
                print("FAIL: the program installed is not stripped")
                return None
            print(f"installed {len(files)} files, readable by all under "
                  f"umask 077; the program stripped, "
                  f"{os.path.getsize(program)} bytes, as built "
                  f"{os.path.getsize(os.path.join(program_dir, 'rfcalc'))}")
    return [p for p in tree(prefix) if p not in before]


def check(build_dir, work, program_dir):
    """The README's install and removal of `build_dir`, twice, with prefixes
    in `work`; the program as built is in `program_dir`."""
    text = open(readme.README, encoding="utf-8").read()
    # A /usr/local whose folders were there before rfcalc came: the
    # removal leaves nothing at all.
    prefix = os.path.join(work, "usual", "usr", "local")
    for folder in ["bin", "share/doc", "share/man/man1"]:
        os.makedirs(os.path.join(prefix, folder))
    left = install_and_remove(text, build_dir, prefix, program_dir)
    if left is None:
        return 1
    if left:
        print(f"FAIL: the removal left {left}")
        return 1
    # An empty /usr/local: the folders that the install made stay,
    # empty, as the README says, and no file.
    prefix = os.path.join(work, "bare", "usr", "local")
    os.makedirs(prefix)
    left = install_and_remove(text, build_dir, prefix, program_dir)
    if left is None:
        return 1
    files = [p for p in left if not os.path.isdir(os.path.join(prefix, p))]
    if files or "share/doc/rfcalc" in left:
        print(f"FAIL: in an empty /usr/local the removal left {left}")
        return 1
    print(f"left, empty, in an empty /usr/local: {', '.join(left)}")
    return 0


PASSED = (f"passed: {len(INSTALLED)} files installed as the README shows, "
          "twice, and removed with no file of rfcalc's left")


def user_files(build_dir):
    """The files of the user's build that the README's install and removal
    write or read, with their bytes (where this user may read them: root's
    list, written under umask 077, is root's alone), owners and modes."""
    found = {}
    for root, dirs, files in os.walk(build_dir):
        dirs[:] = [d for d in dirs if d not in ("Testing", "CMakeFiles")]
        for name in files:
            if name.startswith("install_manifest") or \
                    name == "cmake_install.cmake":
                path = os.path.join(root, name)
                info = os.stat(path)
                try:
                    data = open(path, "rb").read()
                except PermissionError:
                    data = None
                found[path] = (data, info.st_uid, info.st_mode,
                               info.st_mtime_ns)
    return found


def install_scripts(user_build, scripts):
    """Copies the install scripts of `user_build` into `scripts`, each
    writing its list and including the others there: the install through
    them reads the program and the manual in the user's build and writes
    nothing into it. The number of scripts copied."""
    copied = 0
    for root, dirs, files in os.walk(user_build):
        dirs[:] = [d for d in dirs if d not in ("Testing", "CMakeFiles")]
        if "cmake_install.cmake" not in files:
            continue
        relative = os.path.relpath(root, user_build)
        os.makedirs(os.path.join(scripts, relative), exist_ok=True)
        text = open(os.path.join(root, "cmake_install.cmake"),
                    encoding="utf-8").read()
        # The list's file(WRITE) and the include of each folder's script;
        # the files installed stay where the user's build made them.
        for call in ('file(WRITE "', 'include("'):
            text = text.replace(f'{call}{user_build}/', f'{call}{scripts}/')
        with open(os.path.join(scripts, relative, "cmake_install.cmake"),
                  "w", encoding="utf-8") as out:
            out.write(text)
        copied += 1
    return copied


def main(argv):
    with tempfile.TemporaryDirectory() as work:
        if argv[:1] == ["--from"] and len(argv) == 2:
            build_dir = os.path.join(work, "build")
            shutil.copytree(os.path.abspath(argv[1]), build_dir)
            status = check(build_dir, work, build_dir)
            if status == 0:
                print(PASSED)
            return status
        if len(argv) != 1:
            print(__doc__, file=sys.stderr)
            return 2
        user_build = os.path.abspath(argv[0])
        before = user_files(user_build)
        scripts = os.path.join(work, "build")
        copied = install_scripts(user_build, scripts)
        print(f"{copied} install scripts of {user_build} copied, writing "
              "their list here")
        status = check(scripts, work, user_build)
        if user_files(user_build) != before:
            print(f"FAIL: the check changed the install files of "
                  f"{user_build}")
            return 1
        if status == 0:
            print(f"{user_build}: its {len(before)} install files as they "
                  "were")
            print(PASSED)
        return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
