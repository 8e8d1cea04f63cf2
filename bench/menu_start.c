/* The floor for rfcalc's start-up: a small C program that does what rfcalc
 * does when it is started and "q" is typed, printing the banner and the menu
 * with a flush per line and reading one word, and nothing else. */
#include <stdio.h>

static const char *const kLines[] = {
    "rfcalc - kalkulator krotkofalowca",
    "",
    "(1) - Dlugosc fali",
    "(2) - Linia zasilajaca typu DRABINKA",
    "(3) - Transformator cwiercfalowy",
    "(4) - Konwersja stop na metry",
    "(5) - Konwersja cali na milimetry",
    "(6) - Konwersja AWG na milimetry",
    "(7) - Konwersja dBm na moc i napiecie",
    "(q) - wyjscie z programu",
};

int main(void) {
  char word[64];
  for (size_t i = 0; i < sizeof kLines / sizeof kLines[0]; ++i) {
    puts(kLines[i]);
    fflush(stdout);
  }
  return scanf("%63s", word) == 1 ? 0 : 1;
}
