// Runs the real rfcalc binary with its standard input read from a file and its
// standard output and error caught, as a shell pipeline would.
#pragma once

#include <string>
#include <vector>

namespace rfcalc {

struct ProcessResult {
  bool finished = false;  // false: killed after the time limit
  int exit_status = -1;   // the status passed to exit, when it exited
  int signal = 0;         // the signal that ended it, when one did
  std::string out;
  std::string err;
};

// Where standard input comes from and standard output goes when not the
// given text and the caught output.
struct Redirects {
  const char* in_file = nullptr;   // read this file instead
  const char* out_file = nullptr;  // write here instead (nothing is caught)
  bool close_in = false;           // start with the descriptor closed
  bool close_out = false;
};

// Runs the program `argv[0]` (a path) with `input` as its whole standard
// input and waits at most `seconds`; a run that takes longer is killed and
// reported unfinished. A program that a signal ends (a crash) has finished,
// with that signal and no exit status.
ProcessResult RunProcess(const std::vector<std::string>& argv,
                         const std::string& input, double seconds,
                         const Redirects& redirects = {});

// The command that runs this build's rfcalc: the program, after its
// emulator where the build is for another processor (qemu-user). A
// cross-built suite runs under the same emulator, which starts the host's
// programs, such as the emulator, as they are.
std::vector<std::string> RfcalcCommand();

// Makes a new folder, named rfcalc-XXXXXX, in $TMPDIR (else /tmp), that no
// one else can have made or be using; the caller removes it.
std::string MakeScratchDir();

// Reads a whole file as bytes.
std::string ReadFile(const std::string& path);

}  // namespace rfcalc
