// Throws of a die with chosen faces: dice_faces_repeat (a pass per answer j)
// and dice_faces_once (one series, then the closing pause).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "tests/program.hpp"
#include "tests/program_table.hpp"
#include "tests/series_line.hpp"

namespace {

using testing_support::Child;
using testing_support::count_prompt;
using testing_support::counts;
using testing_support::first_count_prompt;
using testing_support::outcomes;
using testing_support::Rest;
using testing_support::Result;
using testing_support::run;
using testing_support::same_output;
using testing_support::Script;
using testing_support::scripted;
using testing_support::series_line;

const std::string faces_prompt = "\n\nGeben Sie die Augenzahl des Wuerfels ein: ";
const std::string question = "\nWollen Sie einen weiteren Versuch durchfuehren?\t(J)a oder (N)ein?";

// One pass of dice_faces_repeat, and the whole run of dice_faces_once, as written.
std::string repeat_pass(const std::string& series) {
  return count_prompt + faces_prompt + series + question;
}
std::string once_run(const std::string& series) {
  return first_count_prompt + faces_prompt + series;
}

// The input of one series of each program, and what follows the series.
struct Program {
  const char* name;
  std::string (*input)(std::int64_t count, std::int64_t faces);
  std::string after_series;
};
const Program programs[] = {
    {"dice_faces_repeat",
     [](std::int64_t count, std::int64_t faces) {
       return std::to_string(count) + "\n" + std::to_string(faces) + "\nn\n";
     },
     question},
    {"dice_faces_once",
     [](std::int64_t count, std::int64_t faces) {
       return std::to_string(count) + "\n" + std::to_string(faces) + "\n";
     },
     ""},
};

TEST(DiceFaces, OutcomesOverAllDrawValues) {
  const std::pair<std::int64_t, std::map<std::string, int>> cases[] = {
      {1, outcomes({{"0", 1}, {"1", 32767}})},
      {2, outcomes({{"0", 1}, {"1", 16383}, {"2", 16384}})},
      {4, outcomes({{"0", 1}, {"1", 8191}, {"2 3 4", 8192}})},
      {6, outcomes({{"0", 1}, {"1 2 3 4 5", 5461}, {"6", 5462}})},
      {7, outcomes({{"0", 1}, {"1 2 3 4 5 6 7", 4681}})},
      {10, outcomes({{"0", 1}, {"1 4 7", 3276}, {"2 3 5 6 8 9 10", 3277}})},
      {12, outcomes({{"0", 1}, {"1 3 5 8 10", 2730}, {"2 4 6 7 9 11 12", 2731}})},
      {20,
       outcomes(
           {{"0", 1}, {"3 6 9 12 15 18 20", 1639}, {"1 2 4 5 7 8 10 11 13 14 16 17 19", 1638}})},
      {0, outcomes({{"0", 32768}})},
      {-1, outcomes({{"-0", 32767}, {"-1", 1}})},
      {-6, outcomes({{"-0", 5462}, {"-1 -2 -3 -4 -5", 5461}, {"-6", 1}})},
  };
  for (const Program& program : programs) {
    for (const auto& [faces, written] : cases) {
      SCOPED_TRACE(std::string(program.name) + " with " + std::to_string(faces) + " faces");
      const Result result =
          run(scripted(program.name), program.input(32768, faces), Script{"0:32767", "0"});
      const auto line = series_line(result.output, faces_prompt, program.after_series);
      EXPECT_EQ(line.values.size(), 32768u);
      EXPECT_EQ(counts(line.values), written);
      EXPECT_EQ(line.summary, "");
    }
  }
}

TEST(DiceFaces, SingleThrows) {
  struct Case {
    std::int64_t faces;
    int draw;
    const char* written;
  };
  const Case cases[] = {
      // The product is rounded to float before ceil; the quotient is not.
      {93, 9513, "27"},       // exact value 27
      {21, 4681, "3"},        // exact value 3
      {1091, 30995, "1032"},  // exact value 1032 + 1/32767, rounded down to 1032
      {1500, 30517, "1397"},
      // The last draw value gives N rounded to float, written shortened.
      {2147483647, 32767, "2.14748e+09"},
      {16777217, 32767, "1.67772e+07"},
      {-2147483648LL, 32767, "-2.14748e+09"},
      {-6, 0, "-0"},
      {-6, 32767, "-6"},
      {6, 0, "0"},
  };
  for (const Program& program : programs) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(program.name) + " with " + std::to_string(c.faces) +
                   " faces, draw " + std::to_string(c.draw));
      const Result result = run(scripted(program.name), program.input(1, c.faces),
                                Script{std::to_string(c.draw), "0"});
      const auto line = series_line(result.output, faces_prompt, program.after_series);
      EXPECT_EQ(line.values, std::vector<std::string>{c.written});
      EXPECT_EQ(line.summary, "");
    }
  }
}

