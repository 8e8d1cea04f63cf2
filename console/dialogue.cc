#include "console/dialogue.h"

#include <istream>
#include <ostream>
#include <string>

#include "console/screens.h"

namespace rfcalc {

namespace {

// Clears the console and prints the banner and the menu.
void Menu(Console& console) {
  console.clear(console.out);
  std::ostream& out = console.out;
  out << "rfcalc - kalkulator krotkofalowca" << std::endl;
  out << std::endl;
  out << "(1) - Dlugosc fali" << std::endl;
  out << "(2) - Linia zasilajaca typu DRABINKA" << std::endl;
  out << "(3) - Transformator cwiercfalowy" << std::endl;
  out << "(4) - Konwersja stop na metry" << std::endl;
  out << "(5) - Konwersja cali na milimetry" << std::endl;
  out << "(6) - Konwersja AWG na milimetry" << std::endl;
  out << "(7) - Konwersja dBm na moc i napiecie" << std::endl;
  out << "(q) - wyjscie z programu" << std::endl;
}

}  // namespace

DialogueEnd RunDialogue(std::istream& in, std::ostream& out,
                        ClearConsole clear) {
  Console console{in, out, clear};
  // A lone NUL equals no code and is not "q": the first pass only shows the
  // menu and waits for a word.
  std::string choice(1, '\0');
  while (choice != "q") {
    Menu(console);
    if (choice == "1") {
      Wavelength(console);
    } else if (choice == "2") {
      LadderLine(console);
    } else if (choice == "3") {
      QuarterWaveTransformer(console);
    } else if (choice == "4") {
      FeetToMetres(console);
    } else if (choice == "5") {
      InchesToMillimetres(console);
    } else if (choice == "6") {
      GaugeToMillimetres(console);
    } else if (choice == "7") {
      DbmToPowerAndVoltage(console);
    } else if (choice == "99") {
      CharacterCodes(console);
    }
    // A failed line means the user no longer sees what is asked: stop
    // before reading another word.
    if (!out) return DialogueEnd::kWriteFailed;
    // The end of the input ends the program as "q" would.
    if (!(in >> choice)) {
      return in.bad() ? DialogueEnd::kReadFailed : DialogueEnd::kFinished;
    }
  }
  return DialogueEnd::kFinished;
}

}  // namespace rfcalc
