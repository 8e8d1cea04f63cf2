// Clearing the console before the menu and before every screen: the one place
// where the platforms differ.
#pragma once

#include <iosfwd>

namespace rfcalc {

// Clears the console. It is handed the stream the dialogue writes to, so that
// it can write or flush there first.
using ClearConsole = void (*)(std::ostream& out);

// Leaves the console as it is: the clearing for a pipe or a file, where the
// output must be exactly the dialogue's text.
void KeepConsole(std::ostream& out);

// Returns the clearing for standard output: a real clear when it is a
// terminal (a console on Windows), and KeepConsole when it is a pipe or a
// file, so that redirected output holds only the dialogue's text.
ClearConsole StandardOutputClearing();

}  // namespace rfcalc
