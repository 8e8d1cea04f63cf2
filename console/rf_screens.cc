// Screens "1", "2", "3" and "7": the radio-frequency arithmetic.
#include <cstdint>
#include <ostream>

#include "calc/formulas.h"
#include "console/screens.h"

namespace rfcalc {

void Wavelength(Console& console) {
  std::ostream& out = console.out;
  console.clear(out);
  double F = 0;
  double K = 0;
  out << "Podaj czestotliwosc w MHz" << std::endl;
  if (!ReadValue(console, F)) return;
  out << "Podaj wspolczynnik skrocenia np. 0.96 dla dipola lub 1.02 dla delty"
      << std::endl;
  if (!ReadValue(console, K)) return;
  const double wavelength = Lambda(F, K);
  out << std::endl;
  out << "Dla danych: F = " << F << "MHz, K = " << K << std::endl;
  out << std::endl;
  out.precision(3);
  out << "Dlugosci falowe wynosza " << std::endl;
  out << std::endl;
  // Label and blanks make twelve characters, so the values line up.
  out << "Lambda      " << wavelength << " m" << std::endl;
  out << "Lambda/2    " << wavelength / 2 << " m" << std::endl;
  out << "Lambda/4    " << wavelength / 4 << " m" << std::endl;
  out << std::endl;
  out << kWavelengthClosing << std::endl;
}

void LadderLine(Console& console) {
  std::ostream& out = console.out;
  console.clear(out);
  std::int32_t Z = 0;
  double d = 0;
  out << "Podaj impedancje drabinki w Ohm'ach:" << std::endl;
  if (!ReadValue(console, Z)) return;
  out << "Podaj srednice drutu w mm:" << std::endl;
  if (!ReadValue(console, d)) return;
  const double spacing = Ladder_distance(Z, d);
  out << std::endl;
  out << "Dla danych: impedancja = " << Z << "ohm, srednica drutu = " << d
      << "mm" << std::endl;
  out << std::endl;
  out.precision(3);
  out << "Odleglosc miedzy srodkami przewodow drabinki wynosi: " << spacing
      << " mm" << std::endl;
  out << std::endl;
  out << kClosing << std::endl;
}

void QuarterWaveTransformer(Console& console) {
  std::ostream& out = console.out;
  console.clear(out);
  std::int32_t Z1 = 0;
  std::int32_t Z2 = 0;
  out << "Podaj impedancje Z1" << std::endl;
  if (!ReadValue(console, Z1)) return;
  out << "Podaj impedancje Z2" << std::endl;
  if (!ReadValue(console, Z2)) return;
  const double matching = Zo(Z1, Z2);
  out << std::endl;
  out << "Dla danych: impedancja Z1= " << Z1
      << "ohm, oraz impedancja Z2 = " << Z2 << "ohm" << std::endl;
  out << std::endl;
  out.precision(4);
  out << "Impedancja falowa linii zasilajacej wynosi: " << matching << " ohm"
      << std::endl;
  out << std::endl;
  out << kClosing << std::endl;
}

void DbmToPowerAndVoltage(Console& console) {
  std::ostream& out = console.out;
  console.clear(out);
  double L = 0;
  out << "Podaj poziom dBm" << std::endl;
  if (!ReadValue(console, L)) return;
  const double P = DBM2P(L);
  const double Usk = Usk50(P);
  const double peak = Um(Usk);
  out.precision(4);
  out << "Podanemu poziomowi= " << L
      << "dBm odpowiada moc i napiecie na rezystancji 50Ohm: " << std::endl;
  out << std::endl;
  out << "Moc= " << P << "W" << std::endl;
  out << "wartosc skuteczna napiecia Usk= " << Usk << "V " << std::endl;
  out << "wartosc maksymalna napiecia Um= " << peak << "V" << std::endl;
  out << std::endl;
  out << kClosing << std::endl;
}

}  // namespace rfcalc
