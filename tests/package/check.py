#!/usr/bin/env python3
"""The checks of a package that `cmake --workflow` has just made, each run as
a CTest test of the build that made it (tests/package/CMakeLists.txt says
which, from what the configure knows).

Usage: check.py CHECK MADE [ARGUMENT...]
  MADE is the list of the packages that cpack made, which
  cmake/package_modes.cmake writes: it must name exactly one.

  name README_NAME            the package is named as the README's table says
  members KIND MEMBERS_FILE   every member, with its mode and owner, exactly
                              as MEMBERS_FILE lists them ({top} for the folder
                              that the archive unpacks into)
  dated KIND EPOCH            every member dated EPOCH (a zip's DOS times
                              taken as UTC)
  program KIND LINK COMPILER [OBJDUMP]
                              the program: LINK (static or dynamic), stripped,
                              and for the processor that COMPILER makes code
                              for; a zip's DLLs as the build's OBJDUMP lists
                              them
  control SECTION SUMMARY DESCRIPTION_FILE ARCH
                              a .deb's Architecture, Section, Description,
                              and Depends as dpkg-shlibdeps computes it
  hardening                   hardening-check finds what the binary can show
  lintian                     lintian has nothing at all to say
  apt-path BUILD_DIR          the README's apt lines name this .deb where this
                              build makes it
  arm KIND COMPILER CTEST BUILD_DIR
                              a 32-bit ARM program uses no instruction newer
                              than the processor its name gives, assumes a
                              floating-point unit only where its compiler's
                              target has one, and one that runs on ARMv6 was
                              tested on an ARM1176
  illegal EMULATOR TRIPLET    an ARMv7 program stops with status 132 on an
                              ARM1176
  manual                      the zip's rfcalc.html: one page, its stylesheet
                              inside, the formulas and the gauge rows
  tarball-steps               the README's steps for a tarball: unpack, read
                              the manual, start rfcalc, copy into /usr/local
                              and remove
  windows-session WINE        the piped session that --help shows Windows
                              users runs in Command Prompt (under wine) from
                              the unpacked zip's folder
"""
import datetime
import io
import json
import os
import re
import shutil
import stat
import struct
import subprocess
import sys
import tarfile
import tempfile
import zipfile

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
# The tests write nothing into the source tree, compiled modules neither.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(SOURCE, "tests"))
import readme  # noqa: E402
PROGRAM = {"deb": "./usr/bin/rfcalc", "tgz": "{top}/bin/rfcalc",
           "zip": "{top}/bin/rfcalc.exe"}


class Failed(Exception):
    pass


def run(*command, **options):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE,
                          **options).stdout


def top(package):
    return re.sub(r"\.(tar\.gz|zip|deb)$", "", os.path.basename(package))


def archive(kind, package):
    """A tarfile or zipfile of the package's files."""
    if kind == "deb":
        data = run("dpkg-deb", "--fsys-tarfile", package)
        return tarfile.open(fileobj=io.BytesIO(data))
    if kind == "tgz":
        return tarfile.open(package)
    return zipfile.ZipFile(package)


def member_lines(kind, package):
    found = archive(kind, package)
    if isinstance(found, zipfile.ZipFile):
        return [info.filename for info in found.infolist()]
    return [f"{stat.filemode(m.mode | kind_bits(m))} {m.uname or m.uid}/"
            f"{m.gname or m.gid} {m.name}" for m in found.getmembers()]


def kind_bits(member):
    if member.isdir():
        return stat.S_IFDIR
    return stat.S_IFLNK if member.issym() else stat.S_IFREG


def read_member(kind, package, name):
    found = archive(kind, package)
    name = name.format(top=top(package))
    if isinstance(found, zipfile.ZipFile):
        return found.read(name)
    return found.extractfile(name).read()


def check_name(package, readme_name):
    if os.path.basename(package) != readme_name:
        raise Failed(f"made {os.path.basename(package)}, the README's "
                     f"package table names {readme_name}")
    print(f"named as the README says: {readme_name}")


