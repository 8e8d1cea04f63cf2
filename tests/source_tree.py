"""The files of the source tree where git cannot list them (a source tarball,
or no git installed): the files at its top and those of the project's own
folders, FOLDERS, and nothing else, so that what a packager or a build puts
beside them (a staging folder such as debian/rfcalc, a build folder) is
never taken for source. A build folder made inside one of them (one that
holds CMakeCache.txt, as every CMake build folder does) is left out too.
In a git work tree, PageCommandsTest fails on a tracked file outside
FOLDERS, so that a new folder cannot be forgotten here."""
import os

FOLDERS = (".ci", "bench", "calc", "cmake", "console", "doc", "tests",
           "tools")


def is_work_tree(source):
    """Whether `source` is a git work tree of its own, whose files git can
    list; not a source tarball, even one unpacked in another repository."""
    return os.path.exists(os.path.join(source, ".git"))


def is_build_tree(folder):
    return os.path.isfile(os.path.join(folder, "CMakeCache.txt"))


def files(source):
    """The paths, relative to `source`, of the files of the source."""
    found = sorted(name for name in os.listdir(source)
                   if os.path.isfile(os.path.join(source, name)))
    for folder in FOLDERS:
        for root, dirs, names in os.walk(os.path.join(source, folder)):
            dirs[:] = sorted(d for d in dirs
                             if not is_build_tree(os.path.join(root, d)))
            found += [os.path.relpath(os.path.join(root, name), source)
                      for name in names]
    return found
