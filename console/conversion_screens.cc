// Screens "4", "5", "6" and the unlisted "99". The conversions restate the
// typed value on their result line, already at the result's precision.
#include <ostream>

#include "calc/formulas.h"
#include "console/screens.h"

namespace rfcalc {

void FeetToMetres(Console& console) {
  std::ostream& out = console.out;
  console.clear(out);
  double feet = 0;
  out << "Podaj wymiar w stopach" << std::endl;
  if (!ReadValue(console, feet)) return;
  out.precision(4);
  const double metres = FT2M(feet);
  out << "Wymiarowi: " << feet << "FT odpowiada: " << metres << "m"
      << std::endl;
  out << std::endl;
  out << kClosing << std::endl;
}

void InchesToMillimetres(Console& console) {
  std::ostream& out = console.out;
  console.clear(out);
  double inches = 0;
  out << "Podaj wymiar w calach" << std::endl;
  if (!ReadValue(console, inches)) return;
  out.precision(4);
  const double millimetres = INCH2MM(inches);
  out << "Wymiarowi: " << inches << "inch odpowiada: " << millimetres << "mm"
      << std::endl;
  out << std::endl;
  out << kClosing << std::endl;
}

void GaugeToMillimetres(Console& console) {
  std::ostream& out = console.out;
  console.clear(out);
  double gauge = 0;
  out << "Podaj wartosc AWG" << std::endl;
  if (!ReadValue(console, gauge)) return;
  out.precision(4);
  const double diameter = AWG2MM(gauge);
  if (diameter == 0) {
    out << "Podanej wartosci AWG= " << gauge
        << " nie znaleziono. Wprowadz inna." << std::endl;
  } else {
    out << "Podanej wartosci AWG= " << gauge
        << " odpowiada srednica= " << diameter << "mm" << std::endl;
  }
  out << std::endl;
  out << kClosing << std::endl;
}

void CharacterCodes(Console& console) {
  std::ostream& out = console.out;
  console.clear(out);
  out << "kod ASCII" << std::endl;
  for (int code = 1; code <= 255; ++code) {
    // The character goes out as one raw byte, control codes included.
    out << code << "   " << static_cast<char>(code) << std::endl;
  }
  out << std::endl;
  out << kClosing << std::endl;
}

}  // namespace rfcalc
