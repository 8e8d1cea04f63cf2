// How the real console is cleared: the one place where the platforms differ.
#pragma once

#include "console/dialogue.h"

namespace rfcalc {

// Returns the clearing for standard output: a real clear when it is a
// terminal (a console on Windows), and KeepConsole when it is a pipe or a
// file, so that redirected output holds only the dialogue's text.
ClearConsole StandardOutputClearing();

}  // namespace rfcalc
