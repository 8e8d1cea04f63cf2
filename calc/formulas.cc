#include "calc/formulas.h"

#include <cmath>

namespace rfcalc {

namespace {

struct GaugeRow {
  double gauge;
  double diameter_mm;
};

// Ascending by gauge. The gaps (15, 17, 21, 23, 28, 31, 43, 45) are the
// table's own; no diameter is 0, so 0 can mean "not in the table".
constexpr GaugeRow kGaugeTable[] = {
    {12, 2.0},  {13, 1.8},  {14, 1.6},  {16, 1.3},  {18, 1.0},  {19, 0.9},
    {20, 0.8},  {22, 0.65}, {24, 0.5},  {25, 0.45}, {26, 0.4},  {27, 0.35},
    {29, 0.3},  {30, 0.25}, {32, 0.2},  {33, 0.18}, {34, 0.16}, {35, 0.14},
    {36, 0.13}, {37, 0.11}, {38, 0.1},  {39, 0.09}, {40, 0.08}, {41, 0.07},
    {42, 0.06}, {44, 0.05}, {46, 0.04},
};

}  // namespace

double Lambda(double F, double K) { return (300.0 / F) * K; }

double Ladder_distance(std::int32_t Z, double d) {
  return std::pow(10.0, static_cast<double>(Z) / 276.6) * 0.5 * d;
}

double Zo(std::int32_t Z1, std::int32_t Z2) {
  const std::int64_t product = static_cast<std::int64_t>(Z1) * Z2;
  return std::sqrt(static_cast<double>(product));
}

double DBM2P(double L) { return std::pow(10.0, L / 10.0) * 0.001; }

double Usk50(double P) { return std::sqrt(P * 50.0); }

double Um(double Usk) { return Usk * 1.4142135623730951; }

double FT2M(double feet) { return feet * 0.3048; }

double INCH2MM(double inches) { return inches * 25.4; }

double AWG2MM(double gauge) {
  for (const GaugeRow& row : kGaugeTable) {
    if (row.gauge == gauge) return row.diameter_mm;
  }
  return 0.0;
}

}  // namespace rfcalc
