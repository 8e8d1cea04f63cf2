// Failures of the real system, made real: strace fails the k-th write, or the
// closing, of the real binary's standard output, as a full disk, a dead
// terminal or a network file system would. Every such failure ends the
// program with status 1 and one line that gives the write's own reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "process.h"
#include "transcript.h"

namespace rfcalc {
namespace {

// The command that runs rfcalc under strace with `options`, its trace going to
// `trace`. LeakSanitizer cannot work under a tracer, so the sanitizer build
// runs without it here.
std::vector<std::string> Traced(const std::string& trace,
                                const std::vector<std::string>& options) {
  std::vector<std::string> argv = {RFCALC_STRACE, "-o", trace, "-E",
                                   "ASAN_OPTIONS=detect_leaks=0"};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back(RFCALC_BINARY);
  return argv;
}

// The numbers, counted from 1, of the lines of a strace log (one call each)
// that start with `call`.
std::vector<int> CallsStartingWith(const std::string& log,
                                   const std::string& call) {
  std::vector<int> found;
  std::istringstream lines(log);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.compare(0, call.size(), call) == 0) found.push_back(number);
  }
  return found;
}

// Why strace cannot fail the program's calls here, or "" when it can: a
// sandbox may forbid tracing (ptrace).
std::string WhyStraceCannotWork() {
  const ProcessResult probe =
      RunProcess({RFCALC_STRACE, "-o", "/dev/null", "/bin/true"}, "", 60);
  if (probe.finished && probe.exit_status == 0) return "";
  return "strace cannot trace here: " + probe.err;
}

class SystemFailureTest : public testing::Test {
 protected:
  void SetUp() override {
    static const std::string why_not = WhyStraceCannotWork();
    if (!why_not.empty()) GTEST_SKIP() << why_not;
    // The trace goes to a folder of this run's own: a fixed name in /tmp
    // could be held by another user's run, or left by one cut short.
    dir_ = MakeScratchDir();
    ASSERT_FALSE(dir_.empty()) << "no scratch folder";
    trace_ = dir_ + "/trace";
  }
  void TearDown() override {
    std::remove(trace_.c_str());
    rmdir(dir_.c_str());
  }
  std::string dir_;
  std::string trace_;
};

// The numbers, counted from 1, of the write(2) calls of a strace log taken
// with -xx (one call a line) that write to standard output, each with the
// bytes that it writes.
std::vector<std::pair<int, std::string>> WritesToStandardOutput(
    const std::string& log) {
  std::vector<std::pair<int, std::string>> writes;
  std::istringstream lines(log);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.compare(0, 10, "write(1, \"") != 0) continue;
    std::string bytes;
    for (std::size_t at = 10; line.compare(at, 2, "\\x") == 0; at += 4)
      bytes +=
          static_cast<char>(std::stoi(line.substr(at + 2, 2), nullptr, 16));
    writes.emplace_back(number, bytes);
  }
  return writes;
}

std::vector<std::string> WrittenToStandardOutput(const std::string& log) {
  std::vector<std::string> bytes;
  for (const auto& write : WritesToStandardOutput(log))
    bytes.push_back(write.second);
  return bytes;
}

// The kind of a line of output: the statement that prints it, as far as its
// text tells. Numbers are left out, as the values differ and the statement
// does not, and every row of the code table is one kind.
std::string KindOf(const std::string& line) {
  if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
    return "a row of the code table";
  std::string kind;
  bool in_number = false;
  for (const char c : line) {
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    if (!digit)
      kind += c;
    else if (!in_number)
      kind += '#';
    in_number = digit || (in_number && (c == '.' || c == 'e' || c == '+'));
  }
  return kind;
}

