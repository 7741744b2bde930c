// The die series: dice_scaled (ceil of the scaled draw) and dice_modulo (r % 6 + 1).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "tests/draw_series.hpp"
#include "tests/program.hpp"
#include "tests/program_table.hpp"

namespace {

using namespace std::string_literals;
using testing_support::run;
using testing_support::same_output;
using testing_support::Script;
using testing_support::scripted;

const std::string intro =
    "\n\nDas Programm ermittelt Zufallszahlen zwischen 1 und 6 (z.B. Wuerfelexperiment)";
using testing_support::count_prompt;
const std::string& question = draw_series::question_two;

// One pass as it is written: intro, prompt, the series line and the question.
std::string pass(const std::string& series_line) {
  return intro + count_prompt + series_line + question;
}

// All 32768 draw values once each, in their order.
draw_series::Line all_draw_values(const std::string& program) {
  draw_series::Line line = draw_series::all_draws(program, intro + count_prompt);
  EXPECT_EQ(line.values.size(), 32768u);
  return line;
}

TEST(DiceScaled, EveryDrawValueGivesTheSmallestFaceAtOrAbove6rOver32767) {
  const draw_series::Line series = all_draw_values("dice_scaled");
  std::map<std::string, int> count;
  for (int r = 0; r < 32768; ++r) {
    const int face = (6 * r + 32766) / 32767;  // ceil(6r / 32767), exactly
    ASSERT_EQ(series.values[r], std::to_string(face)) << "draw value " << r;
    ++count[series.values[r]];
  }
  const std::map<std::string, int> expected = {{"0", 1},    {"1", 5461}, {"2", 5461}, {"3", 5461},
                                               {"4", 5461}, {"5", 5461}, {"6", 5462}};
  EXPECT_EQ(count, expected);
  EXPECT_EQ(series.summary, "0.166656");  // 5461 / 32768: the throw 0 is not a 1
}

TEST(DiceModulo, EveryDrawValueGivesItsRemainderPlusOne) {
  const draw_series::Line series = all_draw_values("dice_modulo");
  std::map<std::string, int> count;
  for (const std::string& value : series.values)
    ++count[value];
  const std::map<std::string, int> expected = {{"1", 5462}, {"2", 5462}, {"3", 5461},
                                               {"4", 5461}, {"5", 5461}, {"6", 5461}};
  EXPECT_EQ(count, expected);
  EXPECT_EQ(series.values[0], "1");
  EXPECT_EQ(series.values[32767], "2");
  EXPECT_EQ(series.summary, "0.166687");  // 5462 / 32768
}

struct Transcript {
  const char* name;
  const char* program;
  const char* draws;
  std::string typed;
  std::string written;
};

TEST(DieSeries, Transcripts) {
  const Transcript cases[] = {
      {"modulo example", "dice_modulo", "0,1,5,6", "4\nn\n\n", pass("1\t2\t6\t1\t0.5")},
      {"scaled example", "dice_scaled", "0,5461,5462,32767", "4\nn\n\n", pass("0\t1\t2\t6\t0.25")},
      {"scaled thirds", "dice_scaled", "16383,1,32767", "3\nn\n\n", pass("3\t1\t6\t0.333333")},
      {"edges of faces", "dice_scaled", "5461,5462,16383,16384", "4\nn\n\n",
       pass("1\t2\t3\t4\t0.25")},
      {"count 0", "dice_scaled", "0", "0\nn\n\n", pass("-NaN")},
      {"negative count", "dice_modulo", "0", "-5\nn\n\n", pass("-0")},
      {"count 1, a one", "dice_modulo", "6", "1\nn\n\n", pass("1\t1")},
      {"count 1, no one", "dice_scaled", "0", "1\nn\n\n", pass("0\t0")},
      {"answer j", "dice_modulo", "0", "1\nj\n2\nn\n\n", pass("1\t1") + pass("1\t1\t1")},
      {"answer J", "dice_modulo", "1", "1\nJ\n0\nN\n\n", pass("2\t0") + pass("-NaN")},
      {"answer Nein", "dice_modulo", "0", "1\nNein\n", pass("1\t1")},
      // The NUL byte behind the count is no white space: it is the answer.
      {"a NUL behind the count answers", "dice_modulo", "0", "1\0j\n2\nn\n\n"s, pass("1\t1")},
      // The a of ja fails the next count read: the pass draws the previous
      // count again, its answer read fails, and the run ends.
      {"answer ja", "dice_modulo", "0,1", "2\nja\n", pass("1\t2\t0.5") + pass("1\t2\t0.5")},
      // No count was ever read: it counts as 0, and the failed answer ends the run.
      {"no number", "dice_modulo", "0", "abc\n", pass("-NaN")},
      {"no input", "dice_scaled", "0", "", pass("-NaN")},
  };
  for (const Transcript& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = run(scripted(c.program), c.typed, Script{c.draws});
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(same_output(result.output, c.written));
  }
}

TEST(DieSeries, EveryPassSeedsFromTheClock) {
  // Two passes in the same second draw the same throws; in the next second others.
  const std::string typed = "5\nj\n5\nn\n\n";
  const auto same = run(scripted("dice_modulo"), typed, Script{"0,1,2,3,4", "1000,1000"});
  const auto next = run(scripted("dice_modulo"), typed, Script{"0,1,2,3,4", "1000,1001"});
  const auto series_of_pass = [&](const std::string& output, int pass) {
    const std::size_t second = output.find(question + intro) + question.size();
    return draw_series::first_line(pass == 1 ? output : output.substr(second), intro + count_prompt)
        .values;
  };
  EXPECT_EQ(series_of_pass(same.output, 1), series_of_pass(same.output, 2));
  EXPECT_NE(series_of_pass(next.output, 1), series_of_pass(next.output, 2));
}

TEST(DieSeries, TheCountOfOnesStopsAt2To24) {
  // Every throw a one: the float count stays at 16777216, so the figure is
  // 16777216 / count and not 1. The count goes into the division exactly:
  // 16777225 is no float, and a float division would give 1.
  const struct {
    int count;
    const char* figure;
  } cases[] = {{20000000, "0.838861"}, {16777225, "0.999999"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // Tens of megabytes: only the byte count and the last bytes are kept.
    testing_support::Child child(scripted("dice_modulo"), Script{"0"},
                                 testing_support::Streams::pipes, testing_support::output_cap,
                                 testing_support::heavy_cpu_cap);
    child.send(std::to_string(c.count) + "\nn\n\n");
    child.close_input();
    const std::string end = "\t1\t1\t" + std::string(c.figure) + question;
    const std::uint64_t size =
        pass("").size() + 2 * static_cast<std::uint64_t>(c.count) + std::string(c.figure).size();
    const auto result = child.drain(end.size(), size);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output_size, size);
    EXPECT_TRUE(same_output(result.output, end));
  }
}

}  // namespace
