// walk_scaled and walk_modulo: steps -1 and 1 (and 3 for the draw 32767 when
// scaled), with the relative frequency of the step 1 behind the series.
#include <gtest/gtest.h>

#include <algorithm>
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

// Every transcript starts with this text; the steps and figure of a pass are read from what
// follows it.
const std::string head = std::string(testing_support::walk_intro) + count_prompt;

TEST(WalkSeries, OutcomesOverAllDrawValues) {
  const draw_series::Line scaled = draw_series::all_draws("walk_scaled", head);
  // Scaled draws split at 16384: draws 0 to 16383 give -1, 16384 to 32766 give 1, and only 32767
  // gives 3.
  draw_series::expect_outcomes(scaled.values,
                               {{"-1", 0, 16383}, {"1", 16384, 32766}, {"3", 32767, 32767}});
  EXPECT_EQ(scaled.summary, "0.499969");  // 16383 / 32768: the 3 is no 1

  const draw_series::Line modulo = draw_series::all_draws("walk_modulo", head);
  ASSERT_EQ(modulo.values.size(), 32768u);
  // Modulo takes the draw's parity: even draws step -1, odd draws 1, so exactly half are 1 and the
  // figure is 0.5.
  for (int r = 0; r < 32768; ++r)
    ASSERT_EQ(modulo.values[r], r % 2 == 0 ? "-1" : "1") << "draw " << r;
  EXPECT_EQ(modulo.summary, "0.5");
}

// Whole runs, byte for byte: the answer n ends the run after one pass.
TEST(WalkSeries, TranscriptsOfOnePass) {
  // Each case types its count, then n; the draws are given as a comma list, and line is the whole
  // step line with its figure.
  const struct {
    const char* program;
    const char* draws;
    const char* count;
    const char* line;
  } cases[] = {
      {"walk_modulo", "0,1,1,0", "4", "-1\t1\t1\t-1\t0.5"},
      {"walk_scaled", "0,16384,32766,16383", "4", "-1\t1\t1\t-1\t0.5"},
      {"walk_scaled", "32767,16384,1", "3", "3\t1\t-1\t0.333333"},
      {"walk_scaled", "32767", "1", "3\t0"},
      {"walk_scaled", "16384", "1", "1\t1"},
      {"walk_modulo", "32767", "1", "1\t1"},
      {"walk_modulo", "0", "1", "-1\t0"},
      {"walk_scaled", "5", "0", "-NaN"},
      {"walk_modulo", "5", "0", "-NaN"},
      {"walk_scaled", "5", "-1", "-0"},
      {"walk_modulo", "5", "-2147483648", "-0"},
  };
  // Example: walk_modulo with draws 0,1,1,0 steps -1,1,1,-1; two 1s of four give 0.5.
  for (const auto& c : cases) {
    const testing_support::Result result =
        run(scripted(c.program), std::string(c.count) + "\nn\n", {.draws = c.draws});
    // A count of 0 or less draws no steps, so the line is just the figure, -NaN for 0/0 and -0 for
    // a negative count.
    EXPECT_TRUE(same_output(result.output, head + c.line + question_two))
        << c.program << ", draws " << c.draws << ", count " << c.count;
    EXPECT_TRUE(result.exited && result.status == 0);
  }
}

// The lines for the draws 32767, 0 with the counts 1 and 2, and the steps allowed.
const struct {
  // For walk_modulo, draw 32767 is odd and steps 1 (figure 1), then draw 0 steps -1 (figure 0.5);
  // scaled steps 3 first, which counts as no 1.
  const char* name;
  std::string count_1;
  std::string count_2;
  std::vector<std::string> steps;
} programs[] = {
    {"walk_scaled", "3\t0", "3\t-1\t0", {"-1", "1", "3"}},
    {"walk_modulo", "1\t1", "1\t-1\t0.5", {"-1", "1"}},
};

TEST(WalkSeries, AnswersJAndJa) {
  for (const auto& p : programs)
    draw_series::expect_answers_j_and_ja(p.name, head, p.count_1, p.count_2);
}

TEST(WalkSeries, InputEndingAtAnyByteEndsTheRun) {
  // The input is cut after each of its bytes in turn, and every cut must still end the run.
  for (const auto& p : programs)
    testing_support::expect_ends_at_every_byte(scripted(p.name), "3\nj\n12\nn\n\n");
}

TEST(WalkSeries, ShippedProgramsStepOnlyByTheirOutcomes) {
  for (const auto& p : programs) {
    // These run with real draws, so only the set of steps can be checked: 200 of them, each one of
    // the program's allowed outcomes.
    const testing_support::Result result = run(shipped(p.name), "200\nn\n");
    const draw_series::Line line = draw_series::first_line(result.output, head);
    ASSERT_EQ(line.values.size(), 200u) << p.name;
    for (const std::string& step : line.values)
      EXPECT_NE(std::find(p.steps.begin(), p.steps.end(), step), p.steps.end()) << step;
  }
}

}  // namespace