// The k-th write fails, for the first write of each kind of line after each
// kind of line (so every statement that prints, in every place it follows
// another, fails once), and for the last write: each run must end with
// status 1 and the write's reason. Failing every write of a session in turn
// would take a process for each of its hundreds of lines, most of them
// printed by the same statements again.
TEST_F(SystemFailureTest, EveryFailedWriteIsReported) {
  const ProcessResult normal =
      RunProcess(Traced(trace_, {"-e", "trace=write", "-xx", "-s", "65536"}),
                 kEveryScreen, 60);
  ASSERT_TRUE(normal.finished);
  ASSERT_EQ(normal.exit_status, 0) << normal.err;
  ASSERT_EQ(normal.out, Session(kEveryScreen, kEveryScreenNotCodes));
  // The writes to standard output, among all the program's writes (the
  // sanitizers' runtime may make others).
  const auto writes = WritesToStandardOutput(ReadFile(trace_));
  ASSERT_FALSE(writes.empty());
  std::set<std::pair<std::string, std::string>> seen;
  std::vector<int> chosen;
  std::string before = "the start";
  for (const auto& [k, bytes] : writes) {
    const std::string kind = KindOf(bytes);
    if (seen.emplace(before, kind).second) chosen.push_back(k);
    before = kind;
  }
  if (chosen.back() != writes.back().first)
    chosen.push_back(writes.back().first);
  for (const int k : chosen) {
    const ProcessResult run =
        RunProcess(Traced("/dev/null",
                          {"-e", "trace=write", "-e",
                           "inject=write:error=EIO:when=" + std::to_string(k)}),
                   kEveryScreen, 60);
    ASSERT_TRUE(run.finished) << "write " << k;
    ASSERT_EQ(run.exit_status, 1) << "write " << k;
    ASSERT_EQ(run.err, "rfcalc: write error: Input/output error\n")
        << "write " << k;
  }
}

// Every line of output is written whole, in one write(2) of its own: a line
// is never seen in pieces on a terminal or a pipe, and costs one call.
TEST_F(SystemFailureTest, EachLineIsOneWrite) {
  const ProcessResult run =
      RunProcess(Traced(trace_, {"-e", "trace=write", "-xx", "-s", "65536"}),
                 kEveryScreen, 60);
  ASSERT_TRUE(run.finished);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  ASSERT_EQ(run.out, Session(kEveryScreen, kEveryScreenNotCodes));
  const std::vector<std::string> writes =
      WrittenToStandardOutput(ReadFile(trace_));
  // The code table's row for code 10 holds that character, a line break,
  // before its own.
  const std::string line_feed_row = "10   \n\n";
  std::size_t rows = 0;
  for (auto at = run.out.find(line_feed_row); at != std::string::npos;
       at = run.out.find(line_feed_row, at + 1))
    ++rows;
  ASSERT_GT(rows, 0u) << "the session shows the code table";
  const auto lines = static_cast<std::size_t>(
                         std::count(run.out.begin(), run.out.end(), '\n')) -
                     rows;
  EXPECT_EQ(writes.size(), lines) << "write(2) calls for the lines of output";
  std::string written;
  for (const std::string& bytes : writes) {
    EXPECT_TRUE(
        bytes.size() > 0 && bytes.back() == '\n' &&
        (bytes.find('\n') == bytes.size() - 1 || bytes == line_feed_row))
        << "not one whole line: " << testing::PrintToString(bytes);
    written += bytes;
  }
  EXPECT_EQ(written, run.out);
}

// rfcalc clears the terminal itself: a session over every screen starts no
// process and no thread.
TEST_F(SystemFailureTest, NoChildProcessIsStarted) {
  const ProcessResult run =
      RunProcess(Traced(trace_, {"-e", "trace=process"}), kEveryScreen, 60);
  ASSERT_TRUE(run.finished);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const std::string log = ReadFile(trace_);
  // The program's own start is the one execve; a clone or fork would show
  // in its own trace, children unfollowed.
  EXPECT_EQ(CallsStartingWith(log, "execve(").size(), 1u) << log;
  for (const char* call : {"clone(", "clone3(", "fork(", "vfork("}) {
    EXPECT_TRUE(CallsStartingWith(log, call).empty()) << call << "\n" << log;
  }
}

// A failure that shows only when standard output is closed.
TEST_F(SystemFailureTest, FailedCloseOfTheOutputIsReported) {
  const ProcessResult normal =
      RunProcess(Traced(trace_, {"-e", "trace=close"}), "1 7.1 1 q", 60);
  ASSERT_TRUE(normal.finished);
  ASSERT_EQ(normal.exit_status, 0) << normal.err;
  const std::vector<int> closes =
      CallsStartingWith(ReadFile(trace_), "close(1)");
  ASSERT_EQ(closes.size(), 1u) << "standard output is closed once";
  const ProcessResult run = RunProcess(
      Traced("/dev/null",
             {"-e", "trace=close", "-e",
              "inject=close:error=EIO:when=" + std::to_string(closes[0])}),
      "1 7.1 1 q", 60);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.err, "rfcalc: write error: Input/output error\n");
  EXPECT_EQ(run.out, Session("1 7.1 1 q"));
}

}  // namespace
}  // namespace rfcalc
