#!/usr/bin/env python3
"""The checks of the package that the test Package.Make has just made with
cpack, each run as a CTest test of the build that made it
(tests/package/CMakeLists.txt says which, from what the configure knows).
Each says what it expects from a statement apart from the build, and ends,
where it passes, with a line "passed: N ..." that counts what it looked at.

Usage: check.py CHECK MADE [ARGUMENT...]
  MADE is the list of the packages that cpack made, which
  cmake/package_normalise.cmake writes: it must name exactly one. The
  checks, each a function check_CHECK below, as its first line says:
"""
import datetime
import email.utils
import gzip
import inspect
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
from doc_examples import unroff  # noqa: E402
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
    """The package is named as the README's table says."""
    if os.path.basename(package) != readme_name:
        raise Failed(f"made {os.path.basename(package)}, the README's "
                     f"package table names {readme_name}")
    print(f"passed: 1 name, as the README's table says: {readme_name}")


def listed(members_file, package):
    """[(member line, what it holds or None)] from a members file."""
    rows = []
    for line in open(members_file, encoding="utf-8").read().splitlines():
        if line and not line.startswith("#"):
            entry, _, holds = line.partition(" = ")
            rows.append((entry.strip().format(top=top(package)),
                         holds.split() or None))
    return rows


def check_members(package, kind, members_file):
    """Every member, with its mode and owner, exactly as MEMBERS_FILE
    lists them ({top} for the folder that the archive unpacks into)."""
    expected = sorted(entry for entry, _ in listed(members_file, package))
    found = sorted(member_lines(kind, package))
    if not expected or found != expected:
        missing = [m for m in expected if m not in found]
        extra = [m for m in found if m not in expected]
        raise Failed(f"the members differ from {members_file}:\n"
                     f"  missing: {missing}\n  not listed: {extra}\n"
                     f"  found: {found}")
    print(f"passed: {len(found)} members, as "
          f"{os.path.basename(members_file)} lists them")


def gzipped(data, name):
    """What the gzip member `data` holds, once it is known to be compressed
    as Debian wants it: best compression, no name and no time stamp."""
    flags, = struct.unpack_from("<B", data, 3)
    stamp, extra = struct.unpack_from("<IB", data, 4)
    if data[:2] != b"\x1f\x8b" or flags & 0x08 or stamp or extra != 2:
        raise Failed(f"{name}: not compressed as gzip -9n does")
    return gzip.decompress(data)


def rendered(manual, style):
    """The manual as mandoc renders it, with the stylesheet inside the
    page's style element."""
    page = run("mandoc", "-Thtml", manual).decode()
    at = page.find("</style>")
    if at < 0:
        raise Failed("mandoc's page has no style element")
    return (page[:at] + open(style, encoding="utf-8").read()
            + page[at:]).encode()


def check_contents(package, kind, members_file):
    """Every file but the program holds exactly what MEMBERS_FILE says
    after its " = ": FILE (the source, or a file written by hand), gzip
    FILE (FILE as gzip -9n compresses it) or mandoc FILE STYLE (FILE as
    mandoc -Thtml renders it, with STYLE inside its style element)."""
    program = PROGRAM[kind].format(top=top(package))
    compared, problems = 0, []
    for entry, holds in listed(members_file, package):
        name = entry.split()[-1]
        if entry.startswith("d") or name.endswith("/") or name == program:
            continue
        if holds is None:
            problems.append(f"{os.path.basename(members_file)} says "
                            f"nothing of what {name} holds")
            continue
        how, *sources = holds if holds[0] in ("gzip", "mandoc") else \
            ["copy"] + holds
        sources = [os.path.join(SOURCE, path) for path in sources]
        data = read_member(kind, package, name)
        if how == "gzip":
            data, expected = gzipped(data, name), open(sources[0], "rb").read()
        elif how == "mandoc":
            expected = rendered(*sources)
        else:
            expected = open(sources[0], "rb").read()
        if data != expected:
            problems.append(f"{name} is not {' '.join(holds)}")
        compared += 1
    if problems or not compared:
        raise Failed("; ".join(problems) or "no contents compared")
    print(f"passed: {compared} files hold what "
          f"{os.path.basename(members_file)} says")


