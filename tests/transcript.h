// Helpers for whole-session tests: run a typed session in-process and build
// the texts the console must show.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "console/clear_console.h"
#include "console/dialogue.h"

namespace rfcalc {

inline const std::string kMenu = R"(rfcalc - kalkulator krotkofalowca

(1) - Dlugosc fali
(2) - Linia zasilajaca typu DRABINKA
(3) - Transformator cwiercfalowy
(4) - Konwersja stop na metry
(5) - Konwersja cali na milimetry
(6) - Konwersja AWG na milimetry
(7) - Konwersja dBm na moc i napiecie
(q) - wyjscie z programu
)";

inline const std::string kOtherClosing =
    "\nNacisnij  Q , aby wyjsc z programu lub  N , aby rozpoczac nowe "
    "obliczenia\n";

// What is typed in the recorded session every_screen: every screen, a word
// that is no code, results whose computing sets errno (the root of a
// negative product, a power that overflows) and a product that is zero, and
// the "q" at the menu, whose last line a lost flush would leave unchecked.
inline const std::string kEveryScreen = [] {
  std::ifstream file(RFCALC_SESSIONS_DIR "/every_screen.in", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}();

// The whole output of a session typed as `typed`, as a pipe receives it.
inline std::string Session(const std::string& typed) {
  std::istringstream in(typed);
  std::ostringstream out;
  EXPECT_EQ(RunDialogue(in, out, KeepConsole), DialogueEnd::kFinished) << typed;
  return out.str();
}

inline std::string Menus(int count) {
  std::string menus;
  for (int i = 0; i < count; ++i) menus += kMenu;
  return menus;
}

// The prompts of screen `code`, as they stand before the typed values.
inline std::string Prompts(char code) {
  switch (code) {
    case '1':
      return "Podaj czestotliwosc w MHz\n"
             "Podaj wspolczynnik skrocenia np. 0.96 dla dipola lub 1.02 dla "
             "delty\n";
    case '2':
      return "Podaj impedancje drabinki w Ohm'ach:\n"
             "Podaj srednice drutu w mm:\n";
    case '3':
      return "Podaj impedancje Z1\nPodaj impedancje Z2\n";
    case '4':
      return "Podaj wymiar w stopach\n";
    case '5':
      return "Podaj wymiar w calach\n";
    case '6':
      return "Podaj wartosc AWG\n";
    case '7':
      return "Podaj poziom dBm\n";
  }
  ADD_FAILURE() << "no screen " << code;
  return {};
}

// A whole screen `code`: its prompts, then `body`, what it prints after them,
// then its closing prompt.
inline std::string Screen(char code, const std::string& body) {
  const std::string closing =
      code == '1' ? "\nNacisnij ( q ), aby wyjsc z programu lub ( n ), aby "
                    "rozpoczac nowe obliczenia\n"
                  : kOtherClosing;
  return Prompts(code) + body + closing;
}

}  // namespace rfcalc
