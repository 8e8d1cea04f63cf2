// Screens "1", "2", "3" and "7", run in whole sessions.
#include <gtest/gtest.h>

#include <string>

#include "transcript.h"

namespace rfcalc {
namespace {

// Every example answer of the radio-frequency screens, each in a fresh run
// (output precision 6 for the echoes): what each screen prints between its
// prompts and its closing prompt, which the recorded sessions show.
TEST(RadioFrequencyScreenTest, Examples) {
  // Screens 1 and 2 show results to three significant digits, screens 3 and 7 to four. A value
  // whose decimal exponent reaches that count turns to exponent form: 3000 m is 3e+03 on screen 1
  // while 750 stays plain, and on screen 7 10000 W is 1e+04 while 1000 V stays plain. Values below
  // 0.0001 turn too, so -10 dBm gives 0.0001W but -11 dBm gives 7.943e-05W. Screen 7 rounds its
  // echo as well: 12.3456 comes back as 12.35.
  static const struct {
    // The screen's code, then its values. The odd inputs pin edge cases: a frequency of 0 divides
    // to inf, -0 to -inf, and 0 with a factor of 0 to nan; -50 times 75 is negative, so its root
    // is nan. In 450.5 the whole-number read stops at the point and leaves .5 as the diameter, a
    // quarter of 2 mm, so the distance is 42.354 / 4, shown as 10.6.
    const char* typed;
    // Compared byte for byte. The line break right after a raw string's opening parenthesis is the
    // empty line that screens 1 to 3 print before the echo; screen 7's text starts without one.
    // Blanks at line ends, as after "wynosza" and "50Ohm:", belong to the output, so an editor
    // that strips them breaks these cases.
    const char* body;
  } kCases[] = {
      {"1 7.1 1", R"(
Dla danych: F = 7.1MHz, K = 1

Dlugosci falowe wynosza 

Lambda      42.3 m
Lambda/2    21.1 m
Lambda/4    10.6 m
)"},
      {"1 14.2 1", R"(
Dla danych: F = 14.2MHz, K = 1

Dlugosci falowe wynosza 

Lambda      21.1 m
Lambda/2    10.6 m
Lambda/4    5.28 m
)"},
      {"1 145 1", R"(
Dla danych: F = 145MHz, K = 1

Dlugosci falowe wynosza 

Lambda      2.07 m
Lambda/2    1.03 m
Lambda/4    0.517 m
)"},
      {"1 0.1 1", R"(
Dla danych: F = 0.1MHz, K = 1

Dlugosci falowe wynosza 

Lambda      3e+03 m
Lambda/2    1.5e+03 m
Lambda/4    750 m
)"},
      {"1 0 0", R"(
Dla danych: F = 0MHz, K = 0

Dlugosci falowe wynosza 

Lambda      nan m
Lambda/2    nan m
Lambda/4    nan m
)"},
      {"1 7.1 0.96", R"(
Dla danych: F = 7.1MHz, K = 0.96

Dlugosci falowe wynosza 

Lambda      40.6 m
Lambda/2    20.3 m
Lambda/4    10.1 m
)"},
      {"1 3.65 1.02", R"(
Dla danych: F = 3.65MHz, K = 1.02

Dlugosci falowe wynosza 

Lambda      83.8 m
Lambda/2    41.9 m
Lambda/4    21 m
)"},
      {"1 0 1", R"(
Dla danych: F = 0MHz, K = 1

Dlugosci falowe wynosza 

Lambda      inf m
Lambda/2    inf m
Lambda/4    inf m
)"},
      {"1 -0 1", R"(
Dla danych: F = -0MHz, K = 1

Dlugosci falowe wynosza 

Lambda      -inf m
Lambda/2    -inf m
Lambda/4    -inf m
)"},
      {"1 -7.1 1", R"(
Dla danych: F = -7.1MHz, K = 1

Dlugosci falowe wynosza 

Lambda      -42.3 m
Lambda/2    -21.1 m
Lambda/4    -10.6 m
)"},
      {"2 450 2", R"(
Dla danych: impedancja = 450ohm, srednica drutu = 2mm

Odleglosc miedzy srodkami przewodow drabinki wynosi: 42.4 mm
)"},
      {"2 600 1.5", R"(
Dla danych: impedancja = 600ohm, srednica drutu = 1.5mm

Odleglosc miedzy srodkami przewodow drabinki wynosi: 111 mm
)"},
      {"2 300 1", R"(
Dla danych: impedancja = 300ohm, srednica drutu = 1mm

Odleglosc miedzy srodkami przewodow drabinki wynosi: 6.08 mm
)"},
      {"2 0 3", R"(
Dla danych: impedancja = 0ohm, srednica drutu = 3mm

Odleglosc miedzy srodkami przewodow drabinki wynosi: 1.5 mm
)"},
      {"2 450.5", R"(
Dla danych: impedancja = 450ohm, srednica drutu = 0.5mm

Odleglosc miedzy srodkami przewodow drabinki wynosi: 10.6 mm
)"},
      {"3 50 75", R"(
Dla danych: impedancja Z1= 50ohm, oraz impedancja Z2 = 75ohm

Impedancja falowa linii zasilajacej wynosi: 61.24 ohm
)"},
      {"3 75 300", R"(
Dla danych: impedancja Z1= 75ohm, oraz impedancja Z2 = 300ohm

Impedancja falowa linii zasilajacej wynosi: 150 ohm
)"},
      {"3 -50 75", R"(
Dla danych: impedancja Z1= -50ohm, oraz impedancja Z2 = 75ohm

Impedancja falowa linii zasilajacej wynosi: nan ohm
)"},
      {"3 2147483647 2147483647", R"(
Dla danych: impedancja Z1= 2147483647ohm, oraz impedancja Z2 = 2147483647ohm

Impedancja falowa linii zasilajacej wynosi: 2.147e+09 ohm
)"},
      {"7 30",
       R"(Podanemu poziomowi= 30dBm odpowiada moc i napiecie na rezystancji 50Ohm: 

Moc= 1W
wartosc skuteczna napiecia Usk= 7.071V 
wartosc maksymalna napiecia Um= 10V
)"},
      {"7 20",
       R"(Podanemu poziomowi= 20dBm odpowiada moc i napiecie na rezystancji 50Ohm: 

Moc= 0.1W
wartosc skuteczna napiecia Usk= 2.236V 
wartosc maksymalna napiecia Um= 3.162V
)"},
      {"7 37",
       R"(Podanemu poziomowi= 37dBm odpowiada moc i napiecie na rezystancji 50Ohm: 

Moc= 5.012W
wartosc skuteczna napiecia Usk= 15.83V 
wartosc maksymalna napiecia Um= 22.39V
)"},
      {"7 40",
       R"(Podanemu poziomowi= 40dBm odpowiada moc i napiecie na rezystancji 50Ohm: 

Moc= 10W
wartosc skuteczna napiecia Usk= 22.36V 
wartosc maksymalna napiecia Um= 31.62V
)"},
      {"7 -10",
       R"(Podanemu poziomowi= -10dBm odpowiada moc i napiecie na rezystancji 50Ohm: 

Moc= 0.0001W
wartosc skuteczna napiecia Usk= 0.07071V 
wartosc maksymalna napiecia Um= 0.1V
)"},
      {"7 -11",
       R"(Podanemu poziomowi= -11dBm odpowiada moc i napiecie na rezystancji 50Ohm: 

Moc= 7.943e-05W
wartosc skuteczna napiecia Usk= 0.06302V 
wartosc maksymalna napiecia Um= 0.08913V
)"},
      {"7 -15",
       R"(Podanemu poziomowi= -15dBm odpowiada moc i napiecie na rezystancji 50Ohm: 

Moc= 3.162e-05W
wartosc skuteczna napiecia Usk= 0.03976V 
wartosc maksymalna napiecia Um= 0.05623V
)"},
      {"7 -20",
       R"(Podanemu poziomowi= -20dBm odpowiada moc i napiecie na rezystancji 50Ohm: 

Moc= 1e-05W
wartosc skuteczna napiecia Usk= 0.02236V 
wartosc maksymalna napiecia Um= 0.03162V
)"},
      {"7 70",
       R"(Podanemu poziomowi= 70dBm odpowiada moc i napiecie na rezystancji 50Ohm: 

Moc= 1e+04W
wartosc skuteczna napiecia Usk= 707.1V 
wartosc maksymalna napiecia Um= 1000V
)"},
      {"7 12.3456",
       R"(Podanemu poziomowi= 12.35dBm odpowiada moc i napiecie na rezystancji 50Ohm: 

Moc= 0.01716W
wartosc skuteczna napiecia Usk= 0.9263V 
wartosc maksymalna napiecia Um= 1.31V
)"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(ScreenBody(c.typed), c.body) << ScreenCaseAdvice(c.typed);
}

// Screens echo with whatever precision the previous screen left.
TEST(RadioFrequencyScreenTest, EchoUsesThePrecisionLeftByEarlierScreens) {
  // The value 12.346 has five significant digits, so each precision shows: six leaves it whole,
  // four gives 12.35 and three gives 12.3. Screens 1 and 2 leave three, the other screens here
  // leave four, and n or 99 changes nothing. In the last row screen 7 sets four, then screen 1
  // sets three, and the later one counts.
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
    // The leading blank ends the last word typed before. The code 2 runs its screen both at the
    // menu and at an earlier screen's closing prompt, so the same ending fits each row.
    const std::string out = Session(std::string(c.before) + " 2 450 12.346 q");
    // The label before the number and the unit with the line end after it enclose the value, so
    // 12.3 cannot match a line that shows 12.346.
    const std::string echo =
        std::string("Dla danych: impedancja = 450ohm, srednica drutu = ") +
        c.echo + "mm\n";
    EXPECT_TRUE(out.find(echo) != std::string::npos)
        << "after '" << c.before << "', no echo '" << echo << "' in:\n"
        << out << ScreenCaseAdvice("2 450 12.346");
  }
}

}  // namespace
}  // namespace rfcalc
