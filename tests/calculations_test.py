#!/usr/bin/env python3
"""Every screen of rfcalc's menu is named in each list of its calculations:
the README (its table of codes, its table of the Polish texts), --help as
Linux and Windows show it, the package's description in the build and in
the package check's expectation, the manual's menu codes
and its Formulas. The menu is taken from the program itself; the words that
name each screen in English from tests/calculations.txt, which must have a
line for every screen of the menu and for no other.

And the other way: each of those lists names only screens that rfcalc has.
Each item of a list must name a screen of the menu by its words; each code
of the README's table, of the manual's menu codes, of its Formulas and of
its Printing must be one that runs a screen, as the program shows when it is
typed. A failure names the file and the line.

Usage: calculations_test.py PROGRAM ['TITLE = WORDS']
  A line more, as tests/calculations.txt would have it, for a program whose
  menu shows a screen more (the run that must be rejected).
"""
import os
import re
import subprocess
import sys

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read(path):
    return open(os.path.join(SOURCE, path), encoding="utf-8").read()


def section(text, heading):
    """The part of the manual page `text` under the subsection `heading`."""
    text = text[text.find(f".SS {heading}"):]
    end = re.search(r"\n\.S[SH] ", text)
    return text[:end.start()] if end else text


def flat(text):
    return " ".join(text.split()).lower()


def menu(program):
    """[(code, title)] of the menu that the program prints at its start."""
    shown = subprocess.run([program], stdin=subprocess.DEVNULL, check=True,
                           stdout=subprocess.PIPE).stdout.decode("latin-1")
    return [(code, title) for code, title in
            re.findall(r"^\((\w+)\) - (.*?)\r?$", shown, re.M)
            if code != "q"]


def runs_a_screen(program, code, cache={}):
    """Whether typing `code` at the menu runs a screen: the output is then
    more than the menu twice (at the start, and once the word is read)."""
    if code not in cache:
        def run(typed):
            return subprocess.run([program], input=typed.encode(), check=True,
                                  stdout=subprocess.PIPE).stdout
        if "" not in cache:
            cache[""] = run("")
        cache[code] = run(code + "\n") != cache[""] * 2
    return cache[code]


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


# Where each list of calculations stands in its file, and what separates its
# items: (file, the text before the list, the text after it, separator).
LISTS = [
    ("tests/help.out", r"workshops:\n", r", with a dialogue",
     r",\s+|\s+and\s+"),
    ("tests/help.windows.out", r"workshops:\n", r", with a dialogue",
     r",\s+|\s+and\s+"),
    ("cmake/packaging.cmake", r"prints the results: ", r"\. The dialogue",
     r",\s+(?:and\s+)?"),
    ("tests/package/control", r"prints the results: ", r"\. The dialogue",
     r",\s+(?:and\s+)?"),
]


def items_naming_no_screen(words):
    """Each item of each list that names no screen of the menu by its words
    (`words` of the menu's screens alone): (file:line, item); and how many
    items were read."""
    found, read_items = [], 0
    for path, before, after, separator in LISTS:
        text = read(path)
        match = re.search(before + r"(.*?)" + after, text, re.S)
        if not match:
            found.append((path, "no list of calculations where "
                          "tests/calculations_test.py looks for it "
                          f"({before}...{after})"))
            continue
        at = match.start(1)
        for item in re.split(f"({separator})", match.group(1)):
            if re.fullmatch(separator, item) or not item.strip():
                at += len(item)
                continue
            read_items += 1
            if not any(flat(word) in flat(item) for word in words):
                found.append((f"{path}:{line_of(text, at)}",
                              " ".join(item.replace('"', " ").split())))
            at += len(item)
    return found, read_items


def screens_named(paragraph):
    """The screen codes that a paragraph of the manual names: "screen 3",
    "screens 1 and 2", "screen 1 or 2", "screens 3 to 7"."""
    named = set()
    for numbers in re.findall(r"\b[Ss]creens? (\d+(?:(?:, | and | or | to )"
                              r"\d+)*)", " ".join(paragraph.split())):
        parts = re.split(r"(, | and | or | to )", numbers)
        named.update(parts[::2])
        for at in range(1, len(parts), 2):
            if parts[at] == " to ":
                named.update(str(code) for code in
                             range(int(parts[at - 1]), int(parts[at + 1])))
    return named


def words_of(path):
    """{menu line: its English words}, and {menu line: its line number}."""
    rows, where = {}, {}
    for number, line in enumerate(
            open(path, encoding="utf-8").read().splitlines(), 1):
        if line and not line.startswith("#"):
            title, _, words = line.partition(" = ")
            rows[title] = words
            where[title] = number
    return rows, where


def lists():
    """{where: text} of every list of calculations, as read from its file."""
    packaging = read("cmake/packaging.cmake")
    description = re.search(r"^set\(description\n(.*?)\)$", packaging,
                            re.M | re.S).group(1)
    control = read("tests/package/control")
    control = re.search(r"^Description: .*?(?=^\S)", control,
                        re.M | re.S).group(0)
    return {
        "tests/help.out": read("tests/help.out"),
        "tests/help.windows.out": read("tests/help.windows.out"),
        "cmake/packaging.cmake's package description": description,
        "tests/package/control's Description": control,
    }


