// Whatever arrives on standard input, the real binary ends promptly with
// status 0, writes nothing to standard error, and writes exactly the
// dialogue's text into the pipe: the same bytes as the in-process session.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "process.h"
#include "transcript.h"

namespace rfcalc {
namespace {

using namespace std::string_literals;

// How long a run may take before it counts as hung: much longer under an
// emulator (the command has one before rfcalc), which runs the program many
// times slower, and slower still on a loaded machine.
const double kSecondsAllowed = RfcalcCommand().size() > 1 ? 240 : 20;
const std::string kNothing;

std::string Noise(std::size_t size, unsigned seed, int lowest) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> byte(lowest, 255);
  std::string noise(size, '\0');
  for (char& c : noise) c = static_cast<char>(byte(random));
  return noise;
}

std::string ManyScreens(int count) {
  static const char* const kScreens[] = {
      "1 7.1 0.96\n", "2 450 2\n", "3 50 75\n", "4 10\n", "5 3.5\n",
      "6 22\n",       "6 15\n",    "7 -15\n",   "n\n",    "99\n",
  };
  std::string typed;
  for (int i = 0; i < count; ++i) typed += kScreens[i % 10];
  return typed + "q\n";
}

TEST(HostileInputTest, EndsCleanlyWithExactlyTheDialogue) {
  const std::string megabytes(4 << 20, 'a');
  const std::string digits(4 << 20, '7');
  // Noise types whatever words it happens to make at the menu; every other
  // case types codes of screens only.
  static const struct {
    const char* name;
    std::string typed;
    bool noise = false;
  } kCases[] = {
      {"empty", ""},
      {"only white space", std::string(100000, ' ') + "\n\t\n"},
      {"NUL bytes", "1\0 7\0.1 1 \0\0\0 q\0 q"s},
      {"word of megabytes", megabytes + " 1 7.1 1 " + megabytes},
      {"value of megabytes", "3 " + digits + " 1 " + digits + "." + digits},
      {"whole value out of range", "3 99999999999 -99999999999 2 2147483648 q"},
      {"real value out of range", "1 1e999 1 7.1 -1e999 7 1e99999 q"},
      {"tiny real value", "1 1e-999 1 q"},
      {"high bytes", Noise(1 << 20, 1, 128)},
      {"binary noise", Noise(1 << 20, 2, 0), true},
      {"noise after a code", "1 " + Noise(1 << 16, 3, 0), true},
      {"thousands of screens", ManyScreens(5000)},
  };
  for (const auto& c : kCases) {
    const ProcessResult run =
        RunProcess(RfcalcCommand(), c.typed, kSecondsAllowed);
    ASSERT_TRUE(run.finished) << c.name;
    EXPECT_EQ(run.exit_status, 0) << c.name;
    EXPECT_EQ(run.err, "") << c.name;
    const std::string session =
        c.noise ? NoiseSession(c.typed) : Session(c.typed);
    EXPECT_TRUE(run.out == session) << c.name;  // too long to print
    EXPECT_EQ(run.out.find("\x1b[H"), std::string::npos) << c.name;
  }
}

// A stream that fails ends the program at once, even on endless input, with
// one line on standard error and status 1; the output up to the failure is
// kept. An empty input is a normal end (above), a closed one a read error.
TEST(HostileInputTest, FailedStreamIsReportedWithStatusOne) {
  static const struct {
    const char* name;
    // input file, output file, input closed, output closed
    Redirects redirects;
    const char* err;
    const std::string& out;
  } kCases[] = {
      {"output to a full device",
       {nullptr, "/dev/full"},
       "rfcalc: write error: No space left on device\n",
       kNothing},
      {"endless input, output to a full device",
       {"/dev/urandom", "/dev/full"},
       "rfcalc: write error: No space left on device\n",
       kNothing},
      {"output closed",
       {nullptr, nullptr, false, true},
       "rfcalc: write error: Bad file descriptor\n",
       kNothing},
      {"input is a directory",
       {"/"},
       "rfcalc: read error: Is a directory\n",
       kMenu},
      {"input closed",
       {nullptr, nullptr, true},
       "rfcalc: read error: Bad file descriptor\n",
       kMenu},
  };
  for (const auto& c : kCases) {
    const ProcessResult run = RunProcess(RfcalcCommand(), "1 7.1 1\nq\n",
                                         kSecondsAllowed, c.redirects);
    ASSERT_TRUE(run.finished) << c.name;
    EXPECT_EQ(run.exit_status, 1) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(run.out, c.out) << c.name;
  }
}

// A write that fails in the middle of a screen whose result then overflows,
// which sets errno as well: the reason given is still the write's. The file
// may grow to the start of screen 2's echo line, so that line's write fails.
// The shell runs under the C locale: under one that the machine lacks it
// would warn on standard error.
TEST(HostileInputTest, WriteFailingMidScreenKeepsItsReason) {
  const std::string typed = "2 2147483647 2 q";
  const std::string whole = Session(typed);
  // What follows the prompts starts with an empty line, then the echo.
  const std::size_t body = whole.find(ScreenBody("2 2147483647 2"));
  ASSERT_TRUE(body != std::string::npos) << "screen 2's body is not in:\n"
                                         << whole;
  const std::size_t room = body + 1;
  std::vector<std::string> command = {
      "/usr/bin/env",
      "LC_ALL=C",
      "/bin/bash",
      "-c",
      "trap '' XFSZ; exec prlimit --fsize=\"$0\" \"$@\"",
      std::to_string(room)};
  for (const std::string& word : RfcalcCommand()) command.push_back(word);
  const ProcessResult run = RunProcess(command, typed, kSecondsAllowed);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.err, "rfcalc: write error: File too large\n");
  EXPECT_EQ(run.out, whole.substr(0, room));
}

// A word without a blank in it costs no memory however long it is: 64 MB of
// NUL bytes (what /dev/zero gives) at the menu, then "q", run within a data
// limit of 16 MB.
TEST(HostileInputTest, EndlessWordLeavesMemoryFlat) {
  const std::string endless(64 << 20, '\0');
  const ProcessResult run =
      RunProcess({"/usr/bin/prlimit", "--data=16777216", RFCALC_BINARY},
                 endless + " q", 60);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, Menus(2));
}

}  // namespace
}  // namespace rfcalc