def changelog_date(changelog):
    """The date of the changelog's newest entry, as a Unix time."""
    text = open(changelog, encoding="utf-8").read()
    signed = re.search(r"^ -- .+?  (.+)$", text, re.M)
    if not signed:
        raise Failed(f"{changelog} has no signed entry")
    return int(email.utils.parsedate_to_datetime(signed.group(1)).timestamp())


def check_dated(package, kind, changelog):
    """Every member dated as CHANGELOG's newest entry, or
    SOURCE_DATE_EPOCH where it is set (a zip's DOS times taken as UTC)."""
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    epoch = int(epoch) if epoch else changelog_date(changelog)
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
    print(f"passed: {len(times)} members dated {epoch}, "
          f"{datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc)}")


def readelf(data, *options):
    """What readelf says of the ELF file `data`: the one reader of ELF
    files here."""
    with tempfile.NamedTemporaryFile() as file:
        file.write(data)
        file.flush()
        return run("readelf", "-W", *options, file.name).decode()


def elf(data):
    """(machine, dynamic, sections) of an ELF file, as readelf reads them."""
    if data[:4] != b"\x7fELF":
        raise Failed("not an ELF file")
    machine = re.search(r"^\s*Machine:\s*(.*)$", readelf(data, "-h"), re.M)
    dynamic = re.search(r"^\s*INTERP\s", readelf(data, "-l"), re.M)
    sections = set(re.findall(r"^\s*\[\s*\d+\]\s+(\S+)",
                              readelf(data, "-S"), re.M))
    return machine.group(1).strip(), bool(dynamic), sections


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
    """The program: LINK (static or dynamic), stripped, and for the
    processor that COMPILER makes code for; a zip's DLLs as the build's
    OBJDUMP lists them."""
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
        problems.append(f"for machine {machine}, the compiler's target is "
                        f"{wanted}")
    if dynamic != (link == "dynamic"):
        problems.append("linked dynamically" if dynamic else
                        "linked statically")
    if not stripped:
        problems.append("not stripped")
    if problems:
        raise Failed(f"{name}: " + "; ".join(problems))
    print(f"passed: 3 things of {name}: {link}, stripped, for the "
          f"compiler's target ({machine})")


def fields(text):
    """[(field, value)] of a control stanza, continuation lines included;
    lines that start with "#" are comments."""
    found = []
    for line in text.splitlines():
        if line.startswith("#") or not line:
            continue
        if line[0] in " \t":
            field, value = found[-1]
            found[-1] = (field, f"{value}\n{line}")
        else:
            field, _, value = line.partition(":")
            found.append((field, value.strip()))
    return found


def control_expected(control_file, readme_name):
    """The control fields that `control_file` states for the .deb that the
    README names `readme_name`: its {version} and {arch} from that name,
    and the lines marked "[ARCH] " of that architecture only."""
    named = re.fullmatch(r"rfcalc_([^_]+)_([^_]+)\.deb", readme_name)
    if not named:
        raise Failed(f"the README's name {readme_name} is not "
                     "rfcalc_VERSION_ARCH.deb")
    version, arch = named.groups()
    lines = []
    for line in open(control_file, encoding="utf-8").read().splitlines():
        marked = re.match(r"\[([a-z0-9-]+)\] (.*)", line)
        if marked and marked.group(1) != arch:
            continue
        line = marked.group(2) if marked else line
        lines.append(line.replace("{version}", version).replace("{arch}",
                                                                 arch))
    return fields("\n".join(lines))


