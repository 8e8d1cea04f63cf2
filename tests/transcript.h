// Helpers for whole-session tests: run a typed session in-process and build
// the texts the console must show.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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
  EXPECT_EQ(RunDialogue(in, out, KeepConsole), 0) << typed;
  return out.str();
}

inline std::string Menus(int count) {
  std::string menus;
  for (int i = 0; i < count; ++i) menus += kMenu;
  return menus;
}

// The text of a whole screen from the values it shows, given as one string of
// fields separated by '|' (see each case below for the fields).
inline std::string Screen(char code, const std::string& fields) {
  std::vector<std::string> f;
  std::istringstream split(fields);
  for (std::string field; std::getline(split, field, '|');) f.push_back(field);
  f.resize(4);
  switch (code) {
    case '1':  // echo after "Dla danych: ", then the three lengths
      return "Podaj czestotliwosc w MHz\n"
             "Podaj wspolczynnik skrocenia np. 0.96 dla dipola lub 1.02 dla "
             "delty\n\nDla danych: " +
             f[0] +
             "\n\nDlugosci falowe wynosza \n\n"
             "Lambda      " +
             f[1] +
             " m\n"
             "Lambda/2    " +
             f[2] +
             " m\n"
             "Lambda/4    " +
             f[3] +
             " m\n\n"
             "Nacisnij ( q ), aby wyjsc z programu lub ( n ), aby rozpoczac "
             "nowe obliczenia\n";
    case '2':  // echo after "Dla danych: ", spacing
      return "Podaj impedancje drabinki w Ohm'ach:\n"
             "Podaj srednice drutu w mm:\n\nDla danych: " +
             f[0] +
             "\n\nOdleglosc miedzy srodkami przewodow drabinki wynosi: " +
             f[1] + " mm\n" + kOtherClosing;
    case '3':  // echo after "Dla danych: impedancja ", impedance
      return "Podaj impedancje Z1\nPodaj impedancje Z2\n\n"
             "Dla danych: impedancja " +
             f[0] + "\n\nImpedancja falowa linii zasilajacej wynosi: " + f[1] +
             " ohm\n" + kOtherClosing;
    case '7':  // level, power, r.m.s. voltage, peak voltage
      return "Podaj poziom dBm\nPodanemu poziomowi= " + f[0] +
             "dBm odpowiada moc i napiecie na rezystancji 50Ohm: \n\n"
             "Moc= " +
             f[1] +
             "W\n"
             "wartosc skuteczna napiecia Usk= " +
             f[2] +
             "V \n"
             "wartosc maksymalna napiecia Um= " +
             f[3] + "V\n" + kOtherClosing;
    case '4':  // restated length, metres
      return "Podaj wymiar w stopach\nWymiarowi: " + f[0] +
             "FT odpowiada: " + f[1] + "m\n" + kOtherClosing;
    case '5':  // restated length, millimetres
      return "Podaj wymiar w calach\nWymiarowi: " + f[0] +
             "inch odpowiada: " + f[1] + "mm\n" + kOtherClosing;
    case '6':  // restated gauge, diameter (empty: not in the table)
      return "Podaj wartosc AWG\nPodanej wartosci AWG= " + f[0] +
             (f[1].empty() ? " nie znaleziono. Wprowadz inna."
                           : " odpowiada srednica= " + f[1] + "mm") +
             "\n" + kOtherClosing;
  }
  ADD_FAILURE() << "no screen " << code;
  return {};
}

}  // namespace rfcalc
