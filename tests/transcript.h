// Helpers for whole-session tests: run a typed session in-process and build
// the texts the console must show.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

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

// The code that `typed` starts with: its first word, a screen's code.
inline std::string_view CodeOf(std::string_view typed) {
  return typed.substr(0, typed.find(' '));
}

// The prompts of screen `code`, as they stand before the typed values.
inline std::string Prompts(std::string_view code) {
  if (code == "1") {
    return "Podaj czestotliwosc w MHz\n"
           "Podaj wspolczynnik skrocenia np. 0.96 dla dipola lub 1.02 dla "
           "delty\n";
  }
  if (code == "2") {
    return "Podaj impedancje drabinki w Ohm'ach:\n"
           "Podaj srednice drutu w mm:\n";
  }
  if (code == "3") return "Podaj impedancje Z1\nPodaj impedancje Z2\n";
  if (code == "4") return "Podaj wymiar w stopach\n";
  if (code == "5") return "Podaj wymiar w calach\n";
  if (code == "6") return "Podaj wartosc AWG\n";
  if (code == "7") return "Podaj poziom dBm\n";
  if (code == "99") return "";  // the table asks for nothing
  ADD_FAILURE() << "no screen " << code;
  return {};
}

// A whole screen `code`: its prompts, then `body`, what it prints after them,
// then its closing prompt.
inline std::string Screen(std::string_view code, const std::string& body) {
  const std::string closing =
      code == "1" ? "\nNacisnij ( q ), aby wyjsc z programu lub ( n ), aby "
                    "rozpoczac nowe obliczenia\n"
                  : kOtherClosing;
  return Prompts(code) + body + closing;
}

}  // namespace rfcalc