def check_control(package, control_file, readme_name):
    """A .deb's control fields exactly as CONTROL_FILE has them for the
    package README_NAME, and Depends as dpkg-shlibdeps computes it
    (Installed-Size is cpack's own count)."""
    found = fields(run("dpkg-deb", "-f", package).decode())
    # Depends is what dpkg-shlibdeps computes (below); Installed-Size is
    # cpack's own count of the files, which no statement apart from the
    # build can give: it is left out of the comparison on purpose.
    depends = [value for field, value in found if field == "Depends"]
    found = [(f, v) for f, v in found if f not in ("Depends", "Installed-Size")]
    expected = control_expected(control_file, readme_name)
    problems = []
    if not expected or found != expected:
        problems.append(
            f"the control fields differ from {control_file}:\n" + "".join(
                f"  {'found' if row in found else 'expected'}: {row}\n"
                for row in found + expected
                if (row in found) != (row in expected)))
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
    if depends != [computed]:
        problems.append(f"Depends {depends}, dpkg-shlibdeps says "
                        f"{computed!r}")
    if problems:
        raise Failed("; ".join(problems))
    print(f"Depends: {computed}")
    print(f"passed: {len(found)} control fields as "
          f"{os.path.basename(control_file)} has them, and Depends as "
          "dpkg-shlibdeps computes it")


def check_hardening(package):
    """What hardening-check reports of the binary: yes for each feature
    that a binary can show."""
    with tempfile.TemporaryDirectory() as work:
        run("dpkg-deb", "-x", package, work)
        report = subprocess.run(["hardening-check",
                                 os.path.join(work, "usr/bin/rfcalc")],
                                stdout=subprocess.PIPE, text=True).stdout
    print(report, end="")
    features = ["Position Independent Executable", "Stack protected",
                "Read-only relocations", "Immediate binding"]
    missing = [feature for feature in features
               if not re.search(rf"^ {feature}: yes", report, re.M)]
    if missing:
        raise Failed(f"hardening-check: not yes: {', '.join(missing)}")
    print(f"passed: {len(features)} features of hardening-check: yes")


def check_lintian(package):
    """Nothing at all from lintian, not even an information tag."""
    # lintian leaves caches in TMPDIR: one of this run's own.
    with tempfile.TemporaryDirectory() as work:
        result = subprocess.run(["lintian", "-I", "--fail-on",
                                 "error,warning,info", package],
                                stdout=subprocess.PIPE, text=True,
                                env=dict(os.environ, TMPDIR=work))
    print(result.stdout, end="")
    if result.returncode != 0 or result.stdout.strip():
        raise Failed("lintian has something to say")
    print("passed: 1 package on which lintian -I has nothing to say")


def check_apt_path(package, build_dir):
    """The README's apt lines name this .deb where this build makes it."""
    text = open(os.path.join(SOURCE, "README.md"), encoding="utf-8").read()
    shown = readme.apt_installs(text)
    here = "./" + os.path.relpath(os.path.join(build_dir, os.path.basename(
        package)), SOURCE)
    named = [path for path in shown
             if os.path.basename(path) == os.path.basename(package)]
    wrong = [path for path in named if path != here]
    if wrong:
        raise Failed(f"README.md installs {wrong}, the build makes {here}")
    if not shown:
        raise Failed("README.md shows no apt install of a .deb")
    print(f"passed: {len(shown)} apt lines of README.md read, "
          f"{len(named)} of them name this .deb, as {here}")


def arm_attributes(data):
    text = readelf(data, "-A")
    arch = re.search(r"Tag_CPU_arch: v(\d+)", text)
    return (int(arch.group(1)) if arch else None,
            "Tag_FP_arch" in text, text)


def check_arm(package, kind, compiler, ctest, build_dir):
    """A 32-bit ARM program uses no instruction newer than the processor
    its name gives, assumes a floating-point unit only where its
    compiler's target has one, and one that runs on ARMv6 was tested on
    an ARM1176."""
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
    print(f"passed: 2 attributes: ARMv{arch} at most, as the name says; "
          "floating-point unit: "
          f"{'assumed' if fpu else 'none assumed'}, as the target")


