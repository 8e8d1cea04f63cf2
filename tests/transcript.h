// Helpers for whole-session tests: run a typed session in-process and build
// the texts the console must show.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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

// The text of a whole screen from the values it shows: `fields` separated by
// '|' take the places of $1, $2, ... in the screen's text.
inline std::string Screen(char code, const std::string& fields) {
  static const struct {
    char code;
    const char* text;
  } kScreens[] = {
      {'1', R"(Podaj czestotliwosc w MHz
Podaj wspolczynnik skrocenia np. 0.96 dla dipola lub 1.02 dla delty

Dla danych: $1

Dlugosci falowe wynosza 

Lambda      $2 m
Lambda/2    $3 m
Lambda/4    $4 m

Nacisnij ( q ), aby wyjsc z programu lub ( n ), aby rozpoczac nowe obliczenia
)"},
      {'2', R"(Podaj impedancje drabinki w Ohm'ach:
Podaj srednice drutu w mm:

Dla danych: $1

Odleglosc miedzy srodkami przewodow drabinki wynosi: $2 mm
)"},
      {'3', R"(Podaj impedancje Z1
Podaj impedancje Z2

Dla danych: impedancja $1

Impedancja falowa linii zasilajacej wynosi: $2 ohm
)"},
      {'4', R"(Podaj wymiar w stopach
Wymiarowi: $1FT odpowiada: $2m
)"},
      {'5', R"(Podaj wymiar w calach
Wymiarowi: $1inch odpowiada: $2mm
)"},
      {'6', R"(Podaj wartosc AWG
Podanej wartosci AWG= $1$2
)"},
      {'7', R"(Podaj poziom dBm
Podanemu poziomowi= $1dBm odpowiada moc i napiecie na rezystancji 50Ohm: 

Moc= $2W
wartosc skuteczna napiecia Usk= $3V 
wartosc maksymalna napiecia Um= $4V
)"},
  };
  std::vector<std::string> f;
  std::istringstream split(fields);
  for (std::string field; std::getline(split, field, '|');) f.push_back(field);
  f.resize(4);
  if (code == '6') {  // an empty diameter: the gauge is not in the table
    f[1] = f[1].empty() ? " nie znaleziono. Wprowadz inna."
                        : " odpowiada srednica= " + f[1] + "mm";
  }
  for (const auto& screen : kScreens) {
    if (screen.code != code) continue;
    std::string text = screen.text;
    for (size_t at; (at = text.find('$')) != std::string::npos;) {
      text.replace(at, 2, f[static_cast<size_t>(text[at + 1] - '1')]);
    }
    return code == '1' ? text : text + kOtherClosing;
  }
  ADD_FAILURE() << "no screen " << code;
  return {};
}

}  // namespace rfcalc
