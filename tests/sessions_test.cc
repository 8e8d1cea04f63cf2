// The recorded sessions under tests/sessions: NAME.in is what is typed,
// NAME.out the exact output. Here they run in-process; every build also runs
// them through its own program (piped_program_test.sh).
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/dialogue.h"
#include "process.h"
#include "transcript.h"

namespace rfcalc {
namespace {

// What a failure says: the file that differs, the check that found it,
// and the one command that records every session anew with this build,
// whose difference is to be read, as a recording takes whatever is printed
// now.
std::string RecordAnew(const std::string& out) {
  std::string build = RFCALC_BINARY;
  build.erase(build.rfind('/'));
  return "tests/sessions/" + out +
         " differs from what rfcalc prints (RecordedSessionTest, "
         "tests/sessions_test.cc). Where the change is deliberate, record "
         "every session anew, from the source folder:\n  "
         "tests/record_sessions.py " +
         build +
         "\nand read git diff tests/ before committing it: a recording "
         "takes whatever is printed now, faults included";
}

// The words with a code's form that a recorded session types at the menu
// on purpose as words that are no code, by its .in file: every other such
// word that it types must choose a screen.
const std::map<std::string, std::set<std::string>> kTypedAsNoCode = {
    {"every_screen.in", kEveryScreenNotCodes},
};

std::set<std::string> TypedAsNoCode(const std::string& in) {
  const auto found = kTypedAsNoCode.find(in);
  return found == kTypedAsNoCode.end() ? std::set<std::string>()
                                       : found->second;
}

// Every recorded session but those whose output marks where the console is
// cleared, which ClearedWhereMarked draws: the ones the program also runs.
TEST(RecordedSessionTest, InProcess) {
  int compared = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(RFCALC_SESSIONS_DIR)) {
    if (entry.path().extension() != ".out") continue;
    const std::string name = entry.path().stem().string();
    const std::string expected = RecordedFile(name + ".out");
    ASSERT_FALSE(expected.empty()) << name;
    if (expected.find("<clear>") != std::string::npos) continue;
    EXPECT_EQ(Session(RecordedFile(name + ".in"), TypedAsNoCode(name + ".in")),
              expected)
        << RecordAnew(name + ".out");
    ++compared;
  }
  EXPECT_GE(compared, 2) << "fewer than two sessions in tests/sessions";
}

// Every session typed, those that only the in-process test or another
// build runs among them (read here as the GNU library reads it), types at
// the menu only the codes of screens, but the words named in
// kTypedAsNoCode: a screen taken out leaves no session that types it.
TEST(RecordedSessionTest, TypesOnlyTheCodesOfScreens) {
  int typed = 0;
  for (const char* folder : {"", "libcxx/"}) {
    for (const auto& entry : std::filesystem::directory_iterator(
             std::string(RFCALC_SESSIONS_DIR) + "/" + folder)) {
      if (entry.path().extension() != ".in") continue;
      const std::string in = folder + entry.path().filename().string();
      std::vector<std::string> no_screen;
      RunTyped(RecordedFile(in), &no_screen);
      const std::set<std::string> allowed = TypedAsNoCode(in);
      for (const std::string& word : no_screen) {
        EXPECT_EQ(allowed.count(word), 1u)
            << "tests/sessions/" << in << " types '" << word
            << "' at the menu, and kScreens (console/dialogue.cc) has no "
               "screen "
            << word
            << ": type a screen's code there and record the sessions anew "
               "(tests/record_sessions.py), or, where it is typed as a word "
               "that is no code on purpose, name it in kTypedAsNoCode "
               "(tests/sessions_test.cc)";
      }
      ++typed;
    }
  }
  EXPECT_GE(typed, 3) << "fewer than three sessions in tests/sessions";
}

// What a session printed, cut at each menu: the text of each screen, ""
// where a word brought the menu back; a recording whose menu is not this
// dialogue's menu is one piece.
std::vector<std::string> BetweenMenus(const std::string& out) {
  std::vector<std::string> pieces;
  std::size_t at = 0;
  for (std::size_t next; (next = out.find(kMenu, at)) != std::string::npos;
       at = next + kMenu.size()) {
    pieces.push_back(out.substr(at, next - at));
  }
  pieces.push_back(out.substr(at));
  return pieces;
}

// The numbers that `text` shows, as it shows them.
std::vector<std::string> NumbersIn(const std::string& text) {
  std::vector<std::string> numbers;
  std::string number;
  for (const char c : text + " ") {
    if (std::isdigit(static_cast<unsigned char>(c)) != 0 ||
        (!number.empty() && (c == '.' || c == 'e' || c == '+')) ||
        (number.empty() && c == '-')) {
      number += c;
    } else {
      if (number.size() > 1 || (number.size() == 1 && number != "-"))
        numbers.push_back(number);
      number.clear();
    }
  }
  return numbers;
}

// Whether this dialogue prints `piece` for a screen, typed with values
// that the piece shows, or with fewer of them and then the end of the
// input, where the other build's reading ended the screen.
bool SomeScreenPrints(const std::string& piece) {
  const std::vector<std::string> numbers = NumbersIn(piece);
  for (const auto& [code, asked] : kValuesAsked) {
    std::vector<std::vector<std::string>> tries{{}};
    for (int value = 0; value < asked; ++value) {
      std::vector<std::vector<std::string>> longer;
      for (const auto& start : tries) {
        for (const std::string& number : numbers) {
          longer.push_back(start);
          longer.back().push_back(number);
        }
      }
      tries.insert(tries.end(), longer.begin(), longer.end());
    }
    for (const auto& values : tries) {
      std::string typed(code);
      for (const std::string& value : values) typed += " " + value;
      const std::vector<std::string> run = BetweenMenus(NoiseSession(typed));
      if (run.size() == 3 && run[2] == piece) return true;
    }
  }
  return false;
}

// The recordings of another build (the libc++ one, whose number reading
// differs) show this dialogue: each screen that they show is one that this
// dialogue prints for the values that the screen shows, or up to a value
// that the other build could not read. So a screen taken out, added or
// reworded, or printed otherwise, fails here too, and not only in the
// other build.
TEST(RecordedSessionTest, OtherBuildsShowThisDialogue) {
  int pieces = 0;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::string(RFCALC_SESSIONS_DIR) + "/libcxx")) {
    if (entry.path().extension() != ".out") continue;
    const std::string name = "libcxx/" + entry.path().stem().string();
    const std::vector<std::string> recorded =
        BetweenMenus(RecordedFile(name + ".out"));
    const std::vector<std::string> here =
        BetweenMenus(NoiseSession(RecordedFile(name + ".in")));
    const std::set<std::string> printed_here(here.begin(), here.end());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
      ++pieces;
      const std::string& piece = recorded[i];
      if (piece.empty() || printed_here.count(piece) != 0 ||
          SomeScreenPrints(piece))
        continue;
      ADD_FAILURE() << "tests/sessions/" << name << ".out shows, after menu "
                    << i << ",\n"
                    << piece.substr(0, 400)
                    << "\nwhich this dialogue prints for no screen: "
                    << RecordAnew(name + ".out");
    }
  }
  EXPECT_GE(pieces, 3) << "no screen in tests/sessions/libcxx";
}

