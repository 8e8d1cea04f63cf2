// One function per menu code. Each clears the console, asks for its values,
// prints its results and ends with a closing prompt. A value that cannot be
// read (no number at the front of the input, a number out of range, the end of
// the input, a read error) ends the screen at once with nothing more printed.
// Each computes its results before printing any of them, so that no math
// function's errno follows a failed write.
#pragma once

#include <istream>
#include <ostream>

#include "console/clear_console.h"

namespace rfcalc {

// What the screens work on: the dialogue's two streams and its clearing.
struct Console {
  std::istream& in;
  std::ostream& out;
  ClearConsole clear;
};

void Wavelength(Console& console);              // "1"
void LadderLine(Console& console);              // "2"
void QuarterWaveTransformer(Console& console);  // "3"
void FeetToMetres(Console& console);            // "4"
void InchesToMillimetres(Console& console);     // "5"
void GaugeToMillimetres(Console& console);      // "6"
void DbmToPowerAndVoltage(Console& console);    // "7"
void CharacterCodes(Console& console);          // "99", not in the menu

// Reads one value with the stream's own number reading; false ends the
// screen. Nothing is read when the prompt could not be written. A word that
// is no number leaves the stream readable again, so that the loop takes it as
// the next choice word; the end of the input and a read error stay set, so
// that the loop ends at once (one Ctrl-D at a terminal is enough).
template <typename T>
bool ReadValue(Console& console, T& value) {
  if (!console.out) return false;
  if (console.in >> value) return true;
  if (!console.in.bad())
    console.in.clear(console.in.rdstate() & std::ios::eofbit);
  return false;
}

// The last line of screen "1", and of every other screen.
inline constexpr char kWavelengthClosing[] =
    "Nacisnij ( q ), aby wyjsc z programu lub ( n ), aby rozpoczac nowe "
    "obliczenia";
inline constexpr char kClosing[] =
    "Nacisnij  Q , aby wyjsc z programu lub  N , aby rozpoczac nowe obliczenia";

}  // namespace rfcalc