def check_illegal_on_arm1176(package, emulator, triplet):
    """An ARMv7 program stops with status 132 on an ARM1176."""
    with tempfile.TemporaryDirectory() as work:
        run("dpkg-deb", "-x", package, work)
        status = subprocess.run(
            [emulator, "-cpu", "arm1176", "-L", f"/usr/{triplet}",
             os.path.join(work, "usr/bin/rfcalc")], input=b"q\n",
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    # The shell's 132: killed by SIGILL.
    if status != -4:
        raise Failed(f"ended with {status} on an ARM1176, not SIGILL")
    print("passed: 1 run on an ARM1176: Illegal instruction (status 132)")


def manual_formulas():
    """The formulas of doc/rfcalc.1's Formulas section ("NAME = ...", up to
    a comma, a semicolon, " in" or the end of the line), as a page shows
    them, and the lines of its gauge example, whole and in order."""
    manual = open(os.path.join(SOURCE, "doc/rfcalc.1"),
                  encoding="utf-8").read()
    section = manual.split(".SS Formulas\n", 1)[1].split("\n.SS ", 1)[0]
    for escape, shown in [(r"\(mu", "\u00d7"), (r"\-", "-"),
                          (r"\(*y", "\u03b7"), (r"\(*p", "\u03c0")]:
        section = section.replace(escape, shown)
    formulas = re.findall(r"([A-Za-z]\w* = .*?)(?:[,;]| in |\.?$)", section,
                          re.M)
    gauges = [" ".join(row.replace("\\-", "-").split())
              for row in re.findall(r"^AWG= .*$", section, re.M)]
    return formulas, gauges


def check_manual(package):
    """The zip's rfcalc.html: one page, its stylesheet inside, the
    formulas and the gauge rows of doc/rfcalc.1's Formulas."""
    import html
    page = read_member("zip", package, "{top}/rfcalc.html").decode()
    text = " ".join(html.unescape(re.sub(r"<[^>]+>", "", page)).split())
    formulas, table = manual_formulas()
    missing = [formula for formula in ["Formulas"] + formulas
               if formula not in text]
    if missing or not formulas:
        raise Failed(f"rfcalc.html lacks {missing} of doc/rfcalc.1's "
                     f"{len(formulas)} formulas")
    if not table or " ".join(table) not in text:
        raise Failed(f"rfcalc.html lacks the {len(table)} gauge rows of "
                     f"doc/rfcalc.1, in order: {table}")
    style = open(os.path.join(SOURCE, "doc/rfcalc.css")).read()
    if style not in page or re.search(r"<link|<script|\bsrc=", page):
        raise Failed("rfcalc.html: not one page with doc/rfcalc.css inside")
    print(f"passed: {len(table)} gauge rows and the {len(formulas)} formulas "
          "of doc/rfcalc.1 in rfcalc.html, one page with its stylesheet "
          "inside")


def recorded_session(typed):
    """What rfcalc prints for the words `typed`, from the recorded session
    of tests/sessions that types just them."""
    folder = os.path.join(SOURCE, "tests/sessions")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".in") and open(os.path.join(folder, name),
                                         "rb").read().split() == \
                typed.encode().split():
            return open(os.path.join(folder, name[:-3] + ".out"),
                        encoding="latin-1").read()
    raise Failed(f"no session of tests/sessions types '{typed}': record one "
                 "(CONTRIBUTING.md, Recording a session)")


