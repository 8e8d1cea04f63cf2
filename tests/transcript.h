// Helpers for whole-session tests: run a typed session in-process, and the
// texts of the dialogue that the tests need, taken from the recorded session
// every_screen (tests/sessions), where they stand once: a reworded text is
// recorded there anew, never restated here.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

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

// The whole output of a session typed as `typed`, as a pipe receives it.
inline std::string Session(const std::string& typed) {
  std::istringstream in(typed);
  std::ostringstream out;
  EXPECT_EQ(RunDialogue(in, out, KeepConsole), DialogueEnd::kFinished) << typed;
  return out.str();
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

// How many values screen `code` asks for, one prompt line each.
inline int ValuesAsked(std::string_view code) {
  static const std::map<std::string_view, int> kAsked = {
      {"1", 2}, {"2", 2}, {"3", 2}, {"4", 1},
      {"5", 1}, {"6", 1}, {"7", 1}, {"99", 0},
  };
  const auto found = kAsked.find(code);
  if (found != kAsked.end()) return found->second;
  ADD_FAILURE() << "no screen " << code
                << " in ValuesAsked of tests/transcript.h: give it its count";
  return 0;
}

// What a fresh run of `typed` (a screen's code and its values) then "q"
// prints between the screen's prompts and its closing prompt. The run must
// show the menu twice, the screen's prompts (a line for each value that it
// asks for), this part and a closing prompt that the recording shows, then
// end; where it does not, the part is "" and the failure says why.
inline std::string ScreenBody(const std::string& typed) {
  const std::string out = Session(typed + " q");
  const std::string menus = Menus(2);
  if (out.compare(0, menus.size(), menus) != 0) {
    ADD_FAILURE() << typed << ": the menu twice, as recorded in "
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
  const std::size_t last = out.size() < 2 ? std::string::npos
                                          : out.rfind('\n', out.size() - 2);
  if (at == std::string::npos || last == std::string::npos || last == 0 ||
      out[last - 1] != '\n' || at > last ||
      kClosingPrompts.count(out.substr(last + 1, out.size() - last - 2)) ==
          0) {
    ADD_FAILURE() << typed << ": no prompts, then an empty line and a "
                  << "closing prompt that tests/sessions/every_screen.out "
                  << "shows, at the end of:\n"
                  << out;
    return "";
  }
  return out.substr(at, last - at);
}

}  // namespace rfcalc
