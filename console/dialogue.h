// The calculator's console dialogue: the menu loop and the screens it runs.
// Everything works on the streams it is handed, so a whole session can be run
// on strings as well as on the real console.
#pragma once

#include <iosfwd>

#include "console/clear_console.h"

namespace rfcalc {

// Runs the dialogue until the choice word "q" or the end of `in`, and returns
// the exit status, which is always 0. A word that is no code brings the menu
// back; a value that cannot be read ends its screen, and the unread input is
// taken as the next choice word. Never writes anything but the dialogue.
int RunDialogue(std::istream& in, std::ostream& out, ClearConsole clear);

}  // namespace rfcalc