def check_windows_session(package, wine):
    """The piped session that --help shows Windows users, and the
    README's ```bat blocks, run in Command Prompt (under wine) from the
    unpacked zip's folder."""
    text = open(readme.README, encoding="utf-8").read()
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
        # (what is run, what it must print, the status it must end with)
        typed = re.match(r"echo (.*?) *\|", shown[0])
        if not typed:
            raise Failed(f"--help's session '{shown[0]}' is no echo | rfcalc")
        session = recorded_session(typed.group(1))
        runs = [(shown[0], session.replace("\n", "\r\n"), 0)]
        blocks = readme.bat_blocks(text)
        if not blocks:
            raise Failed("README.md shows no Command Prompt block")
        usage = open(os.path.join(SOURCE, "tests/help.windows.out"),
                     encoding="utf-8").readline()
        for block in blocks:
            runs.append((block, usage.rstrip("\n") if "--help" in block
                         else session.splitlines()[0], 0))
        # The manual's PowerShell form for plain lines of standard error:
        # what it hands to cmd /c, which Command Prompt runs.
        joined = [re.search(r"^cmd /c '([^']+)'", unroff(line)).group(1)
                  for line in open(os.path.join(SOURCE, "doc/rfcalc.1"),
                                   encoding="utf-8").read().splitlines()
                  if line.startswith("cmd /c ")]
        if not joined:
            raise Failed("doc/rfcalc.1 shows no cmd /c form")
        for command in joined:
            runs.append((command + "\nexit /b %errorlevel%",
                         "rfcalc: unrecognized argument '7.1'\r\n"
                         "Try 'rfcalc --help' for more information.\r\n", 2))
        for at, (commands, wanted, status) in enumerate(runs):
            batch = os.path.join(folder, f"run{at}.bat")
            with open(batch, "w", newline="\r\n") as file:
                file.write("@echo off\n" + commands + "\n")
            ran = subprocess.run([wine, "cmd", "/c", os.path.basename(batch)],
                                 cwd=folder, stdout=subprocess.PIPE,
                                 stdin=subprocess.DEVNULL)
            said = ran.stdout.decode("latin-1")
            if ran.returncode != status or wanted not in said or \
                    "not recognized" in said or "File not found" in said:
                raise Failed(f"Command Prompt ran {commands!r}, which ended "
                             f"with {ran.returncode}, printing:\n{said}")
            print(f"Command Prompt, in {top(package)}:\n{commands}\n"
                  f"  -> {said.splitlines()[0] if said else ''}")
    print(f"passed: {len(runs)} Command Prompt runs, the session of --help "
          "and the README's blocks, and the manual's cmd /c form")


def check_tarball_steps(package):
    """The README's steps for a tarball: unpack, read the manual, start
    rfcalc, copy into /usr/local and remove."""
    text = open(readme.README, encoding="utf-8").read()
    steps = readme.tarball_steps(text)
    # What rfcalc is given to answer: the recorded session dipole's words.
    typed = open(os.path.join(SOURCE, "tests/sessions/dipole.in"),
                 encoding="utf-8").read()
    if os.path.basename(package) not in steps:
        raise Failed(f"the README's steps for a tarball do not name "
                     f"{os.path.basename(package)}")
    with tempfile.TemporaryDirectory() as work:
        prefix = os.path.join(work, "usr", "local")
        for folder in ["bin", "share/man/man1"]:
            os.makedirs(os.path.join(prefix, folder))
        shutil.copy(package, work)
        here = subprocess.run(
            ["bash", "-ec", steps], cwd=work, input=typed.encode(),
            stdout=subprocess.PIPE, env=dict(os.environ, MANWIDTH="80"))
        said = here.stdout.decode("latin-1")
        if here.returncode != 0 or "rfcalc - console calculator" not in said \
                or recorded_session(typed) not in said:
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
        print("passed: 3 steps: unpacked and run, copied into /usr/local, "
              "removed with nothing left")


# Every function check_NAME is the check NAME (underscores as dashes),
# run as the test Package.Name (each word capitalised).
CHECKS = {name[6:].replace("_", "-"): function
          for name, function in list(globals().items())
          if name.startswith("check_")}


def usage():
    """The module's text, then each check with its arguments, as its
    function takes them after the package, and what it checks."""
    lines = [__doc__.rstrip()]
    for name, function in CHECKS.items():
        arguments = [
            parameter.name.upper() if parameter.default is parameter.empty
            else f"[{parameter.name.upper()}]" for parameter in
            list(inspect.signature(function).parameters.values())[1:]]
        lines.append(" ".join(["  " + name] + arguments))
        lines += ["      " + line.strip()
                  for line in function.__doc__.splitlines()]
    return "\n".join(lines)


def main(argv):
    if len(argv) < 2 or argv[0] not in CHECKS:
        print(usage(), file=sys.stderr)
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
