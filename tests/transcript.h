// Helpers for whole-session tests: run a typed session in-process, and the
// texts of the dialogue that the tests need, taken from the recorded session
// every_screen (tests/sessions), where they stand once: a reworded text is
// recorded there anew, never restated here.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <fstream>
#include <ios>
#include <istream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/clear_console.h"
#include "console/dialogue.h"

namespace rfcalc {

// The file NAME of tests/sessions, whole; a failure names it when it is
// missing or empty.
inline std::string RecordedFile(const std::string& name) {
  std::ifstream file(std::string(RFCALC_SESSIONS_DIR) + "/" + name,
                     std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(file), {});
  if (text.empty()) ADD_FAILURE() << "tests/sessions/" << name << " is empty";
  return text;
}

// What is typed in the recorded session every_screen: every screen, a word
// that is no code, results whose computing sets errno (the root of a
// negative product, a power that overflows) and a product that is zero, and
// the "q" at the menu, whose last line a lost flush would leave unchecked.
inline const std::string kEveryScreen = RecordedFile("every_screen.in");

// The one word that it types at the menu, on purpose, that has a code's form
// and is no code: the number typed after a gauge that the table lacks.
inline const std::set<std::string> kEveryScreenNotCodes = {"22"};

// What rfcalc printed for it, as recorded.
inline const std::string kEveryScreenOut = RecordedFile("every_screen.out");

// The banner and the menu, as the recording shows them at its start: the
// session starts with a word that is no code, so the menu stands there
// twice, at the start and once that word is read. The menu is the shortest
// run of whole lines that the output then repeats.
inline const std::string kMenu = [] {
  const std::string& out = kEveryScreenOut;
  for (std::size_t end = out.find('\n'); end != std::string::npos;
       end = out.find('\n', end + 1)) {
    const std::size_t length = end + 1;
    if (length > 1 && out.compare(length, length, out, 0, length) == 0)
      return out.substr(0, length);
  }
  ADD_FAILURE() << "tests/sessions/every_screen.out does not start with the "
                   "menu twice, as every_screen.in typing a word that is no "
                   "code first makes it: record it anew";
  return std::string();
}();

// The closing prompts, as the recording shows them: each line that ends a
// screen, after an empty line and before the next menu or the end.
inline const std::set<std::string> kClosingPrompts = [] {
  std::set<std::string> closings;
  const std::string& out = kEveryScreenOut;
  for (std::size_t at = out.find("\n\n"); at != std::string::npos;
       at = out.find("\n\n", at + 1)) {
    const std::size_t start = at + 2;
    const std::size_t end = out.find('\n', start);
    if (end == std::string::npos || end == start) continue;
    const std::size_t next = end + 1;
    if (next == out.size() || out.compare(next, kMenu.size(), kMenu) == 0)
      closings.insert(out.substr(start, end - start));
  }
  if (closings.empty())
    ADD_FAILURE() << "no closing prompt in tests/sessions/every_screen.out";
  return closings;
}();

// Where the console was cleared in the run that is recording: the offset
// of the input read so far at each clear. The menu clears, and a screen
// clears again at the same offset, before it reads anything.
struct ClearRecord {
  std::istream* in = nullptr;
  std::vector<std::streamoff> at;
};
inline thread_local ClearRecord* tClears = nullptr;

inline void RecordClear(std::ostream&) {
  tClears->at.push_back(
      tClears->in->rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
}

// A word with a code's form: a whole number from 1, with no sign and no
// leading zero, as kScreens (console/dialogue.cc) writes every code.
inline bool HasACodesForm(std::string_view word) {
  if (word.empty() || word[0] < '1' || word[0] > '9') return false;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Runs `typed` in-process; the output, as a pipe receives it, and each word
// with a code's form that was read at the menu and chose no screen.
inline std::string RunTyped(const std::string& typed,
                            std::vector<std::string>* no_screen) {
  std::istringstream in(typed);
  std::ostringstream out;
  ClearRecord clears{&in, {}};
  tClears = &clears;
  EXPECT_EQ(RunDialogue(in, out, RecordClear), DialogueEnd::kFinished)
      << typed.substr(0, 200);
  tClears = nullptr;
  const std::vector<std::streamoff>& at = clears.at;
  for (std::size_t pass = 0; pass < at.size(); ++pass) {
    const bool screen = pass + 1 < at.size() && at[pass + 1] == at[pass];
    const std::size_t end = static_cast<std::size_t>(at[pass]);
    std::size_t start = end;
    while (start > 0 &&
           !std::isspace(static_cast<unsigned char>(typed[start - 1])))
      --start;
    const std::string_view word(typed.data() + start, end - start);
    if (!screen && HasACodesForm(word)) no_screen->emplace_back(word);
    if (screen) ++pass;
  }
  return out.str();
}

// The whole output of a session typed as `typed`, as a pipe receives it.
// Every word with a code's form that it types at the menu must choose a
// screen, but those that the case names in `not_codes`, which it types on
// purpose as words that are no code: a screen taken out of kScreens then
// fails each case that still types its code, at the line of the case.
inline std::string Session(const std::string& typed,
                           const std::set<std::string>& not_codes = {},
                           const char* file = __builtin_FILE(),
                           int line = __builtin_LINE()) {
  std::vector<std::string> no_screen;
  std::string out = RunTyped(typed, &no_screen);
  // Each word once, however often it is typed.
  for (const std::string& word :
       std::set<std::string>(no_screen.begin(), no_screen.end())) {
    if (not_codes.count(word) != 0) continue;
    ADD_FAILURE_AT(file, line)
        << "'" << word << "', typed at the menu in '" << typed.substr(0, 80)
        << "', chooses no screen: kScreens (console/dialogue.cc) has no code "
        << word << ". Type the code of a screen there, or, where the case "
        << "types a word that is no code on purpose, name it in the case's "
        << "words that are no code";
  }
  return out;
}

// The output of input that is noise rather than a session: whatever words
// it types at the menu.
inline std::string NoiseSession(const std::string& typed) {
  std::vector<std::string> no_screen;
  return RunTyped(typed, &no_screen);
}

inline std::string Menus(int count) {
  std::string menus;
  for (int i = 0; i < count; ++i) menus += kMenu;
  return menus;
}

// The code that `typed` starts with: its first word, a screen's code.
inline std::string_view CodeOf(std::string_view typed) {
  return typed.substr(0, typed.find(' '));
}

// How many values each screen asks for, one prompt line each, by its code;
// kValuesAskedLine is the line of this file where they stand.
inline constexpr int kValuesAskedLine = __LINE__ + 1;
inline const std::map<std::string_view, int> kValuesAsked = {
    {"1", 2}, {"2", 2}, {"3", 2}, {"4", 1},
    {"5", 1}, {"6", 1}, {"7", 1}, {"99", 0},
};

// How many values screen `code` asks for.
inline int ValuesAsked(std::string_view code) {
  const auto found = kValuesAsked.find(code);
  if (found != kValuesAsked.end()) return found->second;
  ADD_FAILURE() << "no screen " << code
                << " in ValuesAsked of tests/transcript.h: give it its count";
  return 0;
}

// What a fresh run of `typed` (a screen's code and its values) then "q"
// prints between the screen's prompts and its closing prompt. The run must
// show the menu twice, the screen's prompts (a line for each value that it
// asks for), this part and a closing prompt that the recording shows, then
// end; where it does not, the part is "" and the failure says why.
inline std::string ScreenBody(const std::string& typed,
                              const char* file = __builtin_FILE(),
                              int line = __builtin_LINE()) {
  const std::string out = Session(typed + " q", {}, file, line);
  const std::string menus = Menus(2);
  if (out.compare(0, menus.size(), menus) != 0) {
    ADD_FAILURE_AT(file, line)
        << typed << ": the menu twice, as recorded in "
        << "tests/sessions/every_screen.out, does not start:\n"
        << out;
    return "";
  }
  std::size_t at = menus.size();
  for (int prompt = 0; prompt < ValuesAsked(CodeOf(typed)); ++prompt) {
    at = out.find('\n', at);
    if (at == std::string::npos) break;
    ++at;
  }
  // The closing prompt is the last line, after an empty one.
  const std::size_t last =
      out.size() < 2 ? std::string::npos : out.rfind('\n', out.size() - 2);
  if (at == std::string::npos || last == std::string::npos || last == 0 ||
      out[last - 1] != '\n' || at > last ||
      kClosingPrompts.count(out.substr(last + 1, out.size() - last - 2)) == 0) {
    ADD_FAILURE_AT(file, line)
        << typed << ": no prompts, then an empty line and a "
        << "closing prompt that tests/sessions/every_screen.out "
        << "shows, at the end of:\n"
        << out;
    return "";
  }
  return out.substr(at, last - at);
}

// What a screen case's failure says: its text (a label, a prompt, a value)
// is not what rfcalc prints now.
inline std::string ScreenCaseAdvice(const std::string& typed) {
  return "screen '" + typed +
         "': rfcalc prints otherwise than this case. Where a text of the "
         "screen was reworded on purpose, reword it in this case too "
         "(CONTRIBUTING.md, A text of the dialogue reworded); where a result "
         "or its digits changed, work the value out apart from the code "
         "(A formula, a constant or the gauge table; A change of printed "
         "precision)";
}

}  // namespace rfcalc
