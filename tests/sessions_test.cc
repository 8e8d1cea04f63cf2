// The recorded sessions under tests/sessions: NAME.in is what is typed,
// NAME.out the exact output. They run in-process and through the real binary.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/dialogue.h"
#include "process.h"
#include "transcript.h"

namespace rfcalc {
namespace {

const char* const kSessions[] = {"every_screen", "junk_and_cut_short"};

std::string SessionFile(const std::string& name) {
  return ReadFile(std::string(RFCALC_SESSIONS_DIR) + "/" + name);
}

TEST(RecordedSessionTest, InProcess) {
  for (const char* name : kSessions) {
    const std::string expected = SessionFile(std::string(name) + ".out");
    ASSERT_FALSE(expected.empty()) << name;
    EXPECT_EQ(Session(SessionFile(std::string(name) + ".in")), expected)
        << name;
  }
}

// Where the console is cleared, drawn as "<clear>": before the menu and
// before every screen, also after a failed read and after a code typed at a
// closing prompt, and nowhere else.
TEST(RecordedSessionTest, ClearedWhereMarked) {
  std::istringstream in(SessionFile("cleared_screens.in"));
  std::ostringstream out;
  RunDialogue(in, out, [](std::ostream& o) { o << "<clear>"; });
  const std::string expected = SessionFile("cleared_screens.out");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(out.str(), expected);
}

// Through a pipe: exactly the dialogue's text (no clearing sequences), nothing
// on standard error, exit status 0.
TEST(RecordedSessionTest, RealBinaryThroughAPipe) {
  for (const char* name : kSessions) {
    const ProcessResult run =
        RunProcess({RFCALC_BINARY}, SessionFile(std::string(name) + ".in"), 10);
    ASSERT_TRUE(run.finished) << name;
    EXPECT_EQ(run.exit_status, 0) << name;
    EXPECT_EQ(run.out, SessionFile(std::string(name) + ".out")) << name;
    EXPECT_EQ(run.err, "") << name;
  }
}

// Windows line breaks are CR LF in text mode; the C library there writes
// not-a-number without a sign.
std::string AsOnWindows(std::string text) {
  std::string windows;
  for (char c : text) {
    if (c == '\n') windows += '\r';
    windows += c;
  }
  for (size_t at; (at = windows.find("-nan")) != std::string::npos;) {
    windows.erase(at, 1);
  }
  return windows;
}

// The cross-built rfcalc.exe under wine, when the build was configured with
// RFCALC_WINDOWS_EXE. Wine's own start-up talk on standard error is not ours.
TEST(RecordedSessionTest, WindowsBuildUnderWine) {
  const std::string exe = RFCALC_WINDOWS_EXE;
  if (exe.empty()) GTEST_SKIP() << "configure with -DRFCALC_WINDOWS_EXE=...";
  for (const char* name : kSessions) {
    const ProcessResult run = RunProcess(
        {RFCALC_WINE, exe}, SessionFile(std::string(name) + ".in"), 300);
    ASSERT_TRUE(run.finished) << name;
    EXPECT_EQ(run.exit_status, 0) << name;
    EXPECT_EQ(run.out, AsOnWindows(SessionFile(std::string(name) + ".out")))
        << name;
  }
}

// The Windows build reports a failed stream as the Linux build does. Wine
// gives its own reason for a closed input, so only that line's start is fixed.
TEST(RecordedSessionTest, WindowsBuildUnderWineReportsFailedStreams) {
  const std::string exe = RFCALC_WINDOWS_EXE;
  if (exe.empty()) GTEST_SKIP() << "configure with -DRFCALC_WINDOWS_EXE=...";
  static const struct {
    // input file, output file, input closed, output closed
    Redirects redirects;
    const char* err;
  } kCases[] = {
      {{nullptr, "/dev/full"},
       "rfcalc: write error: No space left on device\r\n"},
      {{nullptr, nullptr, false, true},
       "rfcalc: write error: Bad file descriptor\r\n"},
      {{nullptr, nullptr, true}, "rfcalc: read error: "},
  };
  for (const auto& c : kCases) {
    const ProcessResult run =
        RunProcess({RFCALC_WINE, exe}, "1 7.1 1 q", 300, c.redirects);
    ASSERT_TRUE(run.finished) << c.err;
    EXPECT_EQ(run.exit_status, 1) << c.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace rfcalc
