// The draw pass itself, through a member whose values change from pass to pass.
#include <gtest/gtest.h>

#include "tests/program.hpp"

namespace {

using testing_support::run;
using testing_support::scripted;

TEST(DrawPass, EveryPassWritesItsOwnValues) {
  // The clock stands still: both passes draw 0, 5, 6, but with another step.
  const auto result = run(scripted("pass_probe"), "1\n3\nj\n2\n3\nn\n", {"0,5,6", "0"});
  const std::string count = "Zufallszahlen ein: ";
  EXPECT_NE(result.output.find(count + "0\t5\t6\t\n"), std::string::npos)
      << result.output.substr(0, 1000);
  EXPECT_NE(result.output.find(count + "0\t10\t12\t\n"), std::string::npos)
      << result.output.substr(0, 1000);
}

}  // namespace
