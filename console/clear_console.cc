#include "console/clear_console.h"

#include <ostream>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdlib>
#else
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#endif

namespace rfcalc {

namespace {

#ifdef _WIN32

void ClearWindowsConsole(std::ostream& out) {
  out.flush();
  std::system("cls");  // the result does not matter: a cleared console or not
}

// A console is what GetConsoleMode accepts: _isatty would also take any
// other character device, NUL among them, and start "cls" for output that
// no one sees.
bool StandardOutputIsConsole() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

#else

void ClearTerminal(std::ostream& out) {
  // Cursor home and erase the screen, with no child process. The scrollback
  // stays: earlier results, and what was there before, can be scrolled to.
  out << "\x1b[H\x1b[2J";
  out.flush();
}

bool StandardOutputIsConsole() { return isatty(STDOUT_FILENO) != 0; }

// A terminal that cannot clear says so in TERM (an editor's shell buffer sets
// "dumb"); there the codes would only show as garbage, so none are written,
// as clear(1) writes none.
bool TerminalCanClear() {
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

#endif

}  // namespace

void KeepConsole(std::ostream& /*out*/) {}

ClearConsole StandardOutputClearing() {
  if (!StandardOutputIsConsole()) return KeepConsole;
#ifdef _WIN32
  return ClearWindowsConsole;
#else
  return TerminalCanClear() ? ClearTerminal : KeepConsole;
#endif
}

}  // namespace rfcalc
