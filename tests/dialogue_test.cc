// Whole sessions run in-process: the typed text goes in, the whole output is
// compared with what the console must show.
#include "console/dialogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "transcript.h"

namespace rfcalc {
namespace {

using namespace std::string_literals;

TEST(LoopTest, StartShowsTheMenuOnceAndWaits) {
  EXPECT_EQ(Session(""), kMenu)
      << "the menu that rfcalc prints is not kMenu of tests/transcript.h: "
      << "a screen's row in kScreens (console/dialogue.cc) or its menu line "
      << "in kMenu is missing or differs";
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
  const std::string expected = Session(typed_with(" "));
  ASSERT_NE(expected.find("Lambda      42.3 m"), std::string::npos)
      << "no line 'Lambda      42.3 m' (screen 1 for 7.1 MHz, K = 1) in:\n"
      << expected;
  ASSERT_NE(expected.find("wynosi: 42.4 mm"), std::string::npos)
      << "no 'wynosi: 42.4 mm' (screen 2 for 450 ohm, 2 mm) in:\n"
      << expected;
  static const char* const kSeparators[] = {
      "\t", "\v", "\f", "\r", "\n", "\r\n", "  \t\r\n\v\f ",
  };
  for (const std::string separator : kSeparators) {
    EXPECT_EQ(Session(typed_with(separator)), expected)
        << testing::PrintToString(separator);
  }
}

TEST(LoopTest, WavelengthSessionToTheByte) {
  EXPECT_EQ(Session("1 7.1 1\nq\n"),
            kMenu + kMenu + R"(Podaj czestotliwosc w MHz
Podaj wspolczynnik skrocenia np. 0.96 dla dipola lub 1.02 dla delty

Dla danych: F = 7.1MHz, K = 1

Dlugosci falowe wynosza 

Lambda      42.3 m
Lambda/2    21.1 m
Lambda/4    10.6 m

Nacisnij ( q ), aby wyjsc z programu lub ( n ), aby rozpoczac nowe obliczenia
)");
}

TEST(LoopTest, CodeAtAClosingPromptRunsThatScreenAtOnce) {
  const std::string transformer_50_200 = Screen("3", R"(
Dla danych: impedancja Z1= 50ohm, oraz impedancja Z2 = 200ohm

Impedancja falowa linii zasilajacej wynosi: 100 ohm
)");
  EXPECT_EQ(
      Session("3\n50\n200\n3 50 200 n q"),
      kMenu + kMenu + transformer_50_200 + kMenu + transformer_50_200 + kMenu);
}

TEST(FailedReadTest, AWordThatIsNoNumberEndsTheScreenAndBecomesTheChoice) {
  // Screen 1's first prompt alone, and both of its prompts.
  const std::string f_prompt = "Podaj czestotliwosc w MHz\n";
  const std::string both = Prompts("1");
  // The word is read as the choice: no code brings the menu back ...
  EXPECT_EQ(Session("1 abc"), Menus(2) + f_prompt + kMenu);
  EXPECT_EQ(Session("1 7.1 n"), Menus(2) + both + kMenu);
  // ... "q" ends the program, and a code runs its screen.
  EXPECT_EQ(Session("1 7.1 q 1 7.1 1"), Menus(2) + both);
  EXPECT_EQ(Session("1 q7"), Menus(2) + f_prompt + kMenu);
  EXPECT_EQ(
      Session("7 x 7 30 q"),
      Menus(2) + Prompts("7") + Menus(2) +
          Screen(
              "7",
              R"(Podanemu poziomowi= 30dBm odpowiada moc i napiecie na rezystancji 50Ohm: 

Moc= 1W
wartosc skuteczna napiecia Usk= 7.071V 
wartosc maksymalna napiecia Um= 10V
)"));
  // What follows a number in the same word stays for the next read.
  EXPECT_EQ(Session("2 450.5 q"), Menus(2) + Screen("2", R"(
Dla danych: impedancja = 450ohm, srednica drutu = 0.5mm

Odleglosc miedzy srodkami przewodow drabinki wynosi: 10.6 mm
)"));
  EXPECT_EQ(Session("3 50q"), Menus(2) + Prompts("3"));
}

TEST(FailedReadTest, NumbersOutOfRangeEndTheScreen) {
  // Too large for a whole value, then for a real value: the screen stops,
  // the loop reads the next word.
  EXPECT_EQ(Session("3 99999999999 n q"),
            Menus(2) + "Podaj impedancje Z1\n" + kMenu);
  EXPECT_EQ(Session("2 -99999999999 q"),
            Menus(2) + "Podaj impedancje drabinki w Ohm'ach:\n");
  EXPECT_EQ(Session("4 1e999 n q"), Menus(2) + Prompts("4") + kMenu);
  EXPECT_EQ(Session("7 -1e999 q"), Menus(2) + Prompts("7"));
}

// Cutting a session short at any word ends the run with a prefix of the whole
// session's output, ending with a complete line.
TEST(FailedReadTest, EndOfInputAnywhereEndsTheProgram) {
  const std::string& typed = kEveryScreen;
  const std::string whole = Session(typed);
  for (size_t cut = 0; cut <= typed.size(); ++cut) {
    if (cut < typed.size() &&
        !std::isspace(static_cast<unsigned char>(typed[cut])))
      continue;
    const std::string out = Session(typed.substr(0, cut));
    EXPECT_EQ(whole.compare(0, out.size(), out), 0) << typed.substr(0, cut);
    EXPECT_EQ(out.back(), '\n') << typed.substr(0, cut);
  }
  EXPECT_EQ(Session("1 7.1"), Menus(2) + Prompts("1"));
}

}  // namespace
}  // namespace rfcalc