def check_members(package, kind, members_file):
    expected = sorted(line.format(top=top(package)) for line in
                      open(members_file, encoding="utf-8").read().splitlines()
                      if line and not line.startswith("#"))
    found = sorted(member_lines(kind, package))
    if not expected or found != expected:
        missing = [m for m in expected if m not in found]
        extra = [m for m in found if m not in expected]
        raise Failed(f"the members differ from {members_file}:\n"
                     f"  missing: {missing}\n  not listed: {extra}\n"
                     f"  found: {found}")
    print(f"{len(found)} members, as {os.path.basename(members_file)} lists")


def check_dated(package, kind, epoch):
    epoch = int(epoch)
    found = archive(kind, package)
    if isinstance(found, zipfile.ZipFile):
        utc = datetime.timezone.utc
        times = {i.filename: int(datetime.datetime(*i.date_time,
                                                   tzinfo=utc).timestamp())
                 for i in found.infolist()}
    else:
        times = {m.name: m.mtime for m in found.getmembers()}
    wrong = {name: time for name, time in times.items() if time != epoch}
    if not times or wrong:
        raise Failed(f"dated otherwise than {epoch}: {wrong or times}")
    print(f"{len(times)} members dated {epoch}, the changelog's date")


def elf(data):
    """(machine, dynamic, sections) of an ELF file."""
    if data[:4] != b"\x7fELF":
        raise Failed("not an ELF file")
    wide = data[4] == 2
    end = "<" if data[5] == 1 else ">"
    word = "Q" if wide else "I"
    machine, = struct.unpack_from(end + "H", data, 18)
    phoff, shoff = struct.unpack_from(end + word * 2, data, 32 if wide else 28)
    phentsize, phnum, shentsize, shnum, shstrndx = struct.unpack_from(
        end + "5H", data, 54 if wide else 42)
    dynamic = any(struct.unpack_from(end + "I", data, phoff + i * phentsize)[0]
                  == 3 for i in range(phnum))  # PT_INTERP
    headers = []
    for i in range(shnum):
        at = shoff + i * shentsize
        name, = struct.unpack_from(end + "I", data, at)
        offset, size = struct.unpack_from(end + word * 2, data,
                                          at + (24 if wide else 16))
        headers.append((name, offset, size))
    names = headers[shstrndx][1] if headers else 0
    sections = {data[names + n:data.index(b"\0", names + n)].decode()
                for n, _, _ in headers}
    return machine, dynamic, sections


def coff_machine(data):
    if data[:2] == b"MZ":
        at, = struct.unpack_from("<I", data, 0x3C)
        if data[at:at + 4] != b"PE\0\0":
            raise Failed("not a PE file")
        return struct.unpack_from("<HHIII", data, at + 4)
    return struct.unpack_from("<HHIII", data, 0)


def compiled(compiler):
    """An empty object file made by the compiler: what its target is."""
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "empty.cc")
        open(source, "w").close()
        run(compiler, "-c", source, "-o", os.path.join(work, "o"))
        return open(os.path.join(work, "o"), "rb").read()


def check_program(package, kind, link, compiler, objdump=None):
    name = PROGRAM[kind].format(top=top(package))
    data = read_member(kind, package, name)
    target = compiled(compiler)
    if kind == "zip":
        machine, _, _, symbols, _ = coff_machine(data)
        wanted = coff_machine(target)[0]
        with tempfile.NamedTemporaryFile() as exe:
            exe.write(data)
            exe.flush()
            dlls = re.findall(r"DLL Name: (\S+)",
                              run(objdump, "-p", exe.name).decode())
        # Windows' own libraries only: no C++ or GCC runtime DLL beside it.
        dynamic = any(not re.match(r"(?i)(kernel32|msvcrt|ucrtbase|api-ms-win-)",
                                   dll) for dll in dlls)
        stripped = symbols == 0
        print(f"imports {dlls}")
    else:
        machine, dynamic, sections = elf(data)
        wanted = elf(target)[0]
        stripped = ".symtab" not in sections and ".debug_info" not in sections
    problems = []
    if machine != wanted:
        problems.append(f"for machine {machine:#x}, the compiler's target is "
                        f"{wanted:#x}")
    if dynamic != (link == "dynamic"):
        problems.append("linked dynamically" if dynamic else
                        "linked statically")
    if not stripped:
        problems.append("not stripped")
    if problems:
        raise Failed(f"{name}: " + "; ".join(problems))
    print(f"{name}: {link}, stripped, for the compiler's target "
          f"(machine {machine:#x})")


