#include <iostream>

#include "console/clear_console.h"
#include "console/dialogue.h"

int main() {
  // The dialogue is the only user of the standard streams; its own buffers
  // spare a library call per character. Every line is still flushed.
  std::ios::sync_with_stdio(false);
  return rfcalc::RunDialogue(std::cin, std::cout,
                             rfcalc::StandardOutputClearing());
}
