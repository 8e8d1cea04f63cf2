// Pure calculations behind the calculator's screens. No input, output or state:
// every function takes its arguments by value and returns one real value.
#pragma once

#include <cstdint>

namespace rfcalc {

// Returns the length in metres of a wire that is one wavelength long at the
// frequency `F` in MHz, scaled by the shortening factor `K` (the velocity
// factor of the element: 0.96 for a typical dipole, 1.02 for a delta loop).
// With K = 1 this is the free-space wavelength 300 / F. F = 0 gives infinity.
double Lambda(double F, double K);

// Returns the distance in millimetres between the centres of the two wires of
// a ladder line of impedance `Z` ohms made of wire of diameter `d` mm, by
// inverting Z = 276.6 * log10(2D / d).
double Ladder_distance(std::int32_t Z, double d);

// Returns the impedance in ohms of the quarter-wave line that matches `Z1`
// to `Z2` ohms: the square root of their product. The product is formed in
// 64 bits, so any pair of 32-bit impedances is handled; a negative product
// gives not-a-number.
double Zo(std::int32_t Z1, std::int32_t Z2);

// Returns the power in watts of a level of `L` dBm.
double DBM2P(double L);

// Returns the r.m.s. voltage in volts that the power `P` watts gives across
// 50 ohms: the square root of P times 50.
double Usk50(double P);

// Returns the peak voltage in volts of a sine wave whose r.m.s. voltage is
// `Usk` volts: Usk times the double nearest to the square root of 2.
double Um(double Usk);

// Returns `feet` converted to metres.
double FT2M(double feet);

// Returns `inches` converted to millimetres.
double INCH2MM(double inches);

// Returns the diameter in millimetres of American Wire Gauge number `gauge`
// from the calculator's gauge table, or 0 when the table holds no row whose
// gauge equals `gauge` exactly (no interpolation, no nearest match).
double AWG2MM(double gauge);

}  // namespace rfcalc
