// Draws between two bounds: range_scaled (floor of the scaled draw) and
// range_modulo (lower bound plus the remainder).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "tests/program.hpp"
#include "tests/program_table.hpp"
#include "tests/series_line.hpp"

namespace {

using testing_support::count_prompt;
using testing_support::counts;
using testing_support::outcomes;
using testing_support::Result;
using testing_support::run;
using testing_support::same_output;
using testing_support::Script;
using testing_support::scripted;
using testing_support::series_line;

const std::string question =
    "\n\nWollen Sie einen weiteren Versuch durchfuehren?\t(J)a oder (N)ein?";

// One pass as written, with its series and summary in the middle.
std::string pass(const std::string& series_and_summary) {
  return std::string(testing_support::range_intro) +
         "Geben Sie die Untergrenze des gewuenschten Zufallszahlenbereichs ein: "
         "\n\nGeben Sie die Obergrenze des gewuenschten Zufallszahlenbereichs ein: " +
         count_prompt + series_and_summary + question;
}

std::string one_pass_input(std::int64_t min, std::int64_t max, std::int64_t count) {
  return std::to_string(min) + "\n" + std::to_string(max) + "\n" + std::to_string(count) + "\nn\n";
}

std::string label(std::int64_t min, const std::string& figure) {
  return "Relative Haeufigkeit fuer " + std::to_string(min) + ": " + figure;
}

constexpr std::int64_t int_min = -2147483648LL;
constexpr std::int64_t int_max = 2147483647LL;

struct OutcomeCase {
  const char* program;
  std::int64_t min;
  std::int64_t max;
  std::map<std::string, int> written;  // how often each value is written
  const char* figure;                  // the relative frequency of min
};

TEST(RangeDraws, OutcomesOverAllDrawValues) {
  const OutcomeCase cases[] = {
      {"range_scaled", 1, 6, outcomes({{"1", 5462}, {"2 3 4 5 6", 5461}, {"7", 1}}), "0.166687"},
      {"range_modulo", 1, 6, outcomes({{"1 2", 5462}, {"3 4 5 6", 5461}}), "0.166687"},
      {"range_scaled", 6, 1, outcomes({{"2 3 4", 8192}, {"5", 8191}, {"6", 1}}), "3.05176e-05"},
      {"range_modulo", 6, 1, outcomes({{"6 7 8 9", 8192}}), "0.25"},
      {"range_scaled", 5, 5, outcomes({{"5", 32767}, {"6", 1}}), "0.999969"},
      {"range_modulo", 5, 5, outcomes({{"5", 32768}}), "1"},
      // Width 0: every draw is min, and it is counted; range_modulo divides by nothing.
      {"range_scaled", 5, 4, outcomes({{"5", 32768}}), "1"},
      {"range_modulo", 5, 4, outcomes({{"5", 32768}}), "1"},
      {"range_scaled", int_min, int_max, outcomes({{"-2.14748e+09", 32768}}), "1"},
      {"range_modulo", int_min, int_max, outcomes({{"-2147483648", 32768}}), "1"},
      // Written shortened: 1000000 from 5291 draw values (the figure), 1000001
      // to 1000005 alike as 1e+06, 1000006 from 171.
      {"range_scaled", 1000000, 1000005, outcomes({{"1e+06", 32597}, {"1.00001e+06", 171}}),
       "0.161469"},
      // 16777216, 16777218 and 16777220, all written alike; min itself never comes.
      {"range_scaled", 16777217, 16777220, outcomes({{"1.67772e+07", 32768}}), "0"},
      {"range_modulo", 16777217, 16777220,
       outcomes({{"16777217 16777218 16777219 16777220", 8192}}), "0.25"},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + std::to_string(c.min) + " to " +
                 std::to_string(c.max));
    const Result result =
        run(scripted(c.program), one_pass_input(c.min, c.max, 32768), Script{"0:32767", "0"});
    const auto line = series_line(result.output, count_prompt, question);
    EXPECT_EQ(line.values.size(), 32768u);
    EXPECT_EQ(counts(line.values), c.written);
    EXPECT_EQ(line.summary, label(c.min, c.figure));
  }
}

struct SingleDraw {
  const char* program;
  std::int64_t min;
  std::int64_t max;
  int draw;
  const char* written;
  const char* figure;  // 1 when the hit test counts the draw, else 0
};

TEST(RangeDraws, SingleDraws) {
  const SingleDraw cases[] = {
      // The sum is rounded to float once, before floor; quotient and product are not.
      {"range_scaled", 0, 92, 17969, "51", "0"},
      {"range_scaled", 0, 150, 6727, "31", "0"},
      {"range_scaled", 0, 1054, 32239, "1038", "0"},  // exact value 1038 - 1/32767
      // The divisor is 32767: the last draw value reaches max + 1.
      {"range_scaled", 1, 6, 32767, "7", "0"},
      {"range_modulo", 1, 6, 32767, "2", "0"},
      {"range_scaled", 1, 6, 0, "1", "1"},
      {"range_modulo", 1, 6, 0, "1", "1"},
      // The width 2^31 wraps to the most negative int.
      {"range_scaled", 0, int_max, 32767, "-2.14748e+09", "0"},
      {"range_modulo", 0, int_max, 32767, "32767", "0"},
      // The hit test compares exactly: min is not rounded to float for it.
      {"range_scaled", int_max, int_max, 0, "2.14748e+09", "0"},
      {"range_scaled", 16777217, 16777220, 0, "1.67772e+07", "0"},
      {"range_scaled", 16777216, 16777220, 0, "1.67772e+07", "1"},
      {"range_modulo", 16777217, 16777220, 0, "16777217", "1"},
  };
  for (const SingleDraw& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + std::to_string(c.min) + " to " +
                 std::to_string(c.max) + ", draw " + std::to_string(c.draw));
    const Result result = run(scripted(c.program), one_pass_input(c.min, c.max, 1),
                              Script{std::to_string(c.draw), "0"});
    const auto line = series_line(result.output, count_prompt, question);
    EXPECT_EQ(line.values, std::vector<std::string>{c.written});
    EXPECT_EQ(line.summary, label(c.min, c.figure));
  }
}

