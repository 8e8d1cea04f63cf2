// What rfcalc answers to its command-line arguments. Without any it runs the
// dialogue; it knows only --help and --version, as the GNU tools do.
#pragma once

#include <iosfwd>

namespace rfcalc {

// What the command line asks for.
enum class Request {
  kDialogue,      // no arguments
  kHelp,          // "--help"
  kVersion,       // "--version"
  kUsageError,    // an argument that rfcalc does not take
  kExtraOperand,  // --help or --version with more after it
};

// Reads the arguments of main. On either usage error, `*wrong` points at the
// argument to name: the first that is unknown, or the first one too many.
Request ParseArguments(int argc, const char* const* argv, const char** wrong);

// Where --help tells how to pipe a session in and where the manual is.
enum class HelpPlatform {
  kLinux,    // printf in a Linux shell, man rfcalc
  kWindows,  // echo in Command Prompt or PowerShell, rfcalc.html
};

#ifdef _WIN32
inline constexpr HelpPlatform kThisPlatform = HelpPlatform::kWindows;
#else
inline constexpr HelpPlatform kThisPlatform = HelpPlatform::kLinux;
#endif

// The usage text of --help, as `platform` shows it.
void WriteHelp(std::ostream& out, HelpPlatform platform = kThisPlatform);

// The version and the licence, for --version.
void WriteVersion(std::ostream& out);

// The two lines on standard error for a usage error (kUsageError or
// kExtraOperand), naming the argument `wrong` as GNU's tools do.
void WriteUsageError(std::ostream& err, Request error, const char* wrong);

}  // namespace rfcalc
