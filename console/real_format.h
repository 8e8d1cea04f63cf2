// How the dialogue writes real values: the stream's own formatting, but for
// the sign of not-a-number, which the platforms write otherwise.
#pragma once

#include <iosfwd>

namespace rfcalc {

// Makes `out` write every not-a-number as "nan", with no sign, whatever sign
// bit the computation left: x86-64 sets it on the default not-a-number (so
// the GNU library would write "-nan"), ARM and Windows write none. Every other
// value, infinities included, is written as before, and the rest of `out`'s
// locale (the classic one, unless the caller set another) is kept.
void WriteNotANumberUnsigned(std::ostream& out);

}  // namespace rfcalc
