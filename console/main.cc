#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "console/clear_console.h"
#include "console/dialogue.h"

int main() {
  // The dialogue is the only user of the standard streams; its own buffers
  // spare a library call per character. Every line is still flushed.
  std::ios::sync_with_stdio(false);
  rfcalc::DialogueEnd end = rfcalc::RunDialogue(
      std::cin, std::cout, rfcalc::StandardOutputClearing());
  // Some write errors show only when the file is closed (network file
  // systems, quotas): close standard output and report them, as GNU tools do.
  if (end == rfcalc::DialogueEnd::kFinished && std::fclose(stdout) != 0)
    end = rfcalc::DialogueEnd::kWriteFailed;
  if (end == rfcalc::DialogueEnd::kFinished) return 0;
  const int reason = errno;  // left by the failed read, write or close
  std::cerr << "rfcalc: "
            << (end == rfcalc::DialogueEnd::kWriteFailed ? "write" : "read")
            << " error: " << std::strerror(reason) << '\n';
  return 1;
}
