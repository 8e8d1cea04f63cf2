#include "console/dialogue.h"

#include <cstddef>
#include <ios>
#include <istream>
#include <iterator>
#include <locale>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "console/real_format.h"
#include "console/screens.h"

namespace rfcalc {

namespace {

// The screens, in the menu's order: the code that runs each, its menu line
// (none for a screen the menu does not list) and the screen itself. The
// menu and the choice of a screen both come from here.
struct ScreenRow {
  const char* code;
  const char* title;
  void (*run)(Console&);
};

constexpr ScreenRow kScreens[] = {
    {"1", "Dlugosc fali", Wavelength},
    {"2", "Linia zasilajaca typu DRABINKA", LadderLine},
    {"3", "Transformator cwiercfalowy", QuarterWaveTransformer},
    {"4", "Konwersja stop na metry", FeetToMetres},
    {"5", "Konwersja cali na milimetry", InchesToMillimetres},
    {"6", "Konwersja AWG na milimetry", GaugeToMillimetres},
    {"7", "Konwersja dBm na moc i napiecie", DbmToPowerAndVoltage},
    {"99", nullptr, CharacterCodes},
};

// A code is a whole number from 1, written without a sign or a leading
// zero, so that "q", "n" and words such as "0", "01" or "1.0" can never
// choose a screen; and each code chooses one screen only.
constexpr bool IsCode(const char* code) {
  if (code[0] < '1' || code[0] > '9') return false;
  for (const char* c = code; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return false;
  }
  return true;
}

constexpr bool EveryCodeIsANumber() {
  for (const ScreenRow& screen : kScreens) {
    if (!IsCode(screen.code)) return false;
  }
  return true;
}

constexpr bool NoCodeTwice() {
  for (std::size_t i = 0; i < std::size(kScreens); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (std::string_view(kScreens[i].code) == kScreens[j].code) {
        return false;
      }
    }
  }
  return true;
}

static_assert(EveryCodeIsANumber(),
              "a screen's code is a whole number from 1, never q");
static_assert(NoCodeTwice(), "two screens share a code");

// Clears the console and prints the banner and the menu.
void Menu(Console& console) {
  console.clear(console.out);
  std::ostream& out = console.out;
  out << "rfcalc - kalkulator krotkofalowca" << std::endl;
  out << std::endl;
  for (const ScreenRow& screen : kScreens) {
    if (screen.title != nullptr)
      out << '(' << screen.code << ") - " << screen.title << std::endl;
  }
  out << "(q) - wyjscie z programu" << std::endl;
}

// Runs the screen whose code is `choice`, if there is one.
void RunScreen(Console& console, const std::string& choice) {
  for (const ScreenRow& screen : kScreens) {
    if (choice == screen.code) {
      screen.run(console);
      return;
    }
  }
}

// One more than the longest code: a word kept to this length still tells a
// code from a longer word that starts with it.
constexpr std::size_t ChoiceKept() {
  std::size_t longest = 1;  // "q"
  for (const ScreenRow& screen : kScreens) {
    std::size_t length = 0;
    while (screen.code[length] != '\0') ++length;
    if (length > longest) longest = length;
  }
  return longest + 1;
}
constexpr std::size_t kChoiceKept = ChoiceKept();

// Reads the next white-space-delimited word as `in >> choice` does, with the
// same stream states at its end, but keeps only its first kChoiceKept
// characters: a longer word is no code whatever follows, so endless input
// without a blank (/dev/zero) leaves memory flat.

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
  WriteNotANumberUnsigned(out);
  // A lone NUL equals no code and is not "q": the first pass only shows the
  // menu and waits for a word.
  std::string choice(1, '\0');
  while (choice != "q") {
    Menu(console);
    RunScreen(console, choice);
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
