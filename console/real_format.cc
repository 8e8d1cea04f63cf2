#include "console/real_format.h"

#include <cmath>
#include <ios>
#include <locale>
#include <ostream>

namespace rfcalc {

namespace {

// The stream's number writer, handed the not-a-number's magnitude alone.
class UnsignedNotANumber : public std::num_put<char> {
 protected:
  iter_type do_put(iter_type to, std::ios_base& stream, char_type fill,
                   double value) const override {
    return std::num_put<char>::do_put(
        to, stream, fill, std::isnan(value) ? std::fabs(value) : value);
  }
  iter_type do_put(iter_type to, std::ios_base& stream, char_type fill,
                   long double value) const override {
    return std::num_put<char>::do_put(
        to, stream, fill, std::isnan(value) ? std::fabs(value) : value);
  }
};

}  // namespace

void WriteNotANumberUnsigned(std::ostream& out) {
  // The locale owns the facet and deletes it with its last copy.
  out.imbue(std::locale(out.getloc(), new UnsignedNotANumber));
}

}  // namespace rfcalc
