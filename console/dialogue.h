// The calculator's console dialogue: the menu loop and the screens it runs.
// Everything works on the streams it is handed, so a whole session can be run
// on strings as well as on the real console.
#pragma once

#include <iosfwd>

namespace rfcalc {

// Clears the console before the menu and before every screen. It is handed the
// stream the dialogue writes to, so that it can write or flush there first.
using ClearConsole = void (*)(std::ostream& out);

// Leaves the console as it is: the clearing for a pipe or a file, where the
// output must be exactly the dialogue's text.
void KeepConsole(std::ostream& out);

// What the menu and the screens work on.
struct Console {
  std::istream& in;
  std::ostream& out;
  ClearConsole clear;
};

// Runs the dialogue until the choice word "q" or the end of `in`, and returns
// the exit status, which is always 0. A word that is no code brings the menu
// back; a value that cannot be read ends its screen, and the unread input is
// taken as the next choice word. Never writes anything but the dialogue.
int RunDialogue(std::istream& in, std::ostream& out, ClearConsole clear);

// Clears the console and prints the banner and the menu.
void Menu(Console& console);

}  // namespace rfcalc
