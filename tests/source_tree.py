"""The files of the source tree where git cannot list them (a source tarball,
or no git installed): every file but those of .git and of build trees,
wherever a build is made inside the source and whatever its name (build/,
_build, an IDE's cmake-build-debug): a folder that holds CMakeCache.txt, as
every CMake build folder does, or that holds build folders, as build/ does
for the presets."""
import os


def is_build_tree(folder):
    return os.path.isfile(os.path.join(folder, "CMakeCache.txt"))


def files(source):
    """The paths, relative to `source`, of the files of the source."""
    found = []
    for root, dirs, names in os.walk(source):
        dirs[:] = sorted(d for d in dirs if d != ".git" and not (
            root == source and d == "build") and not is_build_tree(
                os.path.join(root, d)))
        found += [os.path.relpath(os.path.join(root, name), source)
                  for name in names]
    return found