struct Transcript {
  const char* what;
  const char* program;
  std::string input;
  Script script;
  std::string output;
};

TEST(RangeDraws, Transcripts) {
  const Transcript cases[] = {
      {"draws 3, 1, 6, 1",
       "range_scaled",
       "1\n6\n4\nn\n",
       {"16383,0,32766,0", "0"},
       pass("3\t1\t6\t1\t" + label(1, "0.5"))},
      {"draws 3, 1, 6, 1",
       "range_modulo",
       "1\n6\n4\nn\n",
       {"2,0,5,0", "0"},
       pass("3\t1\t6\t1\t" + label(1, "0.5"))},
      {"max + 1 is no hit",
       "range_scaled",
       "1\n6\n3\nn\n",
       {"32767,0,0", "0"},
       pass("7\t1\t1\t" + label(1, "0.666667"))},
      {"negative bound",
       "range_scaled",
       "-3\n3\n3\nn\n",
       {"0,16384,0", "0"},
       pass("-3\t0\t-3\t" + label(-3, "0.666667"))},
      {"negative bound",
       "range_modulo",
       "-3\n3\n3\nn\n",
       {"0,3,0", "0"},
       pass("-3\t0\t-3\t" + label(-3, "0.666667"))},
      {"count 0", "range_scaled", "1\n6\n0\nn\n", {}, pass(label(1, "-NaN"))},
      {"count 0", "range_modulo", "1\n6\n0\nn\n", {}, pass(label(1, "-NaN"))},
      {"negative count", "range_scaled", "1\n6\n-5\nn\n", {}, pass(label(1, "-0"))},
      {"negative count", "range_modulo", "1\n6\n-5\nn\n", {}, pass(label(1, "-0"))},
      {"large bounds written shortened",
       "range_scaled",
       "1000000\n1000005\n2\nn\n",
       {"0,32767", "0"},
       pass("1e+06\t1.00001e+06\t" + label(1000000, "0.5"))},
      {"large bounds written shortened",
       "range_scaled",
       "-2147483648\n2147483647\n2\nn\n",
       {},
       pass("-2.14748e+09\t-2.14748e+09\t" + label(int_min, "1"))},
      {"large bounds written in full",
       "range_modulo",
       "16777217\n16777220\n2\nn\n",
       {"0,3", "0"},
       pass("16777217\t16777220\t" + label(16777217, "0.5"))},
      {"width 0",
       "range_modulo",
       "5\n4\n3\nn\n",
       {"0,1,32767", "0"},
       pass("5\t5\t5\t" + label(5, "1"))},
      {"width 0 by wrap",
       "range_modulo",
       "-2147483648\n2147483647\n2\nn\n",
       {"7", "0"},
       pass("-2147483648\t-2147483648\t" + label(int_min, "1"))},
      {"width 0, count 0", "range_modulo", "5\n4\n0\nn\n", {}, pass(label(5, "-NaN"))},
      // Every pass seeds again (here in the next second) and counts from 0.
      {"second pass",
       "range_modulo",
       "1\n6\n2\nj\n1\n6\n2\nn\n",
       {"0", "0,1"},
       pass("1\t1\t" + label(1, "1")) + pass("2\t2\t" + label(1, "0"))},
      {"second pass",
       "range_scaled",
       "5\n5\n2\nJ\n5\n5\n2\nn\n",
       {"0", "0"},
       pass("5\t5\t" + label(5, "1")) + pass("5\t5\t" + label(5, "1"))},
      // No bound was ever read: the lower bound written in the label is 0.
      {"no input", "range_scaled", "", {}, pass(label(0, "-NaN"))},
      {"no input", "range_modulo", "", {}, pass(label(0, "-NaN"))},
      // 2.5 stores 2 and leaves the point: the upper bound and the count are not
      // read, they hold 0 (no draw), and the run ends without an answer.
      {"lower bound 2.5", "range_scaled", "2.5\n6\n4\nn\n", {}, pass(label(2, "-NaN"))},
      {"lower bound 2.5", "range_modulo", "2.5\n6\n4\nn\n", {}, pass(label(2, "-NaN"))},
      // In a later pass they keep the upper bound 6 and the count 2 of the pass before.
      {"lower bound 2.5 in the second pass",
       "range_modulo",
       "1\n6\n2\nj\n2.5\n9\n4\nn\n",
       {"0", "0"},
       pass("1\t1\t" + label(1, "1")) + pass("2\t2\t" + label(2, "1"))},
  };
  for (const Transcript& c : cases) {
    SCOPED_TRACE(std::string(c.program) + ": " + c.what);
    const Result result = run(scripted(c.program), c.input, c.script);
    EXPECT_TRUE(same_output(result.output, c.output));
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
  }
}

TEST(RangeDraws, EndAtEveryByte) {
  for (const char* program : {"range_scaled", "range_modulo"}) {
    testing_support::expect_ends_at_every_byte(scripted(program), "1\n6\n3\nj\n-3\n3\n2\nn\n\n");
    // A pass of width 0 with draws, then one more.
    testing_support::expect_ends_at_every_byte(scripted(program), "5\n4\n2\nj\n1\n6\n3\nN\n\n");
  }
}

}  // namespace
