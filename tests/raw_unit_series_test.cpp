// raw_integers and unit_interval: the draws as they come, and divided by 32767.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "tests/draw_series.hpp"
#include "tests/program.hpp"
#include "tests/program_table.hpp"

namespace {

using draw_series::question_one;
using testing_support::count_prompt;
using testing_support::run;
using testing_support::same_output;
using testing_support::scripted;
using testing_support::shipped;

// The text that opens every pass of raw_integers, the intro and then the count prompt; a second
// pass writes it again in full.
const std::string raw_head = std::string(testing_support::raw_intro) + count_prompt;
const std::string unit_head = std::string(testing_support::unit_intro) + count_prompt;

// The draw value r must sit at position r of the line and read as std::to_string(r), so the
// program writes each value unchanged and in draw order.
TEST(RawIntegers, EveryDrawIsWrittenAsItsPlainDigits) {
  const draw_series::Line line = draw_series::all_draws("raw_integers", raw_head);
  ASSERT_EQ(line.values.size(), 32768u);
  for (int r = 0; r < 32768; ++r)
    ASSERT_EQ(line.values[r], std::to_string(r)) << "draw " << r;
  EXPECT_EQ(line.summary, "");  // no summary: the question follows the last tab
}

// Dividing by 32767 and writing six significant digits must still keep all 32768 values apart;
// draw 32767 gives exactly 1, the top of the closed interval.
TEST(UnitInterval, AllDrawsGiveDistinctTextsInTheClosedInterval) {
  const draw_series::Line line = draw_series::all_draws("unit_interval", unit_head);
  ASSERT_EQ(line.values.size(), 32768u);
  EXPECT_EQ(line.summary, "");

  const std::set<std::string> distinct(line.values.begin(), line.values.end());
  EXPECT_EQ(distinct.size(), 32768u);
  // Only values below 1e-4 take the exponent form, so these are the draws 1, 2 and 3: 3/32767 ≈
  // 9.15555e-05, while 4/32767 ≈ 0.000122074 is written in fixed form.
  int exponent_form = 0;
  for (const std::string& text : line.values) {
    if (text.find('e') != std::string::npos) ++exponent_form;
    const double value = std::strtod(text.c_str(), nullptr);
    EXPECT_TRUE(value >= 0 && value <= 1) << text;
  }
  EXPECT_EQ(exponent_form, 3);

  // Fixed texts for chosen draws; indexing by r works because the line holds the draws in order,
  // as the raw test shows.
  const struct {
    int r;
    const char* text;
  } rows[] = {{0, "0"},
              {1, "3.05185e-05"},
              {2, "6.1037e-05"},
              {3, "9.15555e-05"},
              {4, "0.000122074"},
              {651, "0.0198676"},
              {16383, "0.499985"},
              {16384, "0.500015"},
              {32766, "0.999969"},
              {32767, "1"}};
  for (const auto& row : rows)
    EXPECT_EQ(line.values[row.r], row.text) << "draw " << row.r;
}

// Whole runs, byte for byte: the answer n ends the run after one pass.
TEST(RawUnitSeries, TranscriptsOfOnePass) {
  // A count of 0 or below draws nothing: the line stays empty and the question follows the head
  // directly.
  const struct {
    const char* program;
    const std::string& head;
    const char* draws;
    const char* count;
    const char* line;
  } cases[] = {
      {"raw_integers", raw_head, "5", "0", ""},
      {"raw_integers", raw_head, "5", "-3", ""},
      {"raw_integers", raw_head, "32767", "1", "32767\t"},
      {"raw_integers", raw_head, "0,7,32767", "3", "0\t7\t32767\t"},
      {"unit_interval", unit_head, "5", "0", ""},
      {"unit_interval", unit_head, "5", "-2147483648", ""},
      {"unit_interval", unit_head, "32767", "1", "1\t"},
      {"unit_interval", unit_head, "0,1,651,16384", "4", "0\t3.05185e-05\t0.0198676\t0.500015\t"},
  };
  for (const auto& c : cases) {
    const testing_support::Result result =
        run(scripted(c.program), std::string(c.count) + "\nn\n", {.draws = c.draws});
    EXPECT_TRUE(same_output(result.output, c.head + c.line + question_one))
        << c.program << ", count " << c.count;
    EXPECT_TRUE(result.exited && result.status == 0);
  }
}

// head refers to raw_head or unit_head, which are defined above in this file and so are built
// before programs.
struct Program {
  const char* name;
  const std::string& head;
  std::string draw_3;  // the texts of the draws 3 and 4
  std::string draw_4;
};
const Program programs[] = {{"raw_integers", raw_head, "3", "4"},
                            {"unit_interval", unit_head, "9.15555e-05", "0.000122074"}};

// Each pass seeds again, and seeding rewinds the scripted draws: the first pass writes draw 3, and
// the second, with count 2, writes 3 and 4 again.
TEST(RawUnitSeries, AnswerJStartsAPassThatDrawsTheSameValuesInTheSameSecond) {
  for (const Program& p : programs) {
    const testing_support::Result result = run(scripted(p.name), "1\nj\n2\nN\n", {.draws = "3,4"});
    EXPECT_TRUE(same_output(result.output, p.head + p.draw_3 + "\t" + question_one + p.head +
                                               p.draw_3 + "\t" + p.draw_4 + "\t" + question_one))
        << p.name;
  }
}

TEST(RawUnitSeries, AnswerJaRepeatsThePassOnceAndEnds) {
  // The a fails the count read of the second pass: it draws the count of the first again.
  for (const Program& p : programs) {
    const std::string pass = p.head + p.draw_3 + "\t" + p.draw_4 + "\t" + question_one;
    const testing_support::Result result = run(scripted(p.name), "2\nja\n", {.draws = "3,4"});
    EXPECT_TRUE(same_output(result.output, pass + pass)) << p.name;
    EXPECT_TRUE(result.exited && result.status == 0);
  }
}

// The run must end for every prefix of this input, whatever byte the input stops at.
TEST(RawUnitSeries, InputEndingAtAnyByteEndsTheRun) {
  for (const Program& p : programs)
    testing_support::expect_ends_at_every_byte(scripted(p.name), "3\nj\n12\nn\n\n");
}

// The shipped random source is used, so the test can check only the form and range of the values,
// not the values themselves.
TEST(RawUnitSeries, ShippedProgramsDrawFromTheirRange) {
  for (const Program& p : programs) {
    const testing_support::Result result = run(shipped(p.name), "200\nn\n");
    const draw_series::Line line = draw_series::first_line(result.output, p.head);
    ASSERT_EQ(line.values.size(), 200u) << p.name;
    for (const std::string& text : line.values) {
      char* end = nullptr;
      const double value = std::strtod(text.c_str(), &end);
      // end must reach the terminator, so the whole text is a number with nothing left over.
      EXPECT_EQ(*end, '\0') << text;
      if (p.name == std::string("raw_integers")) {
        // A raw value must be written as plain digits: no sign, decimal point or exponent.
        EXPECT_EQ(text, std::to_string(static_cast<int>(value)));
        EXPECT_TRUE(value >= 0 && value <= 32767) << text;
      } else {
        EXPECT_TRUE(value >= 0 && value <= 1) << text;
      }
    }
  }
}

}  // namespace
