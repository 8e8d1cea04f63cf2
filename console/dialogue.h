// The calculator's console dialogue: the menu loop and the screens it runs.
// Everything works on the streams it is handed, so a whole session can be run
// on strings as well as on the real console.
#pragma once

#include <iosfwd>

#include "console/clear_console.h"

namespace rfcalc {

// How a dialogue ended.
enum class DialogueEnd {
  kFinished,     // the choice word "q", or the end of the input
  kReadFailed,   // reading `in` failed with an error (not its end)
  kWriteFailed,  // writing or flushing `out` failed
};

// Runs the dialogue until the choice word "q", the end of `in`, or a failure
// of either stream, and says which. A word that is no code brings the menu
// back; a word that is no number where a value is asked for ends its screen
// and is taken as the next choice word. Nothing is read once a line of output
// has failed. After a failure nothing runs that could change errno, so the
// reason a real file stream left there is still there for the caller. Never
// writes anything but the dialogue.
DialogueEnd RunDialogue(std::istream& in, std::ostream& out,
                        ClearConsole clear);

}  // namespace rfcalc