def deb_field(package, field):
    return run("dpkg-deb", "-f", package, field).decode().rstrip("\n")


def check_control(package, section, summary, description_file, architecture):
    description = open(description_file, encoding="utf-8").read()
    problems = []
    for field, wanted in [("Architecture", architecture),
                          ("Section", section)]:
        if not wanted or deb_field(package, field) != wanted:
            problems.append(f"{field} {deb_field(package, field)!r}, the "
                            f"build says {wanted!r}")
    # The summary, then the long description with each line indented by one
    # blank and an empty one written as ".".
    long = "\n".join(" " + (line or ".") for line in description.split("\n"))
    if deb_field(package, "Description") != f"{summary}\n{long}":
        problems.append(f"Description {deb_field(package, 'Description')!r}"
                        f" is not the build's")
    # Debian's armhf needs ARMv7, which a Pi 1 or Zero lacks: the package
    # says so to whoever looks at it before installing.
    if architecture == "armhf" and "Raspberry Pi 2 or later" not in \
            deb_field(package, "Description"):
        problems.append("an armhf .deb that does not say it needs a "
                        "Raspberry Pi 2 or later")
    with tempfile.TemporaryDirectory() as work:
        run("dpkg-deb", "-x", package, os.path.join(work, "root"))
        os.mkdir(os.path.join(work, "debian"))
        with open(os.path.join(work, "debian", "control"), "w") as control:
            control.write("Source: rfcalc\n\nPackage: rfcalc\n"
                          "Architecture: any\n")
        computed = run("dpkg-shlibdeps", "-O",
                       os.path.join(work, "root/usr/bin/rfcalc"), cwd=work,
                       stderr=subprocess.DEVNULL).decode().strip()
    computed = computed.removeprefix("shlibs:Depends=")
    if deb_field(package, "Depends") != computed:
        problems.append(f"Depends {deb_field(package, 'Depends')!r}, "
                        f"dpkg-shlibdeps says {computed!r}")
    if problems:
        raise Failed("; ".join(problems))
    print(run("dpkg-deb", "-f", package, "Package", "Version", "Architecture",
              "Section", "Depends").decode(), end="")
    print("Architecture: Debian's for the compiler's target; Section and "
          "Description: the build's; Depends: as dpkg-shlibdeps computes it")


def check_hardening(package):
    with tempfile.TemporaryDirectory() as work:
        run("dpkg-deb", "-x", package, work)
        report = subprocess.run(["hardening-check",
                                 os.path.join(work, "usr/bin/rfcalc")],
                                stdout=subprocess.PIPE, text=True).stdout
    print(report, end="")
    missing = [feature for feature in
               ["Position Independent Executable", "Stack protected",
                "Read-only relocations", "Immediate binding"]
               if not re.search(rf"^ {feature}: yes", report, re.M)]
    if missing:
        raise Failed(f"hardening-check: not yes: {', '.join(missing)}")


def check_lintian(package):
    # lintian leaves caches in TMPDIR: one of this run's own.
    with tempfile.TemporaryDirectory() as work:
        result = subprocess.run(["lintian", "-I", "--fail-on",
                                 "error,warning,info", package],
                                stdout=subprocess.PIPE, text=True,
                                env=dict(os.environ, TMPDIR=work))
    print(result.stdout, end="")
    if result.returncode != 0 or result.stdout.strip():
        raise Failed("lintian has something to say")
    print("lintian -I: nothing to say")


