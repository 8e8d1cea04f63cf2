// How the dialogue's stream writes real values.
#include "console/real_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace rfcalc {
namespace {

// Not-a-number is "nan" whichever sign bit it carries, so that every platform
// prints the same; everything else is written as the stream writes it.
TEST(RealFormatTest, NotANumberHasNoSign) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  static const struct {
    double value;
    const char* written;
  } kCases[] = {
      {std::copysign(nan, -1.0), "nan"}, {std::copysign(nan, 1.0), "nan"},
      {-inf, "-inf"},  {inf, "inf"},     {-0.0, "-0"},
      {-2.5, "-2.5"},  {1e300, "1e+300"},
  };
  for (const auto& c : kCases) {
    std::ostringstream out;
    WriteNotANumberUnsigned(out);
    out << c.value;
    EXPECT_EQ(out.str(), c.written) << c.written;
  }
  std::ostringstream out;
  WriteNotANumberUnsigned(out);
  out << std::copysign(static_cast<long double>(nan), -1.0L);
  EXPECT_EQ(out.str(), "nan");
}

}  // namespace
}  // namespace rfcalc
