#!/usr/bin/env python3
"""The README's install of the default build into /usr/local, and its
removal, run with a folder of this run's for /usr/local and without sudo.
The install puts exactly the program, stripped, the manual, README.md and
LICENSE; the removal leaves no file and no folder of rfcalc's.

The install writes the list of what it installed, install_manifest.txt,
into the build folder, where the README's removal reads it. So the check
never installs from the user's build, whose list may name what the user
installed (and be root's): it builds the program again, as the user's build
was configured, in a folder of its own, and installs from there; the
user's build folder is left as it was, and the check says so.

Usage: install_test.py SOURCE_DIR USER_BUILD_DIR [CMAKE_ARGUMENT...]
         a build of SOURCE_DIR made here with the arguments, then its
         install and removal; USER_BUILD_DIR must be left as it was
       install_test.py --from BUILD_DIR
         the install and removal of BUILD_DIR, copied here first
"""
import os
import shutil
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


def check(build_dir, work):
    """The README's install and removal of `build_dir`, twice, with prefixes
    in `work`."""
    text = open(readme.README, encoding="utf-8").read()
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


def user_files(build_dir):
    """The files of the user's build that the README's install and removal
    write or read, with their bytes, owners and modes."""
    found = {}
    for root, dirs, files in os.walk(build_dir):
        dirs[:] = [d for d in dirs if d not in ("Testing", "CMakeFiles")]
        for name in files:
            if name.startswith("install_manifest") or \
                    name == "cmake_install.cmake":
                path = os.path.join(root, name)
                info = os.stat(path)
                found[path] = (open(path, "rb").read(), info.st_uid,
                               info.st_mode, info.st_mtime_ns)
    return found


def main(argv):
    with tempfile.TemporaryDirectory() as work:
        if argv[:1] == ["--from"] and len(argv) == 2:
            build_dir = os.path.join(work, "build")
            shutil.copytree(os.path.abspath(argv[1]), build_dir)
            return check(build_dir, work)
        if len(argv) < 2:
            print(__doc__, file=sys.stderr)
            return 2
        source, user_build = map(os.path.abspath, argv[:2])
        arguments = argv[2:]
        before = user_files(user_build)
        build_dir = os.path.join(work, "build")
        for step in (["cmake", "-S", source, "-B", build_dir,
                      "-DBUILD_TESTING=OFF", *arguments],
                     ["cmake", "--build", build_dir, "--target", "all"]):
            made = subprocess.run(step, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, text=True)
            if made.returncode != 0:
                print(made.stdout[-3000:])
                print(f"FAIL: {' '.join(step)} ended with status "
                      f"{made.returncode}")
                return 1
        print(f"built the program again in a folder of this run's, as "
              f"{user_build} is configured")
        if user_files(user_build) != before:
            print(f"FAIL: the build here changed the install files of "
                  f"{user_build}")
            return 1
        print(f"{user_build}: its {len(before)} install files as they were")
        status = check(build_dir, work)
        if user_files(user_build) != before:
            print(f"FAIL: the check changed the install files of "
                  f"{user_build}")
            return 1
        return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
