// GoogleTest's main, with one addition for strict builds (CI and
// tools/check, RFCALC_STRICT): there a test that skips fails, so that a check
// that could not run is never taken for one that passed. CTest takes
// GoogleTest's "[  SKIPPED ]" line for a skip, so the run ends, with status
// 1, as soon as the reason for skipping has been printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

class SkipFails : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.skipped()) return;
    std::printf("FAILED: a test skipped in a strict build\n");
    std::fflush(stdout);
    std::_Exit(1);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
#ifdef RFCALC_STRICT
  testing::UnitTest::GetInstance()->listeners().Append(new SkipFails);
#endif
  return RUN_ALL_TESTS();
}
