// coin_scaled and coin_modulo: tosses 0 and 1 (and 2 for the draw 32767 when
// scaled), with the mean of the tosses behind the series.
#include <gtest/gtest.h>

#include <string>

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

// Each pass begins with this head, the coin intro and then the count prompt. The tests cut the
// series line off behind it and build whole transcripts from it.
const std::string head = std::string(testing_support::coin_intro) + count_prompt;

TEST(CoinSeries, OutcomesOverAllDrawValues) {
  const draw_series::Line scaled = draw_series::all_draws("coin_scaled", head);
  // The rows must cover the draws 0 to 32767 in order. Draws 0 to 16383 give 0, 16384 to 32766
  // give 1, and only 32767 gives 2.
  draw_series::expect_outcomes(scaled.values,
                               {{"0", 0, 16383}, {"1", 16384, 32766}, {"2", 32767, 32767}});
  EXPECT_EQ(scaled.summary, "0.500031");  // 16385 / 32768: the 2 counts twice

  const draw_series::Line modulo = draw_series::all_draws("coin_modulo", head);
  // This is an ASSERT rather than an EXPECT, so the indexing below never runs past a short series.
  ASSERT_EQ(modulo.values.size(), 32768u);
  // The modulo toss is the parity of the draw: for example, 32767 is odd and gives 1, as the
  // single-draw case below also shows.
  for (int r = 0; r < 32768; ++r)
    ASSERT_EQ(modulo.values[r], r % 2 == 0 ? "0" : "1") << "draw " << r;
  // 16384 of the 32768 draws are odd, which gives exactly 0.5.
  EXPECT_EQ(modulo.summary, "0.5");
}

// Whole runs, byte for byte: the answer n ends the run after one pass.
TEST(CoinSeries, TranscriptsOfOnePass) {
  // Each case pairs a scripted draw list and a typed count with the series line expected between
  // the head and question_two. For the count 0 the line is only -NaN; for a negative count it is
  // only -0, with no toss.
  const struct {
    const char* program;
    const char* draws;
    const char* count;
    const char* line;
  } cases[] = {
      {"coin_modulo", "1,0,1,1", "4", "1\t0\t1\t1\t0.75"},
      {"coin_modulo", "1,1,0", "3", "1\t1\t0\t0.666667"},
      {"coin_scaled", "16384,0,32766,16384", "4", "1\t0\t1\t1\t0.75"},
      {"coin_scaled", "32767,16384", "2", "2\t1\t1.5"},
      {"coin_scaled", "16383,16384", "2", "0\t1\t0.5"},
      {"coin_scaled", "32767", "1", "2\t2"},
      {"coin_modulo", "32767", "1", "1\t1"},
      {"coin_scaled", "0", "1", "0\t0"},
      {"coin_scaled", "5", "0", "-NaN"},
      {"coin_modulo", "5", "0", "-NaN"},
      {"coin_scaled", "5", "-1", "-0"},
      {"coin_modulo", "5", "-7", "-0"},
  };
  for (const auto& c : cases) {
    // The count is followed by n, so the run ends after the first question.
    const testing_support::Result result =
        run(scripted(c.program), std::string(c.count) + "\nn\n", {.draws = c.draws});
    EXPECT_TRUE(same_output(result.output, head + c.line + question_two))
        << c.program << ", draws " << c.draws << ", count " << c.count;
    EXPECT_TRUE(result.exited && result.status == 0);
  }
}

// The lines for the draws 32767, 0 with the counts 1 and 2, and the tosses allowed.
const struct {
  // The series lines come from the draws 32767, 0. For coin_scaled the 2 gives the line "2\t2" for
  // count 1, and the tosses 2 and 0 give a summary of 1 for count 2.
  const char* name;
  std::string count_1;
  std::string count_2;
  std::string tosses;
} programs[] = {
    {"coin_scaled", "2\t2", "2\t0\t1", "012"},
    {"coin_modulo", "1\t1", "1\t0\t0.5", "01"},
};

TEST(CoinSeries, AnswersJAndJa) {
  for (const auto& p : programs)
    draw_series::expect_answers_j_and_ja(p.name, head, p.count_1, p.count_2);
}

TEST(CoinSeries, InputEndingAtAnyByteEndsTheRun) {
  // The input holds two passes, the answers j and n and a closing blank line. Cut off at any byte,
  // the run must still end.
  for (const auto& p : programs)
    testing_support::expect_ends_at_every_byte(scripted(p.name), "3\nj\n12\nn\n\n");
}

TEST(CoinSeries, ShippedProgramsTossOnlyTheirOutcomes) {
  for (const auto& p : programs) {
    // Shipped programs draw from their own generator, so only the set of tosses is checked, not
    // their order. For example, any 2 from coin_modulo fails.
    const testing_support::Result result = run(shipped(p.name), "200\nn\n");
    const draw_series::Line line = draw_series::first_line(result.output, head);
    ASSERT_EQ(line.values.size(), 200u) << p.name;
    for (const std::string& toss : line.values)
      EXPECT_TRUE(toss.size() == 1 && p.tosses.find(toss) != std::string::npos) << toss;
  }
}

}  // namespace
