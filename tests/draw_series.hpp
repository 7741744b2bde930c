// The texts of the draw pass and the series line of one pass, for the tests of
// the draw series.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program.hpp"

namespace draw_series {

inline const std::string count_prompt =
    "\n\nGeben Sie die Anzahl der gewuenschten Zufallszahlen ein: ";
inline const std::string question_one =
    "\nWollen Sie einen weiteren Versuch durchfuehren?\t(J)a oder (N)ein?";
inline const std::string question_two = "\n" + question_one;

struct Line {
  std::vector<std::string> values;  // the texts in front of each tab
  std::string figure;               // what follows the last tab
};

// The series line of the first pass of `output`, which begins with `head`
// (the intro and the prompts); the line ends at the repeat question.
inline Line first_line(const std::string& output, const std::string& head) {
  EXPECT_EQ(output.substr(0, head.size()), head);
  const std::size_t end = output.find('\n', head.size());
  const std::string text = output.substr(head.size(), end - head.size());
  Line line;
  line.values = testing_support::tab_fields(text);
  const std::size_t last_tab = text.rfind('\t');
  line.figure = last_tab == std::string::npos ? text : text.substr(last_tab + 1);
  return line;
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
