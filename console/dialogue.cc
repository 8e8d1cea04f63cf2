#include "console/dialogue.h"

#include <cstddef>
#include <ios>
#include <istream>
#include <locale>
#include <ostream>
#include <streambuf>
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

// Reads the next white-space-delimited word as `in >> choice` does, with the
// same stream states at its end, but keeps only its first kChoiceKept
// characters: a longer word is no code whatever follows, so endless input
// without a blank (/dev/zero) leaves memory flat.
constexpr std::size_t kChoiceKept = 3;  // one more than the longest code

bool ReadChoice(std::istream& in, std::string& choice) {
  const std::istream::sentry sentry(in);  // skips the white space before it
  if (!sentry) return false;
  choice.clear();
  using Traits = std::char_traits<char>;
  const auto& ctype = std::use_facet<std::ctype<char>>(in.getloc());
  std::streambuf& buffer = *in.rdbuf();
  std::ios::iostate state = std::ios::goodbit;
  bool extracted = false;
  try {
    for (auto c = buffer.sgetc();; c = buffer.snextc()) {
      if (Traits::eq_int_type(c, Traits::eof())) {
        state |= std::ios::eofbit;
        break;
      }
      const char byte = Traits::to_char_type(c);
      if (ctype.is(std::ctype_base::space, byte)) break;
      if (choice.size() < kChoiceKept) choice += byte;
      extracted = true;
    }
  } catch (...) {
    // A read error from the device, as the stream's own reading reports it.
    state |= std::ios::badbit;
  }
  if (!extracted) state |= std::ios::failbit;
  in.setstate(state);
  return !in.fail();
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
    if (!ReadChoice(in, choice)) {
      return in.bad() ? DialogueEnd::kReadFailed : DialogueEnd::kFinished;
    }
  }
  return DialogueEnd::kFinished;
}

}  // namespace rfcalc
