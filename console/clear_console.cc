#include "console/clear_console.h"

#include <ostream>

#ifdef _WIN32
#include <io.h>

#include <cstdio>
#include <cstdlib>
#else
#include <unistd.h>
#endif

namespace rfcalc {

namespace {

#ifdef _WIN32

void ClearWindowsConsole(std::ostream& out) {
  out.flush();
  std::system("cls");  // the result does not matter: a cleared console or not
}

bool StandardOutputIsConsole() { return _isatty(_fileno(stdout)) != 0; }

#else

void ClearTerminal(std::ostream& out) {
  // Cursor home, erase the screen, erase the scrollback: no child process.
  out << "\x1b[H\x1b[2J\x1b[3J";
  out.flush();
}

bool StandardOutputIsConsole() { return isatty(STDOUT_FILENO) != 0; }

#endif

}  // namespace

void KeepConsole(std::ostream& /*out*/) {}

ClearConsole StandardOutputClearing() {
  if (!StandardOutputIsConsole()) return KeepConsole;
#ifdef _WIN32
  return ClearWindowsConsole;
#else
  return ClearTerminal;
#endif
}

}  // namespace rfcalc
