// The shipped random source and clock, through raw_integers, whose values are
// the draws: every pass draws exactly
//   std::mt19937 engine(s); r = engine() >> 17;
// for the second s it began in, so a series can be drawn again from its second.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "tests/draw_series.hpp"
#include "tests/program.hpp"
#include "tests/program_table.hpp"

namespace {

constexpr int count = 300;
const std::string head = std::string(testing_support::raw_intro) + testing_support::count_prompt;
const std::string& question = draw_series::question_one;

// The clock the programs read. A finer clock can be a tick ahead of time()
// at the turn of a second, so the readings come from time() too.
std::time_t now() {
  return std::time(nullptr);
}

// Waits for the turn of the second, so that what follows runs within one
// second: a seed off by a second then falls outside the readings.
void wait_for_next_second() {
  const std::time_t start = now();
  while (now() == start)
    usleep(1000);
}

// The series of `count` draws seeded with `seed`, as a program seeds with a
// second: its low 32 bits.
std::vector<std::string> series_of(std::time_t seed) {
  std::mt19937 engine(static_cast<std::uint32_t>(seed));
  std::vector<std::string> values;
  for (int i = 0; i < count; ++i)
    values.push_back(std::to_string(engine() >> 17));
  return values;
}

std::string joined(const std::vector<std::string>& values) {
  std::string line;
  for (const std::string& value : values)
    line += value + "\t";
  return line;
}

// What else seeded a series that no second of the readings gives: a second
// up to an hour off, or the engine's default seed.
std::string seeded_instead(const std::vector<std::string>& written, std::time_t first,
                           std::time_t last) {
  for (std::time_t s = first - 3600; s <= last + 3600; ++s) {
    if (series_of(s) == written) return " It is the series of second " + std::to_string(s) + ".";
  }
  if (series_of(std::mt19937::default_seed) == written)
    return " It is the series of the default seed.";
  return "";
}

// The second from `first` to `last` whose series is `written`. Otherwise a
// failure that tells for each of these seconds where its series and the
// written one part; -1.
std::time_t second_of(const std::vector<std::string>& written, std::time_t first, std::time_t last,
                      const char* pass) {
  const auto value = [](const std::vector<std::string>& values, std::size_t at) {
    return at < values.size() ? values[at] : "no more values";
  };
  std::string parting;
  for (std::time_t s = first; s <= last; ++s) {
    const std::vector<std::string> drawn = series_of(s);
    if (drawn == written) return s;
    const auto at =
        static_cast<std::size_t>(std::ranges::mismatch(written, drawn).in1 - written.begin());
    parting += " Second " + std::to_string(s) + " agrees on the first " + std::to_string(at) +
               " of " + std::to_string(count) + " values, then draws " + value(drawn, at) +
               " where the program wrote " + value(written, at) + ".";
  }
  ADD_FAILURE() << pass << ": no second from " << first << " to " << last << " draws this series."
                << parting << seeded_instead(written, first, last);
  return -1;
}

TEST(RandomSource, EveryPassDrawsTheSeriesOfTheSecondItBeganIn) {
  wait_for_next_second();
  const std::time_t before_1 = now();
  testing_support::Child child(testing_support::shipped("raw_integers"));
  child.send(std::to_string(count) + "\n");
  EXPECT_EQ(child.rest(), testing_support::Rest::reading);
  const std::time_t after_1 = now();
  ASSERT_TRUE(child.output().ends_with(question)) << child.output();

  // The second pass begins in a later second than the first.
  wait_for_next_second();
  const std::time_t before_2 = now();
  child.send("j\n" + std::to_string(count) + "\nn\n");
  child.close_input();
  const testing_support::Result& result = child.finish();
  const std::time_t after_2 = now();
  EXPECT_TRUE(result.exited && result.status == 0);

  const std::size_t second_pass = result.output.find(question) + question.size();
  const draw_series::Line line_1 = draw_series::first_line(result.output, head);
  const draw_series::Line line_2 = draw_series::first_line(result.output.substr(second_pass), head);
  const std::time_t s_1 = second_of(line_1.values, before_1, after_1, "first pass");
  const std::time_t s_2 = second_of(line_2.values, before_2, after_2, "second pass");
  if (s_1 < 0 || s_2 < 0) return;
  EXPECT_TRUE(testing_support::same_output(
      result.output,
      head + joined(series_of(s_1)) + question + head + joined(series_of(s_2)) + question));
}

}  // namespace
