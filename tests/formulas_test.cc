#include "calc/formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace rfcalc {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(LambdaTest, WavelengthScaledByShorteningFactor) {
  static const struct {
    double F, K, metres;
  } kCases[] = {
      {7.1, 1, 42.253521126760563},     {300, 1, 1},   {0.1, 1, 3000},
      {7.1, 0.96, 40.563380281690140},  // a dipole is shorter than the wave
      {14.2, 1.02, 21.549295774647888}, {-150, 1, -2},
  };
  for (const auto& c : kCases) {
    EXPECT_DOUBLE_EQ(Lambda(c.F, c.K), c.metres) << c.F << " MHz, K=" << c.K;
  }
  EXPECT_EQ(Lambda(0, 1), kInf);
}

TEST(LadderDistanceTest, InvertsTheLadderLineImpedance) {
  static const struct {
    std::int32_t Z;
    double d, mm;
  } kCases[] = {
      {450, 2.0, 42.354}, {600, 1.5, 110.728},
      {300, 1.0, 6.0753}, {0, 3.0, 1.5},  // no impedance: the wires touch
      {0, 1.0, 0.5},      {450, -2.0, -42.354},
  };
  for (const auto& c : kCases) {
    EXPECT_NEAR(Ladder_distance(c.Z, c.d), c.mm, 1e-3)
        << c.Z << " ohm, " << c.d;
  }
}

TEST(ZoTest, GeometricMeanOfTheImpedances) {
  static const struct {
    std::int32_t Z1, Z2;
    double ohm;
  } kCases[] = {
      {50, 200, 100},
      {75, 300, 150},
      {50, 75, 61.237243569579455},
      {0, 75, 0},
      // Products beyond 32 bits are formed in 64 bits.
      {100000, 100000, 100000},
      {2147483647, 2147483647, 2147483647},
      {-2147483647 - 1, -2147483647 - 1, 2147483648.0},
  };
  for (const auto& c : kCases) {
    EXPECT_DOUBLE_EQ(Zo(c.Z1, c.Z2), c.ohm) << c.Z1 << " and " << c.Z2;
  }
  EXPECT_EQ(Zo(50, 200), 100);  // exact, not just close
  EXPECT_TRUE(std::isnan(Zo(-50, 200)));
  // The product is the whole number 0, not the real -0, whose root is -0.
  EXPECT_FALSE(std::signbit(Zo(0, -75)));
  EXPECT_FALSE(std::signbit(Zo(-75, 0)));
  EXPECT_TRUE(std::isnan(Zo(2147483647, -2147483647 - 1)));
}

TEST(DBM2PTest, TenDecibelsPerDecade) {
  static const struct {
    double L, watts;
  } kCases[] = {
      {30, 1},
      {0, 0.001},
      {-30, 1e-6},
      {20, 0.1},
      {40, 10},
      {70, 10000},
      {37, 5.0118723362727229},
      {-15, 3.1622776601683795e-5},
  };
  for (const auto& c : kCases) {
    EXPECT_DOUBLE_EQ(DBM2P(c.L), c.watts) << c.L << " dBm";
  }
}

// Screen "7" shows these beside DBM2P's power: 30 dBm is 1 W, 7.071 V r.m.s.
// and 10 V peak across 50 ohms.
TEST(VoltageAcross50OhmsTest, RmsAndPeakOfThePower) {
  static const struct {
    double P, rms, peak;
  } kCases[] = {
      {1, 7.0710678118654755, 10},
      {0.1, 2.2360679774997898, 3.1622776601683795},
      {10, 22.360679774997898, 31.622776601683793},
      {5.0118723362727229, 15.830148982673414, 22.387211385683397},
      {0, 0, 0},
  };
  for (const auto& c : kCases) {
    EXPECT_DOUBLE_EQ(Usk50(c.P), c.rms) << c.P << " W";
    EXPECT_DOUBLE_EQ(Um(c.rms), c.peak) << c.rms << " V";
  }
  // The peak is the r.m.s. value times the double nearest to sqrt(2), not
  // sqrt(2) rounded otherwise: the last bit of the product is the point.
  EXPECT_EQ(Um(1), 1.4142135623730951);
  EXPECT_TRUE(std::isnan(Usk50(-1)));
}

TEST(LengthConversionTest, FeetAndInches) {
  static const struct {
    double in, feet_in_metres, inches_in_mm;
  } kCases[] = {
      {1, 0.3048, 25.4},     {10, 3.048, 254}, {0.5, 0.1524, 12.7},
      {3.5, 1.0668, 88.9},   {0, 0, 0},        {-1, -0.3048, -25.4},
      {1e5, 30480, 2540000},
  };
  for (const auto& c : kCases) {
    EXPECT_DOUBLE_EQ(FT2M(c.in), c.feet_in_metres) << c.in;
    EXPECT_DOUBLE_EQ(INCH2MM(c.in), c.inches_in_mm) << c.in;
  }
}

TEST(AWG2MMTest, WholeTable) {
  static const struct {
    double gauge, mm;
  } kTable[] = {
      {12, 2.0},  {13, 1.8},  {14, 1.6},  {16, 1.3},  {18, 1.0},  {19, 0.9},
      {20, 0.8},  {22, 0.65}, {24, 0.5},  {25, 0.45}, {26, 0.4},  {27, 0.35},
      {29, 0.3},  {30, 0.25}, {32, 0.2},  {33, 0.18}, {34, 0.16}, {35, 0.14},
      {36, 0.13}, {37, 0.11}, {38, 0.1},  {39, 0.09}, {40, 0.08}, {41, 0.07},
      {42, 0.06}, {44, 0.05}, {46, 0.04},
  };
  for (const auto& row : kTable) {
    EXPECT_EQ(AWG2MM(row.gauge), row.mm) << "AWG " << row.gauge;
  }
  // And no row more: a gauge added to the table has its row here.
  for (int gauge = -1; gauge <= 100; ++gauge) {
    bool listed = false;
    for (const auto& row : kTable) listed = listed || row.gauge == gauge;
    EXPECT_TRUE(listed || AWG2MM(gauge) == 0)
        << "the table holds AWG " << gauge << " (" << AWG2MM(gauge)
        << " mm), which kTable here lacks: add its row";
  }
}

TEST(AWG2MMTest, GaugesTheTableDoesNotHoldGiveZero) {
  static const double kMissing[] = {
      15,   17,     21,
      23,   28,     31,
      43,   45,  // the table's gaps
      0,    11,     -12,
      47,   50,  // below and above it
      12.5, 12.001, 11.999999999999998,
      kNaN, kInf,   -kInf,
  };
  for (double gauge : kMissing) {
    EXPECT_EQ(AWG2MM(gauge), 0.0) << "AWG " << gauge;
  }
}

}  // namespace
}  // namespace rfcalc
