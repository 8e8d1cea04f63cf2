// What --help prints, in both of its forms: the Linux one, which every
// Linux build's program prints (Arguments), and the Windows one, which only
// the zip's program prints under wine. Both are built into every program, so
// both recordings are checked here, in every build with this suite; with
// RFCALC_RECORD=1 in the environment the test first writes what it got, as
// tests/record_sessions.py does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "console/command_line.h"

namespace rfcalc {
namespace {

TEST(HelpTest, EachPlatformsFormAsRecorded) {
  static const struct {
    HelpPlatform platform;
    const char* recording;
  } kForms[] = {
      {HelpPlatform::kLinux, "help.out"},
      {HelpPlatform::kWindows, "help.windows.out"},
  };
  const char* record = std::getenv("RFCALC_RECORD");
  for (const auto& form : kForms) {
    const std::string path =
        std::string(RFCALC_TESTS_DIR) + "/" + form.recording;
    std::ostringstream help;
    WriteHelp(help, form.platform);
    if (record != nullptr && std::string(record) == "1")
      std::ofstream(path, std::ios::binary) << help.str();
    std::ifstream file(path, std::ios::binary);
    const std::string recorded(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(help.str(), recorded)
        << "tests/" << form.recording
        << " differs from what --help prints there (HelpTest, "
           "tests/help_test.cc). Where the change is deliberate, record it "
           "anew from the source folder: tests/record_sessions.py, and read "
           "git diff tests/";
  }
}

}  // namespace
}  // namespace rfcalc
