// Whole sessions run in-process: the typed text goes in, the whole output is
// compared with what the console must show.
#include "console/dialogue.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "transcript.h"

namespace rfcalc {
namespace {

using namespace std::string_literals;

TEST(LoopTest, StartShowsTheMenuOnceAndWaits) {
  EXPECT_EQ(Session(""), kMenu)
      << "the menu that rfcalc prints is not the one recorded at the start "
      << "of tests/sessions/every_screen.out: where a screen's row in "
      << "kScreens (console/dialogue.cc) changed on purpose, record the "
      << "sessions anew (CONTRIBUTING.md, Recording a session)";
  EXPECT_EQ(Session(" \n\n\t \n"), kMenu);  // only Enter: still waiting
}

TEST(LoopTest, OnlyALowercaseQEnds) {
  EXPECT_EQ(Session("q\n1 7.1 1\n"), kMenu);
  EXPECT_EQ(Session("   \n\t  q"), kMenu);
  // Words that are no code, "q" look-alikes among them, bring the menu back.
  // A code is a whole number from 1 without a sign or a leading zero, so
  // none of these can ever become one.
  EXPECT_EQ(Session("Q quit q. 1a 01 n 1.0 +1 0 -9 99.1 99x 099 \n"),
            Menus(14));
  EXPECT_EQ(Session("Q quit q. 1a 01 n q 1 7.1 1\n"), Menus(7));
  // A NUL byte inside a word is part of it.
  EXPECT_EQ(Session("1\0 q"s), Menus(2));
}

// Every kind of white space separates words, at the menu and at the value
// prompts alike: a session typed with any of them, a Windows editor's CR LF
// among them, gives the dialogue typed with blanks.
TEST(LoopTest, EveryWhiteSpaceSeparatesWords) {
  static const char* const kWords[] = {"x", "1", "7.1", "1",  "2", "450",
                                       "2", "6", "15",  "22", "n", "q"};
  auto typed_with = [](const std::string& separator) {
    std::string typed;
    for (const char* word : kWords) typed += word + separator;
    return typed;
  };
  // 22, after a gauge that the table lacks, is typed as a word that is no
  // code.
  const std::set<std::string> not_codes = {"22"};
  const std::string expected = Session(typed_with(" "), not_codes);
  // Typed with blanks, the values reach their screens.
  for (const char* screen : {"1 7.1 1", "2 450 2", "6 15"}) {
    const std::string body = ScreenBody(screen);
    ASSERT_TRUE(expected.find(body) != std::string::npos)
        << "no screen " << screen << " (" << body << ") in:\n"
        << expected;
  }
  static const char* const kSeparators[] = {
      "\t", "\v", "\f", "\r", "\n", "\r\n", "  \t\r\n\v\f ",
  };
  for (const std::string separator : kSeparators) {
    EXPECT_EQ(Session(typed_with(separator), not_codes), expected)
        << testing::PrintToString(separator);
  }
}

TEST(LoopTest, CodeAtAClosingPromptRunsThatScreenAtOnce) {
  EXPECT_EQ(ScreenBody("3 50 200"), R"(
Dla danych: impedancja Z1= 50ohm, oraz impedancja Z2 = 200ohm

Impedancja falowa linii zasilajacej wynosi: 100 ohm
)") << ScreenCaseAdvice("3 50 200");
  // The screen, then the menu and the same screen again, as a code typed
  // at the menu runs it, then the menu for "n".
  const std::string once = Session("3 50 200 q");
  EXPECT_EQ(Session("3\n50\n200\n3 50 200 n q"),
            once + once.substr(kMenu.size()) + kMenu);
}

// A value that cannot be read ends the screen where it stands, as the end
// of the input there would, and its word is the next choice.
TEST(FailedReadTest, AWordThatIsNoNumberEndsTheScreenAndBecomesTheChoice) {
  // The word is read as the choice: no code brings the menu back ...
  EXPECT_EQ(Session("1 abc"), Session("1") + kMenu);
  EXPECT_EQ(Session("1 7.1 n"), Session("1 7.1") + kMenu);
  // ... "q" ends the program, and a code runs its screen.
  EXPECT_EQ(Session("1 7.1 q 1 7.1 1"), Session("1 7.1"));
  EXPECT_EQ(Session("1 q7"), Session("1") + kMenu);
  EXPECT_EQ(Session("7 x 7 30 q"), Session("7") + Session("7 30 q"));
  // What follows a number in the same word stays for the next read.
  EXPECT_EQ(Session("2 450.5 q"), Session("2 450 .5 q"));
  EXPECT_EQ(Session("3 50q"), Session("3 50"));
}

TEST(FailedReadTest, NumbersOutOfRangeEndTheScreen) {
  // Too large for a whole value, then for a real value: the screen stops,
  // the loop reads the next word.
  EXPECT_EQ(Session("3 99999999999 n q"), Session("3") + kMenu);
  EXPECT_EQ(Session("2 -99999999999 q"), Session("2"));
  EXPECT_EQ(Session("4 1e999 n q"), Session("4") + kMenu);
  EXPECT_EQ(Session("7 -1e999 q"), Session("7"));
}

// Cutting a session short at any word ends the run with a prefix of the whole
// session's output, ending with a complete line.
TEST(FailedReadTest, EndOfInputAnywhereEndsTheProgram) {
  const std::string& typed = kEveryScreen;
  const std::string whole = Session(typed, kEveryScreenNotCodes);
  for (size_t cut = 0; cut <= typed.size(); ++cut) {
    if (cut < typed.size() &&
        !std::isspace(static_cast<unsigned char>(typed[cut])))
      continue;
    const std::string out = Session(typed.substr(0, cut), kEveryScreenNotCodes);
    EXPECT_EQ(whole.compare(0, out.size(), out), 0) << typed.substr(0, cut);
    EXPECT_EQ(out.back(), '\n') << typed.substr(0, cut);
  }
  // At each value's prompt: the menu twice, then that prompt and those
  // before it, a line each, and nothing more.
  static const struct {
    const char* typed;
    long prompts;
  } kCuts[] = {{"1", 1}, {"1 7.1", 2}, {"3 50", 2}, {"7", 1}};
  for (const auto& c : kCuts) {
    const std::string out = Session(c.typed);
    ASSERT_EQ(out.compare(0, Menus(2).size(), Menus(2)), 0) << c.typed;
    EXPECT_EQ(std::count(out.begin() + static_cast<long>(Menus(2).size()),
                         out.end(), '\n'),
              c.prompts)
        << c.typed << ":\n"
        << out;
  }
}

// Session() must reject a case that types a code of no screen at the menu,
// unless the case names it, and see the codes of screens, whichever
// white space comes before them.
TEST(ScreenTableTest, SessionRejectsACodeOfNoScreen) {
  EXPECT_NONFATAL_FAILURE(Session("98 q"), "'98', typed at the menu");
  EXPECT_NONFATAL_FAILURE(Session("1 7.1 1\n\t42"), "no code 42");
  Session("98 q", {"98"});
  std::vector<std::string> no_screen;
  RunTyped("\n 1 7.1 1 2 450 2 99 6 15 7 x 12 n q", &no_screen);
  EXPECT_EQ(no_screen, std::vector<std::string>{"12"});
}

// ValuesAsked (tests/transcript.h) gives a count to screens alone: each of
// its codes runs a screen, which clears the console once more than the menu.
TEST(ScreenTableTest, ValuesAskedNamesOnlyScreens) {
  for (const auto& [code, asked] : kValuesAsked) {
    std::vector<std::string> no_screen;
    RunTyped(std::string(code), &no_screen);
    EXPECT_TRUE(no_screen.empty())
        << "tests/transcript.h:" << kValuesAskedLine << ": ValuesAsked gives "
        << asked << " values to screen " << code
        << ", and kScreens (console/dialogue.cc) has no such screen: take "
           "its entry out";
  }
  EXPECT_FALSE(kValuesAsked.empty());
}

}  // namespace
}  // namespace rfcalc