def check_apt_path(package, build_dir):
    text = open(os.path.join(SOURCE, "README.md"), encoding="utf-8").read()
    shown = readme.apt_installs(text)
    here = "./" + os.path.relpath(os.path.join(build_dir, os.path.basename(
        package)), SOURCE)
    named = [path for path in shown
             if os.path.basename(path) == os.path.basename(package)]
    wrong = [path for path in named if path != here]
    if wrong:
        raise Failed(f"README.md installs {wrong}, the build makes {here}")
    print(f"README.md's apt lines: {len(named)} name {here}")


def arm_attributes(data):
    with tempfile.NamedTemporaryFile() as file:
        file.write(data)
        file.flush()
        text = run("readelf", "-A", file.name).decode()
    arch = re.search(r"Tag_CPU_arch: v(\d+)", text)
    return (int(arch.group(1)) if arch else None,
            "Tag_FP_arch" in text, text)


def check_arm(package, kind, compiler, ctest, build_dir):
    data = read_member(kind, package, PROGRAM[kind])
    arch, fpu, text = arm_attributes(data)
    print(text, end="")
    named = re.search(r"-armv(\d+)", os.path.basename(package))
    _, target_fpu, _ = arm_attributes(compiled(compiler))
    problems = []
    if arch is None or not named or arch > int(named.group(1)):
        problems.append(f"code for ARMv{arch} in a package named "
                        f"{os.path.basename(package)}")
    if fpu != target_fpu:
        problems.append("a floating-point unit assumed" if fpu else
                        "no floating-point unit used where the target has one")
    if arch is not None and arch < 7:
        tests = json.loads(run(ctest, "--test-dir", build_dir,
                                "--show-only=json-v1"))["tests"]
        on_arm1176 = [t["name"] for t in tests
                      if "arm1176" in t.get("command", [])]
        if not on_arm1176:
            problems.append(f"code for ARMv{arch}, not tested on an ARM1176")
        else:
            print(f"{len(on_arm1176)} tests run on an ARM1176")
    if problems:
        raise Failed("; ".join(problems))
    print(f"ARMv{arch} at most, as the name says; floating-point unit: "
          f"{'assumed' if fpu else 'none assumed'}, as the target")


