// A test that always skips. A strict build runs it on its own, as
// StrictBuild.SkipFails, and must see it fail: so the rule of
// tests/test_main.cc that a skip fails a strict build is known to be in force.
// Every other run of the suite leaves it out.
#include <gtest/gtest.h>

namespace rfcalc {
namespace {

TEST(StrictBuildTest, SkipFails) {
  GTEST_SKIP() << "a test that skips, which a strict build must fail";
}

}  // namespace
}  // namespace rfcalc
