// The console layer runs inside the test process: a test that spins there is
// ended by the CPU cap, and says so.
#include <gtest/gtest.h>

#include <string>

#include "tests/cpu_cap.hpp"

namespace {

TEST(InProcessCpuCapDeathTest, ATestThatSpinsEndsAtTheCap) {
  EXPECT_EXIT(
      {
        for (volatile bool spinning = true; spinning;) {
        }
      },
      testing::ExitedWithCode(1),
      "ended by SIGXCPU: the test used more than the cap of " +
          std::to_string(testing_support::cpu_cap.count()) + " s of CPU time");
}

}  // namespace
