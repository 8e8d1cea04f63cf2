// Evaluates the calculations for the checks of the pages, which compare the
// numbers that the pages state with what rfcalc computes: each line read,
// "FUNCTION ARGUMENT...", is answered at once with the result to 17 digits,
// so that the constants can be recovered exactly, and one run answers every
// question that a check asks in turn.
//
// Usage: calc_eval < CALLS
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "calc/formulas.h"

int main() {
  using namespace rfcalc;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream call(line);
    std::string name;
    double a = 0, b = 0;
    call >> name >> a >> b;
    double result = 0;
    if (name == "Lambda") {
      result = Lambda(a, b);
    } else if (name == "Ladder_distance") {
      result = Ladder_distance(static_cast<std::int32_t>(a), b);
    } else if (name == "Zo") {
      result = Zo(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
    } else if (name == "DBM2P") {
      result = DBM2P(a);
    } else if (name == "Usk50") {
      result = Usk50(a);
    } else if (name == "Um") {
      result = Um(a);
    } else if (name == "FT2M") {
      result = FT2M(a);
    } else if (name == "INCH2MM") {
      result = INCH2MM(a);
    } else if (name == "AWG2MM") {
      result = AWG2MM(a);
    } else {
      std::cerr << "calc_eval: no function " << name << '\n';
      return 2;
    }
    std::printf("%.17g\n", result);
    if (std::fflush(stdout) != 0) return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
