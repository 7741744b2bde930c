// The largest count, 2147483647: the series has exactly that many values and
// ends. Each run writes over 4 GB; only its byte count and its last bytes are
// kept. A run that falls silent, or writes more than the series, fails.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

#include "tests/program.hpp"
#include "tests/program_table.hpp"

namespace {

constexpr std::uint64_t largest_count = 2147483647;

struct LargestCount {
  const char* program;
  const char* typed;
  std::string head;   // what comes before the series
  const char* value;  // every value of the series, with its tab
  std::string end;    // what comes behind it
};

void PrintTo(const LargestCount& c, std::ostream* out) {
  *out << c.program;
}

const LargestCount cases[] = {
    // Width 0: every draw is the lower bound 5. The count of fives stops at
    // 2^24: 16777216 / 2147483647.
    {"range_modulo", "5\n4\n2147483647\nn\n\n",
     "\n\nEin Programm, das Ihnen Zufallszahlen innerhalb gewuenschter Grenzen ausgibt.\n\n"
     "Geben Sie die Untergrenze des gewuenschten Zufallszahlenbereichs ein: "
     "\n\nGeben Sie die Obergrenze des gewuenschten Zufallszahlenbereichs ein: " +
         std::string(testing_support::count_prompt),
     "5\t",
     "Relative Haeufigkeit fuer 5: 0.0078125"
     "\n\nWollen Sie einen weiteren Versuch durchfuehren?\t(J)a oder (N)ein?"},
    // a = 1, c = 0, m = 1: every value is 0.
    {"affine_mod", "2147483647\n1\n0\n1\n0\n\n\n",
     std::string(testing_support::first_count_prompt) +
         "\n\nGeben Sie einen ganzzahligen Wert fuer a ein: "
         "\n\nGeben Sie einen ganzzahligen Wert fuer c ein: "
         "\n\nLegen Sie bitte jetzt einen ganzzahligen Teiler fest: "
         "\n\nGeben Sie einen ganzzahligen Startwert ein: ",
     "0\t", ""},
};

class CountLimit : public testing::TestWithParam<LargestCount> {};

TEST_P(CountLimit, EndsAfterExactlyThatManyValues) {
  const LargestCount& c = GetParam();
  // Over 4 GB: up to 70 s of CPU time under the sanitizers.
  testing_support::Child child(testing_support::shipped(c.program), {},
                               testing_support::Streams::pipes, testing_support::output_cap,
                               std::chrono::seconds(600));
  child.send(c.typed);
  child.close_input();
  const std::string value = c.value;
  const std::uint64_t size = c.head.size() + largest_count * value.size() + c.end.size();
  const testing_support::Result result = child.drain(200, size);
  EXPECT_FALSE(result.timed_out);
  EXPECT_FALSE(result.output_capped);
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output_size, size);
  EXPECT_TRUE(result.output.ends_with(value + value + c.end)) << result.output;
}

INSTANTIATE_TEST_SUITE_P(LargestCount, CountLimit, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.program); });

}  // namespace
