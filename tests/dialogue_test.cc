// Whole sessions run in-process: the typed text goes in, the whole output is
// compared with what the console must show.
#include "console/dialogue.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "transcript.h"

namespace rfcalc {
namespace {

using namespace std::string_literals;

TEST(LoopTest, StartShowsTheMenuOnceAndWaits) {
  EXPECT_EQ(Session(""), kMenu);
  EXPECT_EQ(Session(" \n\n\t \n"), kMenu);  // only Enter: still waiting
}

TEST(LoopTest, OnlyALowercaseQEnds) {
  EXPECT_EQ(Session("q\n1 7.1 1\n"), kMenu);
  EXPECT_EQ(Session("   \n\t  q"), kMenu);
  // Words that are no code, "q" look-alikes among them, bring the menu back.
  EXPECT_EQ(Session("Q quit q. 1a 01 n 100 8 0 \n"), Menus(10));
  EXPECT_EQ(Session("Q quit q. 1a 01 n q 1 7.1 1\n"), Menus(7));
  // A NUL byte inside a word is part of it.
  EXPECT_EQ(Session("1\0 q"s), Menus(2));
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
  const std::string transformer_50_200 = R"(Podaj impedancje Z1
Podaj impedancje Z2

Dla danych: impedancja Z1= 50ohm, oraz impedancja Z2 = 200ohm

Impedancja falowa linii zasilajacej wynosi: 100 ohm

Nacisnij  Q , aby wyjsc z programu lub  N , aby rozpoczac nowe obliczenia
)";
  EXPECT_EQ(
      Session("3\n50\n200\n3 50 200 n q"),
      kMenu + kMenu + transformer_50_200 + kMenu + transformer_50_200 + kMenu);
}

TEST(LoopTest, ClearsBeforeTheMenuAndBeforeEveryScreen) {
  std::istringstream in("1 7.1 1 n q");
  std::ostringstream out;
  RunDialogue(in, out, [](std::ostream& o) { o << "<clear>"; });
  const std::string text = out.str();
  EXPECT_EQ(text.find("<clear>rfcalc"), 0u);
  std::string marks;
  for (size_t at = text.find("<clear>"); at != std::string::npos;
       at = text.find("<clear>", at + 1)) {
    marks += text.substr(at + 7, 5) + "|";
  }
  EXPECT_EQ(marks, "rfcal|rfcal|Podaj|rfcal|");
}

// Every example answer of the radio-frequency screens, each in a fresh run
// (output precision 6 for the echoes).
TEST(RadioFrequencyScreenTest, Examples) {
  static const struct {
    const char* typed;
    const char* screen;
  } kCases[] = {
      {"1 14.2 1", "F = 14.2MHz, K = 1|21.1|10.6|5.28"},
      {"1 145 1", "F = 145MHz, K = 1|2.07|1.03|0.517"},
      {"1 0.1 1", "F = 0.1MHz, K = 1|3e+03|1.5e+03|750"},
      {"1 7.1 0.96", "F = 7.1MHz, K = 0.96|40.6|20.3|10.1"},
      {"1 3.65 1.02", "F = 3.65MHz, K = 1.02|83.8|41.9|21"},
      {"1 0 1", "F = 0MHz, K = 1|inf|inf|inf"},
      {"1 -0 1", "F = -0MHz, K = 1|-inf|-inf|-inf"},
      {"1 -7.1 1", "F = -7.1MHz, K = 1|-42.3|-21.1|-10.6"},
      {"2 450 2", "impedancja = 450ohm, srednica drutu = 2mm|42.4"},
      {"2 600 1.5", "impedancja = 600ohm, srednica drutu = 1.5mm|111"},
      {"2 300 1", "impedancja = 300ohm, srednica drutu = 1mm|6.08"},
      {"2 0 3", "impedancja = 0ohm, srednica drutu = 3mm|1.5"},
      {"2 450.5", "impedancja = 450ohm, srednica drutu = 0.5mm|10.6"},
      {"3 50 75", "Z1= 50ohm, oraz impedancja Z2 = 75ohm|61.24"},
      {"3 75 300", "Z1= 75ohm, oraz impedancja Z2 = 300ohm|150"},
      {"3 -50 75", "Z1= -50ohm, oraz impedancja Z2 = 75ohm|-nan"},
      {"3 2147483647 2147483647",
       "Z1= 2147483647ohm, oraz impedancja Z2 = 2147483647ohm|2.147e+09"},
      {"7 30", "30|1|7.071|10"},
      {"7 20", "20|0.1|2.236|3.162"},
      {"7 37", "37|5.012|15.83|22.39"},
      {"7 40", "40|10|22.36|31.62"},
      {"7 -10", "-10|0.0001|0.07071|0.1"},
      {"7 -15", "-15|3.162e-05|0.03976|0.05623"},
      {"7 -20", "-20|1e-05|0.02236|0.03162"},
      {"7 70", "70|1e+04|707.1|1000"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Session(std::string(c.typed) + " q"),
              kMenu + kMenu + Screen(c.typed[0], c.screen))
        << c.typed;
  }
}

// Screens echo with whatever precision the previous screen left.
TEST(RadioFrequencyScreenTest, EchoUsesThePrecisionLeftByEarlierScreens) {
  static const struct {
    const char* before;
    const char* echo;
  } kCases[] = {
      {"", "12.346"},          {"n 99", "12.346"},         {"1 7.1 1", "12.3"},
      {"2 450 2", "12.3"},     {"3 50 75", "12.35"},       {"4 10", "12.35"},
      {"5 1", "12.35"},        {"6 12", "12.35"},          {"7 30", "12.35"},
      {"3 50 75 99", "12.35"}, {"7 30 1 7.1 1 n", "12.3"},
  };
  for (const auto& c : kCases) {
    const std::string out = Session(std::string(c.before) + " 2 450 12.346 q");
    const std::string echo =
        std::string("Dla danych: impedancja = 450ohm, srednica drutu = ") +
        c.echo + "mm\n";
    EXPECT_NE(out.find(echo), std::string::npos) << c.before << "\n" << out;
  }
}

TEST(FailedReadTest, AWordThatIsNoNumberEndsTheScreenAndBecomesTheChoice) {
  const std::string f_prompt = "Podaj czestotliwosc w MHz\n";
  const std::string k_prompt =
      "Podaj wspolczynnik skrocenia np. 0.96 dla dipola lub 1.02 dla delty\n";
  // The word is read as the choice: no code brings the menu back ...
  EXPECT_EQ(Session("1 abc"), Menus(2) + f_prompt + kMenu);
  EXPECT_EQ(Session("1 7.1 n"), Menus(2) + f_prompt + k_prompt + kMenu);
  // ... "q" ends the program, and a code runs its screen.
  EXPECT_EQ(Session("1 7.1 q 1 7.1 1"), Menus(2) + f_prompt + k_prompt);
  EXPECT_EQ(Session("1 q7"), Menus(2) + f_prompt + kMenu);
  EXPECT_EQ(Session("7 x 7 30 q"), Menus(2) + "Podaj poziom dBm\n" + Menus(2) +
                                       Screen('7', "30|1|7.071|10"));
  // What follows a number in the same word stays for the next read.
  EXPECT_EQ(Session("2 450.5 q"),
            Menus(2) + Screen('2',
                              "impedancja = 450ohm, srednica drutu = "
                              "0.5mm|10.6"));
  EXPECT_EQ(Session("3 50q"), Menus(2) +
                                  "Podaj impedancje Z1\n"
                                  "Podaj impedancje Z2\n");
}

TEST(FailedReadTest, NumbersOutOfRangeEndTheScreen) {
  // Too large for a whole value, then for a real value: the screen stops,
  // the loop reads the next word.
  EXPECT_EQ(Session("3 99999999999 n q"),
            Menus(2) + "Podaj impedancje Z1\n" + kMenu);
  EXPECT_EQ(Session("2 -99999999999 q"),
            Menus(2) + "Podaj impedancje drabinki w Ohm'ach:\n");
  EXPECT_EQ(Session("4 1e999 n q"),
            Menus(2) + "Podaj wymiar w stopach\n" + kMenu);
  EXPECT_EQ(Session("7 -1e999 q"), Menus(2) + "Podaj poziom dBm\n");
}

// Cutting a session short at any word ends the run with a prefix of the whole
// session's output, ending with a complete line.
TEST(FailedReadTest, EndOfInputAnywhereEndsTheProgram) {
  const std::string typed =
      "x 1 7.1 1 2 450 2 3 50 75 4 10 5 1 6 12 6 15 7 30 99 q";
  const std::string whole = Session(typed);
  for (size_t cut = 0; cut <= typed.size(); ++cut) {
    if (cut < typed.size() && typed[cut] != ' ') continue;
    const std::string out = Session(typed.substr(0, cut));
    EXPECT_EQ(whole.compare(0, out.size(), out), 0) << typed.substr(0, cut);
    EXPECT_EQ(out.back(), '\n') << typed.substr(0, cut);
  }
  EXPECT_EQ(Session("1 7.1"),
            Menus(2) +
                "Podaj czestotliwosc w MHz\n"
                "Podaj wspolczynnik skrocenia np. 0.96 dla dipola lub 1.02 dla "
                "delty\n");
}

}  // namespace
}  // namespace rfcalc
