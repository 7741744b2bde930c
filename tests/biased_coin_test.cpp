// biased_coin: 1 with the probability p, else 0, by floor(r / 32767.0 + p),
// with the relative frequency of 1 behind the series.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/draw_series.hpp"
#include "tests/program.hpp"
#include "tests/program_table.hpp"

namespace {

using draw_series::question_two;
using testing_support::count_prompt;
using testing_support::run;
using testing_support::same_output;
using testing_support::scripted;
using testing_support::shipped;

const std::string intro_1 =
    "\n\nDas Programm ermittelt die Zufallszahlen  1 mit der Wahrscheinlichkeit p ";
const std::string intro_2 =
    std::string("und 0 mit der Wahrscheinlichkeit (1 - p) (z.B. gezinkte M\xFC") + "nze)";
const std::string p_prompt =
    "\n\nGeben Sie die Wahrscheinlichkeit (zwischen 0 und 1) fuer die Zahl 1 ein: ";
const std::string head = intro_1 + intro_2 + p_prompt + count_prompt;

TEST(BiasedCoin, IntroHoldsTheOneByteUmlaut) {
  EXPECT_EQ(intro_1.size(), 75u);
  EXPECT_EQ(intro_2.size(), 62u);
  EXPECT_EQ(p_prompt.size(), 75u);
  const testing_support::Result result = run(scripted("biased_coin"), "0.5\n0\nn\n");
  ASSERT_EQ(result.output.substr(0, head.size()), head);
  int high_bytes = 0;
  for (const char c : result.output)
    if (static_cast<unsigned char>(c) >= 0x80) ++high_bytes;
  EXPECT_EQ(high_bytes, 1);
  EXPECT_EQ(result.output[75 + intro_2.find("nze)") - 1], '\xFC');
}

// The outcomes over all draw values for each p as it is typed.
TEST(BiasedCoin, OutcomesOverAllDrawValuesForEachP) {
  const struct {
    const char* p;
    std::vector<draw_series::Outcome> table;
  } rows[] = {
      {"0", {{"0", 0, 32766}, {"1", 32767, 32767}}},
      {"0.25", {{"0", 0, 24575}, {"1", 24576, 32767}}},
      {"0.5", {{"0", 0, 16383}, {"1", 16384, 32767}}},
      {"0.9", {{"0", 0, 3276}, {"1", 3277, 32767}}},
      {"0.99999995", {{"0", 0, 0}, {"1", 1, 32766}, {"2", 32767, 32767}}},
      {"1", {{"1", 0, 32766}, {"2", 32767, 32767}}},
      {"1.5", {{"1", 0, 16383}, {"2", 16384, 32767}}},
      {"2", {{"2", 0, 32766}, {"3", 32767, 32767}}},
      {"-0.5", {{"-1", 0, 16383}, {"0", 16384, 32767}}},
      {"-1", {{"-1", 0, 32766}, {"0", 32767, 32767}}},
      {"-1e-10", {{"-1", 0, 0}, {"0", 1, 32766}, {"1", 32767, 32767}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("p typed as ") + row.p);
    const draw_series::Line line =
        draw_series::all_draws("biased_coin", head, std::string(row.p) + "\n");
    draw_series::expect_outcomes(line.values, row.table);

    // Only the outcome 1 counts.
    int ones = 0;
    for (const draw_series::Outcome& outcome : row.table)
      if (outcome.text == "1") ones += outcome.last - outcome.first + 1;
    char figure[32];
    std::snprintf(figure, sizeof figure, "%g", static_cast<float>(ones / 32768.0));
    EXPECT_EQ(line.summary, figure);
  }
}

// Where the sum of quotient and p lies next to 1, the rounding points decide.
TEST(BiasedCoin, SumIsRoundedToFloatOnceBeforeTheFloor) {
  const struct {
    const char* p;
    const char* draw;
    const char* outcome;
  } cases[] = {
      {"0.794", "6750", "0"},  // 1 if the quotient were rounded to float first
      {"0.794", "6751", "1"},
      {"0.897", "3375", "1"},  // 0 if the sum were kept in double
      {"0.897", "3374", "0"},
  };
  for (const auto& c : cases) {
    const testing_support::Result result =
        run(scripted("biased_coin"), std::string(c.p) + "\n1\nn\n", {.draws = c.draw});
    EXPECT_EQ(draw_series::first_line(result.output, head).values,
              std::vector<std::string>{c.outcome})
        << "p " << c.p << ", draw " << c.draw;
  }
}

// Whole runs, byte for byte: the answer n ends the run after one pass.
TEST(BiasedCoin, TranscriptsOfOnePass) {
  const struct {
    const char* input;
    const char* draws;
    const char* line;
  } cases[] = {
      {"0.5\n4\nn\n", "16384,0,0,32767", "1\t0\t0\t1\t0.5"},
      {"0.5\n3\nn\n", "16384,0,0", "1\t0\t0\t0.333333"},
      {"1\n3\nn\n", "0,16384,32767", "1\t1\t2\t0.666667"},
      {"0\n1\nn\n", "32767", "1\t1"},
      {"0\n1\nn\n", "32766", "0\t0"},
      {"0.5\n0\nn\n", "5", "-NaN"},
      {"0.5\n-4\nn\n", "5", "-0"},
      // A decimal comma ends p at 0; the count read fails on it, no count was
      // ever read, and the run ends after this pass.
      {"0,5\n3\nj\n", "32767", "-NaN"},
  };
  for (const auto& c : cases) {
    const testing_support::Result result =
        run(scripted("biased_coin"), c.input, {.draws = c.draws});
    EXPECT_TRUE(same_output(result.output, head + c.line + question_two)) << "input " << c.input;
    EXPECT_TRUE(result.exited && result.status == 0);
  }
}

TEST(BiasedCoin, LaterPassesReadPAgainOrKeepWhatFailedToRead) {
  const struct {
    const char* input;
    const char* second_line;
  } cases[] = {
      // j: p and the count are read anew.
      {"0.5\n2\nj\n1\n3\nn\n", "1\t1\t1\t1"},
      // p typed as 0,5: p is 0, the count read fails and the count of the first
      // pass is drawn again; then the run ends.
      {"0.5\n2\nj\n0,5\n3\nj\n", "0\t0\t0"},
      // ja: the a fails the p read; the pass draws with the p and count of the first.
      {"0.5\n2\nja\n", "1\t0\t0.5"},
  };
  for (const auto& c : cases) {
    const testing_support::Result result =
        run(scripted("biased_coin"), c.input, {.draws = "16384,0,16384"});
    EXPECT_TRUE(same_output(
        result.output, head + "1\t0\t0.5" + question_two + head + c.second_line + question_two))
        << "input " << c.input;
    EXPECT_TRUE(result.exited && result.status == 0);
  }
}

TEST(BiasedCoin, InputEndingAtAnyByteEndsTheRun) {
  testing_support::expect_ends_at_every_byte(scripted("biased_coin"), "0.5\n3\nj\n0.25\n12\nn\n\n");
}

TEST(BiasedCoin, ShippedProgramDrawsZerosAndOnes) {
  const testing_support::Result result = run(shipped("biased_coin"), "0.5\n200\nn\n");
  const draw_series::Line line = draw_series::first_line(result.output, head);
  ASSERT_EQ(line.values.size(), 200u);
  for (const std::string& outcome : line.values)
    EXPECT_TRUE(outcome == "0" || outcome == "1") << outcome;
}

}  // namespace
