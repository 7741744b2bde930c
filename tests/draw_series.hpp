// The texts of the draw pass and the series line of one pass, for the tests of
// the draw series.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program.hpp"
#include "tests/series_line.hpp"

namespace draw_series {

inline const std::string question_one =
    "\nWollen Sie einen weiteren Versuch durchfuehren?\t(J)a oder (N)ein?";
inline const std::string question_two = "\n" + question_one;

using Line = testing_support::SeriesLine;
using testing_support::first_line;

// The answers j and ja after a series of the draws 32767, 0 (the same in
// every pass), for a program without reads of its own: `count_1` and
// `count_2` are its series lines for the counts 1 and 2.
inline void expect_answers_j_and_ja(const std::string& program, const std::string& head,
                                    const std::string& count_1, const std::string& count_2) {
  using testing_support::run;
  using testing_support::scripted;
  // j: a new pass in the same second, with the same draws and summe back at 0.
  testing_support::Result result = run(scripted(program), "1\nj\n2\nn\n", {.draws = "32767,0"});
  EXPECT_TRUE(testing_support::same_output(
      result.output, head + count_1 + question_two + head + count_2 + question_two))
      << program;

  // ja: the a fails the next count read, which draws the count of the first pass again.
  result = run(scripted(program), "2\nja\n", {.draws = "32767,0"});
  EXPECT_TRUE(testing_support::same_output(
      result.output, head + count_2 + question_two + head + count_2 + question_two))
      << program;
  EXPECT_TRUE(result.exited && result.status == 0);
}

// One row of an outcome table: the draw values `first` to `last` give `text`.
struct Outcome {
  std::string text;
  int first;
  int last;
};

// Draws 0 to 32767 once each (count 32768) and returns the series line.
inline Line all_draws(const std::string& program, const std::string& head,
                      const std::string& input_before_count = "") {
  const testing_support::Result result = testing_support::run(
      testing_support::scripted(program), input_before_count + "32768\nn\n", {.draws = "0:32767"});
  EXPECT_TRUE(result.exited && result.status == 0);
  return first_line(result.output, head);
}

// Every draw value gives the text of its row; the rows cover 0 to 32767.
inline void expect_outcomes(const std::vector<std::string>& values,
                            const std::vector<Outcome>& table) {
  ASSERT_EQ(values.size(), 32768u);
  int next = 0;
  for (const Outcome& row : table) {
    ASSERT_EQ(row.first, next) << "the rows must cover every draw value once";
    int wrong = 0;
    for (int r = row.first; r <= row.last; ++r) {
      if (values[r] != row.text && wrong++ == 0)
        ADD_FAILURE() << "draw " << r << " gives " << values[r] << ", not " << row.text;
    }
    EXPECT_EQ(wrong, 0) << "draws " << row.first << " to " << row.last << " giving " << row.text;
    next = row.last + 1;
  }
  EXPECT_EQ(next, 32768);
}

}  // namespace draw_series
