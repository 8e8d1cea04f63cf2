// One function per menu code. Each clears the console, asks for its values,
// prints its results and ends with a closing prompt. A value that cannot be
// read (no number at the front of the input, a number out of range, the end of
// the input) ends the screen at once with nothing more printed.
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

// Reads one value with the stream's own number reading. On failure the error
// state is cleared, so that the loop can go on reading choice words, and
// whatever the reading did not consume stays pending.
template <typename T>
bool ReadValue(Console& console, T& value) {
  if (console.in >> value) return true;
  console.in.clear();
  return false;
}

// The last line of screen "1", and of every other screen.
inline constexpr char kWavelengthClosing[] =
    "Nacisnij ( q ), aby wyjsc z programu lub ( n ), aby rozpoczac nowe "
    "obliczenia";
inline constexpr char kClosing[] =
    "Nacisnij  Q , aby wyjsc z programu lub  N , aby rozpoczac nowe obliczenia";

}  // namespace rfcalc
