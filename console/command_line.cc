#include "console/command_line.h"

#include <cstring>
#include <ostream>

namespace rfcalc {

namespace {

// How a session is piped in, and where the manual is: in a Linux shell and
// the manual page, or on Windows, from Command Prompt or PowerShell (where
// echo passes the words on as lines, which rfcalc reads the same) in the
// folder of the zip, and the web page that the zip holds at its top. Both
// forms are built everywhere, so that either can be recorded and checked on
// any platform.
struct HelpForm {
  const char* piped_in;
  const char* manual;
};

constexpr HelpForm kLinuxForm = {
    "for from standard input, so a whole session can be piped in:\n"
    "  printf '1 7.1 0.96 q\\n' | rfcalc\n",
    "  man rfcalc\n"};
constexpr HelpForm kWindowsForm = {
    "for from standard input, so a whole session can be piped in, from\n"
    "Command Prompt or PowerShell in the folder above bin:\n"
    "  echo 1 7.1 0.96 q | bin\\rfcalc.exe\n",
    "  rfcalc.html, in the folder above bin\\rfcalc.exe\n"};

}  // namespace

Request ParseArguments(int argc, const char* const* argv, const char** wrong) {
  if (argc <= 1) return Request::kDialogue;
  Request request = Request::kUsageError;
  if (std::strcmp(argv[1], "--help") == 0) request = Request::kHelp;
  if (std::strcmp(argv[1], "--version") == 0) request = Request::kVersion;
  if (request == Request::kUsageError) {
    *wrong = argv[1];
  } else if (argc > 2) {
    *wrong = argv[2];
    request = Request::kExtraOperand;
  }
  return request;
}

void WriteHelp(std::ostream& out, HelpPlatform platform) {
  const HelpForm& form =
      platform == HelpPlatform::kWindows ? kWindowsForm : kLinuxForm;
  out << "Usage: rfcalc [--help | --version]\n"
         "A text-console calculator for radio amateurs and RF workshops:\n"
         "wavelength, ladder-line spacing, quarter-wave transformer, feet,\n"
         "inches, wire gauge (AWG) and dBm, with a dialogue in Polish.\n"
         "\n"
         "It shows a numbered menu and reads the codes and the values it asks\n"
      << form.piped_in
      << "It takes no other arguments.\n"
         "\n"
         "  --help     show this help and exit\n"
         "  --version  show the version and the licence and exit\n"
         "\n"
         "The formulas, the gauge table and how results are printed:\n"
      << form.manual;
}

void WriteVersion(std::ostream& out) {
  out << "rfcalc " RFCALC_VERSION "\n" RFCALC_COPYRIGHT
         "\n"
         "License: " RFCALC_LICENCE
         " <https://opensource.org/licenses/" RFCALC_LICENCE
         ">.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

void WriteUsageError(std::ostream& err, Request error, const char* wrong) {
  err << (error == Request::kExtraOperand ? "rfcalc: extra operand '"
                                          : "rfcalc: unrecognized argument '")
      << wrong << "'\n"
      << "Try 'rfcalc --help' for more information.\n";
}

}  // namespace rfcalc