def check_illegal(package, emulator, triplet):
    with tempfile.TemporaryDirectory() as work:
        run("dpkg-deb", "-x", package, work)
        status = subprocess.run(
            [emulator, "-cpu", "arm1176", "-L", f"/usr/{triplet}",
             os.path.join(work, "usr/bin/rfcalc")], input=b"q\n",
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    # The shell's 132: killed by SIGILL.
    if status != -4:
        raise Failed(f"ended with {status} on an ARM1176, not SIGILL")
    print("on an ARM1176: Illegal instruction (status 132)")


def check_manual(package):
    import html
    page = read_member("zip", package, "{top}/rfcalc.html").decode()
    text = " ".join(html.unescape(re.sub(r"<[^>]+>", "", page)).split())
    missing = [formula for formula in [
        "Formulas", "Lambda = (300 / F) \u00d7 K",
        "D = (d / 2) \u00d7 10^(Z / 276.6)", "Zo = sqrt(Z1 \u00d7 Z2)",
        "metres = feet \u00d7 0.3048", "mm = inches \u00d7 25.4",
        "P = 0.001 \u00d7 10^(L / 10)", "Um = Usk \u00d7 sqrt(2)"]
        if formula not in text]
    if missing:
        raise Failed(f"rfcalc.html lacks {missing}")
    rows = re.findall(r"AWG= (\d+) (?:odpowiada srednica= [0-9.]+mm|"
                      r"nie znaleziono)", text)
    table = [str(gauge) for gauge in range(12, 47)]
    if not any(rows[at:at + len(table)] == table for at in range(len(rows))):
        raise Failed(f"rfcalc.html: the gauge rows are {rows}")
    style = open(os.path.join(SOURCE, "doc/rfcalc.css")).read()
    if style not in page or re.search(r"<link|<script|\bsrc=", page):
        raise Failed("rfcalc.html: not one page with doc/rfcalc.css inside")
    print("rfcalc.html: one page, its stylesheet inside, the formulas and "
          f"the {len(table)} gauge rows")


def check_windows_session(package, wine):
    """The session that --help shows Windows users, run as it says: with
    Command Prompt, in the folder of the unpacked zip."""
    with tempfile.TemporaryDirectory() as work:
        zipfile.ZipFile(package).extractall(work)
        folder = os.path.join(work, top(package))
        help_text = subprocess.run([wine, "bin\\rfcalc.exe", "--help"],
                                   cwd=folder, check=True,
                                   stdout=subprocess.PIPE).stdout.decode()
        shown = [line.strip() for line in help_text.splitlines()
                 if line.startswith("  ") and " | " in line]
        if len(shown) != 1:
            raise Failed(f"--help shows {len(shown)} piped sessions, not one")
        session = subprocess.run([wine, "cmd", "/c", shown[0]], cwd=folder,
                                 stdout=subprocess.PIPE,
                                 stdin=subprocess.DEVNULL).stdout.decode()
    if "Lambda/2    20.3 m\r\n" not in session:
        raise Failed(f"Command Prompt ran {shown[0]!r}, which printed:\n"
                     f"{session}")
    print(f"Command Prompt, in {top(package)}: {shown[0]}: Lambda/2    20.3 m")


def check_tarball_steps(package):
    """The README's steps for a tarball, run on this one where the README
    names it: unpack it, change into its folder, read the manual, start
    rfcalc; copy it into /usr/local (a folder of this run's here) and remove
    it again, leaving nothing of rfcalc's."""
    text = open(readme.README, encoding="utf-8").read()
    steps = readme.tarball_steps(text)
    if os.path.basename(package) not in steps:
        raise Failed(f"the README's steps for a tarball do not name "
                     f"{os.path.basename(package)}")
    with tempfile.TemporaryDirectory() as work:
        prefix = os.path.join(work, "usr", "local")
        for folder in ["bin", "share/man/man1"]:
            os.makedirs(os.path.join(prefix, folder))
        shutil.copy(package, work)
        here = subprocess.run(
            ["bash", "-ec", steps], cwd=work, input=b"1 7.1 0.96 q\n",
            stdout=subprocess.PIPE, env=dict(os.environ, MANWIDTH="80"))
        said = here.stdout.decode("latin-1")
        if here.returncode != 0 or "rfcalc - console calculator" not in said \
                or "Lambda/2    20.3 m\n" not in said:
            raise Failed(f"the README's steps ended with {here.returncode}, "
                         f"printing:\n{said}")
        print(f"{steps}\n: the manual shown, and rfcalc answered")
        folder = os.path.join(work, top(package))
        for step in [readme.tarball_copy(text), readme.tarball_remove(text)]:
            subprocess.run(["bash", "-ec", readme.run_here(step, prefix)],
                           cwd=folder, check=True)
            print(f"$ {step}")
            if "cp " in step and not os.access(
                    os.path.join(prefix, "bin/rfcalc"), os.X_OK):
                raise Failed("the copy put no bin/rfcalc into /usr/local")
        left = [os.path.relpath(os.path.join(root, name), prefix)
                for root, dirs, names in os.walk(prefix) for name in names]
        if left:
            raise Failed(f"the removal left {left}")
        print("copied into /usr/local and removed: nothing left")


CHECKS = {"name": check_name, "members": check_members, "dated": check_dated,
          "program": check_program, "control": check_control,
          "hardening": check_hardening, "lintian": check_lintian,
          "apt-path": check_apt_path, "arm": check_arm,
          "illegal": check_illegal, "manual": check_manual,
          "windows-session": check_windows_session,
          "tarball-steps": check_tarball_steps}


def main(argv):
    if len(argv) < 2 or argv[0] not in CHECKS:
        print(__doc__, file=sys.stderr)
        return 2
    made = open(argv[1], encoding="utf-8").read().split()
    try:
        if len(made) != 1:
            raise Failed(f"cpack made {len(made)} packages, not one: {made}")
        CHECKS[argv[0]](made[0], *argv[2:])
    except Failed as failure:
        print(f"FAIL: {os.path.basename(made[0]) if made else argv[1]}: "
              f"{failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