TEST(DiceFaces, Transcripts) {
  struct Case {
    const char* what;
    const char* program;
    std::string input;
    Script script;
    std::string output;
  };
  const Case cases[] = {
      {"6 faces",
       "dice_faces_repeat",
       "4\n6\nn\n",
       {"0,5461,5462,32767", "0"},
       repeat_pass("0\t1\t2\t6\t")},
      {"6 faces",
       "dice_faces_once",
       "4\n6\n",
       {"0,5461,5462,32767", "0"},
       once_run("0\t1\t2\t6\t")},
      {"-6 faces", "dice_faces_repeat", "2\n-6\nn\n", {"0,32767", "0"}, repeat_pass("-0\t-6\t")},
      {"-6 faces", "dice_faces_once", "2\n-6\n", {"0,32767", "0"}, once_run("-0\t-6\t")},
      {"100 faces",
       "dice_faces_repeat",
       "4\n100\nn\n",
       {"1,327,328,32767", "0"},
       repeat_pass("1\t1\t2\t100\t")},
      {"100 faces",
       "dice_faces_once",
       "4\n100\n",
       {"1,327,328,32767", "0"},
       once_run("1\t1\t2\t100\t")},
      // No throw, but the faces are still asked.
      {"count 0", "dice_faces_repeat", "0\n6\nn\n", {}, repeat_pass("")},
      {"count 0", "dice_faces_once", "0\n6\n", {}, once_run("")},
      {"negative count", "dice_faces_repeat", "-3\n6\nn\n", {}, repeat_pass("")},
      {"negative count", "dice_faces_once", "-3\n6\n", {}, once_run("")},
      // Every pass seeds again: here 100 seconds later.
      {"second pass",
       "dice_faces_repeat",
       "1\n32767\nj\n1\n32767\nN\n",
       {"0", "0,100"},
       repeat_pass("0\t") + repeat_pass("100\t")},
      // One seeding before the first prompt, from the second it starts in.
      {"seeded once", "dice_faces_once", "3\n32767\n", {"0,1,2", "5,9"}, once_run("5\t6\t7\t")},
      // Count and faces hold 0 when they cannot be read: no throw, or every
      // throw 0. The run then ends as the failed read leaves it.
      {"letters for the count", "dice_faces_once", "abc\n", {}, once_run("")},
      {"letters for the faces",
       "dice_faces_repeat",
       "3\nx\n",
       {"5461,16384,32767", "0"},
       repeat_pass("0\t0\t0\t")},
      {"letters for the faces",
       "dice_faces_once",
       "3\nx\n",
       {"5461,16384,32767", "0"},
       once_run("0\t0\t0\t")},
      {"the input ends before the faces",
       "dice_faces_repeat",
       "3",
       {"5461,16384,32767", "0"},
       repeat_pass("0\t0\t0\t")},
      {"the input ends before the faces",
       "dice_faces_once",
       "3",
       {"5461,16384,32767", "0"},
       once_run("0\t0\t0\t")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + ": " + c.what);
    const Result result = run(scripted(c.program), c.input, c.script);
    EXPECT_TRUE(same_output(result.output, c.output));
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
  }
}

TEST(DiceFaces, OnceClosingPauseAfterTheFaces) {
  {
    // The line end behind the number stays in the input stream: the pause
    // waits for two more lines.
    Child child(scripted("dice_faces_once"), Script{"0,32767", "0"});
    child.send("2\n6\n");
    EXPECT_EQ(child.rest(), Rest::reading);
    EXPECT_TRUE(same_output(child.output(), once_run("0\t6\t")));
    testing_support::expect_ends_after_lines(child, 2);
  }
  // With " xy" behind the number the pause takes x and y; with letters for
  // the count it takes b and c (the input stream holds the a).
  for (const char* input : {"2\n6 xy\n", "abc\n"}) {
    SCOPED_TRACE(input);
    Child child(scripted("dice_faces_once"));
    child.send(input);
    testing_support::expect_ends_after_lines(child, 0);
  }
}

TEST(DiceFaces, EndAtEveryByte) {
  testing_support::expect_ends_at_every_byte(scripted("dice_faces_repeat"),
                                             "3\n6\nj\n2\n-6\nn\n\n");
  testing_support::expect_ends_at_every_byte(scripted("dice_faces_once"), "3\n6\n\n\n");
}

}  // namespace
