/* The floor for rfcalc's start-up: a small C program that does what rfcalc
 * does when it is started and "q" is typed, printing the banner and the menu
 * with a flush per line and reading one word, and nothing else. The lines
 * are rfcalc's own, taken from it when the benchmark is built. */
#include <stdio.h>

#include "menu_lines.h"

int main(void) {
  char word[64];
  for (size_t i = 0; i < sizeof kLines / sizeof kLines[0]; ++i) {
    puts(kLines[i]);
    fflush(stdout);
  }
  return scanf("%63s", word) == 1 ? 0 : 1;
}
