// Screens "4", "5", "6" and "99", run in whole sessions.
#include <gtest/gtest.h>

#include <string>

#include "transcript.h"

namespace rfcalc {
namespace {

// What each screen prints between its prompt and its closing prompt, in a
// fresh run; the recorded sessions show the prompts.
TEST(ConversionScreenTest, Examples) {
  static const struct {
    const char* typed;
    const char* body;
  } kCases[] = {
      {"4 10", "Wymiarowi: 10FT odpowiada: 3.048m\n"},
      {"4 3.5", "Wymiarowi: 3.5FT odpowiada: 1.067m\n"},
      {"4 100000", "Wymiarowi: 1e+05FT odpowiada: 3.048e+04m\n"},
      {"4 0", "Wymiarowi: 0FT odpowiada: 0m\n"},
      {"4 -1", "Wymiarowi: -1FT odpowiada: -0.3048m\n"},
      {"4 1.23456", "Wymiarowi: 1.235FT odpowiada: 0.3763m\n"},
      {"5 1", "Wymiarowi: 1inch odpowiada: 25.4mm\n"},
      {"5 10", "Wymiarowi: 10inch odpowiada: 254mm\n"},
      {"5 3.5", "Wymiarowi: 3.5inch odpowiada: 88.9mm\n"},
      {"5 0.5", "Wymiarowi: 0.5inch odpowiada: 12.7mm\n"},
      {"5 -0.0001", "Wymiarowi: -0.0001inch odpowiada: -0.00254mm\n"},
      {"5 1.23456", "Wymiarowi: 1.235inch odpowiada: 31.36mm\n"},
      {"6 12", "Podanej wartosci AWG= 12 odpowiada srednica= 2mm\n"},
      {"6 12.0", "Podanej wartosci AWG= 12 odpowiada srednica= 2mm\n"},
      {"6 22", "Podanej wartosci AWG= 22 odpowiada srednica= 0.65mm\n"},
      {"6 46", "Podanej wartosci AWG= 46 odpowiada srednica= 0.04mm\n"},
      {"6 33", "Podanej wartosci AWG= 33 odpowiada srednica= 0.18mm\n"},
      {"6 15", "Podanej wartosci AWG= 15 nie znaleziono. Wprowadz inna.\n"},
      {"6 0", "Podanej wartosci AWG= 0 nie znaleziono. Wprowadz inna.\n"},
      {"6 47", "Podanej wartosci AWG= 47 nie znaleziono. Wprowadz inna.\n"},
      {"6 12.5", "Podanej wartosci AWG= 12.5 nie znaleziono. Wprowadz inna.\n"},
      {"6 -12", "Podanej wartosci AWG= -12 nie znaleziono. Wprowadz inna.\n"},
      // Restated at 4 digits: looks like 12, but is not in the table.
      {"6 12.001", "Podanej wartosci AWG= 12 nie znaleziono. Wprowadz inna.\n"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(ScreenBody(c.typed), c.body) << ScreenCaseAdvice(c.typed);
}

// After a gauge that the table lacks, the next word is a choice, not a gauge:
// 22 brings the menu back, 6 runs the screen again.
TEST(ConversionScreenTest, WordAfterAMissingGaugeIsTheNextChoice) {
  const std::string missing = Session("6 15 q");
  EXPECT_EQ(Session("6 15 22 q", {"22"}), missing + kMenu);
  // The menu, then the screen, as at the start.
  EXPECT_EQ(Session("6 15 6 22 q"),
            missing + Session("6 22 q").substr(kMenu.size()));
  // A failed read ends the screen and its word is the choice: the screen
  // shows what it shows at the end of the input, then the menu.
  EXPECT_EQ(Session("6 AWG12 q"), Session("6") + kMenu);
  EXPECT_EQ(Session("5 .x 4"), Session("5") + Session("4"));
}

TEST(CharacterCodeTest, AllCodesFromOneTo255AsRawBytes) {
  std::string rows;
  for (int code = 1; code <= 255; ++code) {
    rows += std::to_string(code) + "   " + static_cast<char>(code) + "\n";
  }
  const std::string out = Session("99 q");
  EXPECT_EQ(ScreenBody("99"), "kod ASCII\n" + rows) << ScreenCaseAdvice("99");
  // Code 10 is a line break of its own after the row's; 255 is one byte.
  for (const std::string& rows_in_place :
       {std::string("\n9   \t\n10   \n\n11   \v\n"), std::string("\n13   \r\n"),
        std::string("\n255   \xff\n\n")}) {
    EXPECT_TRUE(out.find(rows_in_place) != std::string::npos)
        << testing::PrintToString(rows_in_place) << " is not in screen 99";
  }
  EXPECT_TRUE(out.find(std::string(1, '\0')) == std::string::npos)
      << "screen 99 prints a NUL byte";
}

}  // namespace
}  // namespace rfcalc
