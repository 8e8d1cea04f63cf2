// The recorded sessions under tests/sessions: NAME.in is what is typed, NAME.out
// the exact output. They run in-process and through the real binary.
#include <string>

#include <gtest/gtest.h>

#include "tests/process.h"
#include "tests/transcript.h"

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

// Through a pipe: exactly the dialogue's text (no clearing sequences), nothing
// on standard error, exit status 0.
TEST(RecordedSessionTest, RealBinaryThroughAPipe) {
  for (const char* name : kSessions) {
    const ProcessResult run = RunProcess(
        RFCALC_BINARY, SessionFile(std::string(name) + ".in"), 10);
    ASSERT_TRUE(run.finished) << name;
    EXPECT_EQ(run.exit_status, 0) << name;
    EXPECT_EQ(run.out, SessionFile(std::string(name) + ".out")) << name;
    EXPECT_EQ(run.err, "") << name;
  }
}

}  // namespace
}  // namespace rfcalc
