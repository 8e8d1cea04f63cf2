// Screens "4", "5", "6" and "99", run in whole sessions.
#include <gtest/gtest.h>

#include <string>

#include "transcript.h"

namespace rfcalc {
namespace {

TEST(ConversionScreenTest, Examples) {
  static const struct {
    const char* typed;
    const char* screen;  // restated value | result ("" for a missing gauge)
  } kCases[] = {
      {"4 10", "10|3.048"},
      {"4 3.5", "3.5|1.067"},
      {"4 100000", "1e+05|3.048e+04"},
      {"4 0", "0|0"},
      {"4 -1", "-1|-0.3048"},
      {"4 1.23456", "1.235|0.3763"},
      {"5 1", "1|25.4"},
      {"5 10", "10|254"},
      {"5 3.5", "3.5|88.9"},
      {"5 0.5", "0.5|12.7"},
      {"5 -0.0001", "-0.0001|-0.00254"},
      {"6 12", "12|2"},
      {"6 12.0", "12|2"},
      {"6 22", "22|0.65"},
      {"6 46", "46|0.04"},
      {"6 33", "33|0.18"},
      {"6 15", "15|"},
      {"6 0", "0|"},
      {"6 47", "47|"},
      {"6 12.5", "12.5|"},
      {"6 -12", "-12|"},
      // Restated at 4 digits: looks like 12, but is not in the table.
      {"6 12.001", "12|"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Session(std::string(c.typed) + " q"),
              Menus(2) + Screen(c.typed[0], c.screen))
        << c.typed;
  }
}

TEST(ConversionScreenTest, WordAfterAMissingGaugeIsTheNextChoice) {
  const std::string missing = Screen('6', "15|");
  EXPECT_EQ(Session("6 15 22 q"), Menus(2) + missing + kMenu);
  EXPECT_EQ(Session("6 15 6 22 q"),
            Menus(2) + missing + kMenu + Screen('6', "22|0.65"));
  // A failed read ends the screen and its word is the choice.
  EXPECT_EQ(Session("6 AWG12 q"), Menus(2) + "Podaj wartosc AWG\n" + Menus(1));
  EXPECT_EQ(Session("5 .x 4"), Menus(2) + "Podaj wymiar w calach\n" + Menus(2) +
                                   "Podaj wymiar w stopach\n");
}

TEST(CharacterCodeTest, AllCodesFromOneTo255AsRawBytes) {
  std::string rows;
  for (int code = 1; code <= 255; ++code) {
    rows += std::to_string(code) + "   " + static_cast<char>(code) + "\n";
  }
  const std::string out = Session("99 q");
  EXPECT_EQ(out, Menus(2) + "kod ASCII\n" + rows + kOtherClosing);
  // Code 10 is a line break of its own after the row's; 255 is one byte.
  EXPECT_NE(out.find("\n9   \t\n10   \n\n11   \v\n"), std::string::npos);
  EXPECT_NE(out.find("\n13   \r\n"), std::string::npos);
  EXPECT_NE(out.find("\n255   \xff\n\n"), std::string::npos);
  EXPECT_EQ(out.find(std::string(1, '\0')), std::string::npos);
}

}  // namespace
}  // namespace rfcalc