// What another build's recording may show: a screen as this dialogue
// prints it for values that it shows, or up to a value that it could not
// read; not one whose result is printed otherwise.
TEST(RecordedSessionTest, OtherBuildsScreensAsThisDialoguePrintsThem) {
  const std::string feet = BetweenMenus(Session("4 16")).back();
  EXPECT_TRUE(SomeScreenPrints(feet)) << feet;
  EXPECT_TRUE(SomeScreenPrints(BetweenMenus(Session("1 7.1")).back()));
  std::string printed_otherwise = feet;
  printed_otherwise.replace(printed_otherwise.find("4.877"), 5, "4.878");
  EXPECT_FALSE(SomeScreenPrints(printed_otherwise)) << printed_otherwise;
  std::string reworded = feet;
  reworded.replace(reworded.find("FT"), 2, "ft");
  EXPECT_FALSE(SomeScreenPrints(reworded)) << reworded;
}

// every_screen.in runs every screen: each code that the menu shows, as the
// program prints it, and the unlisted 99, is a word of it.
TEST(RecordedSessionTest, EveryScreenTypesEveryCode) {
  std::istringstream menu(Session(""));
  std::istringstream typed(kEveryScreen);
  const std::set<std::string> words{std::istream_iterator<std::string>(typed),
                                    std::istream_iterator<std::string>()};
  std::vector<std::string> codes{"99"};
  for (std::string line; std::getline(menu, line);) {
    if (line.size() > 4 && line[0] == '(' && line.compare(0, 3, "(q)") != 0)
      codes.push_back(line.substr(1, line.find(')') - 1));
  }
  EXPECT_GE(codes.size(), 2u)
      << "the menu that rfcalc prints shows no screen's code:\n"
      << Session("");
  for (const std::string& code : codes) {
    EXPECT_EQ(words.count(code), 1u)
        << "tests/sessions/every_screen.in never types code " << code
        << ": add a run of that screen and record the sessions anew "
        << "(tests/record_sessions.py)";
  }
}

// Where the console is cleared, drawn as "<clear>": before the menu and
// before every screen, also after a failed read and after a code typed at a
// closing prompt, and nowhere else. The program cannot print these marks, so
// this session is recorded here: with RFCALC_RECORD=1 in the environment the
// test first writes what it got to cleared_screens.out.
TEST(RecordedSessionTest, ClearedWhereMarked) {
  std::istringstream in(RecordedFile("cleared_screens.in"));
  std::ostringstream out;
  RunDialogue(in, out, [](std::ostream& o) { o << "<clear>"; });
  if (const char* record = std::getenv("RFCALC_RECORD");
      record != nullptr && std::string(record) == "1") {
    std::ofstream(std::string(RFCALC_SESSIONS_DIR) + "/cleared_screens.out",
                  std::ios::binary)
        << out.str();
  }
  const std::string expected = RecordedFile("cleared_screens.out");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(out.str(), expected) << RecordAnew("cleared_screens.out");
}

}  // namespace
}  // namespace rfcalc