def main(program, *more):
    calculations = os.path.join(SOURCE, "tests", "calculations.txt")
    screens = menu(program)
    words, where_words = words_of(calculations)
    for line in more:
        title, _, word = line.partition(" = ")
        words[title] = word
    problems = []
    titles = [title for _, title in screens]
    for code, title in screens:
        if title not in words:
            problems.append(f"the menu's screen ({code}) '{title}' has no "
                            f"line in {os.path.basename(calculations)}: add "
                            f"'{title} = WORDS', WORDS naming it in English")
    for title in words:
        if title not in titles:
            problems.append(f"tests/calculations.txt:"
                            f"{where_words.get(title, 0)}: names '{title}', "
                            "which the menu does not show: where its screen "
                            "was taken out, take its line out")
    readme = read("README.md")
    codes = set(re.findall(r"^\| (\d+) \|", readme, re.M))
    polish = set(re.findall(r"^\| (.+?) \| .+ \|$", readme, re.M))
    manual = read("doc/rfcalc.1")
    manual_codes = dict(re.findall(r"^\.TP\n\.B (\d+)\n(.*?)(?=^\.TP|^\.PP|"
                                   r"^\.S[SH])", section(manual, "Menu codes"),
                                   re.M | re.S))
    formulas = section(manual, "Formulas")
    texts = lists()
    named = 0
    for code, title in screens:
        word = words.get(title)
        if word is None:
            continue
        for where, text in texts.items():
            if flat(word) not in flat(text):
                problems.append(f"{where} does not name '{word}' (screen "
                                f"{code}, {title})")
            named += 1
        if code not in codes:
            problems.append(f"README.md's table of codes has no row for "
                            f"{code} ({word})")
        if title not in polish:
            problems.append(f"README.md's table of the Polish texts lacks "
                            f"'{title}'")
        if flat(word) not in flat(manual_codes.get(code, "")):
            problems.append(f"doc/rfcalc.1's menu codes do not name '{word}'"
                            f" at {code}")
        if not re.search(rf"^Screen {code}:", formulas, re.M):
            problems.append(f"doc/rfcalc.1's Formulas has no 'Screen {code}:'"
                            " paragraph, with its formula and an example")
        named += 4
    # The manual's Printing says how many digits each screen prints with,
    # screen by screen: each of its paragraphs that names a screen names
    # every one of the menu.
    codes_of_menu = {code for code, _ in screens}
    paragraphs = [p for p in re.split(r"^\.PP$", section(manual, "Printing"),
                                      flags=re.M) if screens_named(p)]
    for paragraph in paragraphs:
        unnamed = sorted(codes_of_menu - screens_named(paragraph), key=int)
        if unnamed:
            problems.append(f"doc/rfcalc.1's Printing does not say how "
                            f"screen {', '.join(unnamed)} prints, in: "
                            f"{' '.join(paragraph.split())[:60]}...")
    if not paragraphs:
        problems.append("doc/rfcalc.1's Printing names no screen")
    named += len(paragraphs)
    # The other way: every list names only screens that rfcalc has.
    menu_words = [words[title] for title in titles if title in words]
    unknown, items = items_naming_no_screen(menu_words)
    for where, item in unknown:
        problems.append(f"{where}: '{item}' names no screen of the menu (by "
                        f"the words of {os.path.basename(calculations)}): "
                        "where its screen was taken out, take it out here")
    codes_checked = 0
    menu_at = manual.find(".SS Menu codes")
    printing_at = manual.find(".SS Printing")
    for where, text, at, pattern in [
            ("README.md", readme, 0, r"^\| (\d+) \|"),
            ("doc/rfcalc.1", manual, menu_at, r"^\.TP\n\.B (\d+)\n"),
            ("doc/rfcalc.1", manual, 0, r"^Screen (\d+):"),
            ("doc/rfcalc.1", manual, printing_at,
             r"\b[Ss]creens?\s+(\d+(?:(?:,\s+|\s+and\s+|\s+or\s+|\s+to\s+)"
             r"\d+)*)")]:
        part = section(text[at:], text[at:].split("\n", 1)[0][4:]) \
            if at else text
        for match in re.finditer(pattern, part, re.M):
            line = line_of(text, at + match.start(1))
            for code in sorted(screens_named("screens " + match.group(1)),
                               key=int):
                codes_checked += 1
                if not runs_a_screen(program, code):
                    problems.append(
                        f"{where}:{line}: names the code {code}, which runs "
                        "no screen of rfcalc: where its screen was taken "
                        "out, take it out here")
    for problem in problems:
        print(f"FAIL: {problem}")
    if problems or not screens or not items or not codes_checked:
        return 1
    print(f"passed: {len(screens)} screens of the menu, each named in the "
          f"{len(texts) + 4} lists of calculations ({named} places); "
          f"{items} items of {len(LISTS)} lists and {codes_checked} codes, "
          "each naming a screen that rfcalc has")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
