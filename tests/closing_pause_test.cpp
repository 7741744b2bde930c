// The closing pause reads standard input behind what the reads have taken:
// the real program, its input a pipe that stays open.
#include <gtest/gtest.h>

#include "tests/program.hpp"
#include "tests/program_table.hpp"

namespace {

using namespace std::string_literals;
using testing_support::Child;
using testing_support::expect_ends_after_lines;
using testing_support::Rest;
using testing_support::same_output;
using testing_support::shipped;

struct PauseCase {
  const char* name;
  std::string typed;  // up to the pause
  int more_lines;     // the line ends it takes to end the pause (0: it ends at once)
};

TEST(ClosingPause, EndsAsTheLastReadLeftTheInput) {
  const PauseCase cases[] = {
      {"one letter: the line end, then one more line", "3\nn\n", 1},
      {"Nein: e and i end it at once", "3\nNein\n", 0},
      {"n xy: the blank and x at once", "3\nn xy\n", 0},
      {"a NUL behind the count answers: j and the line end at once", "3\0j\n"s, 0},
      // The count read fails on abc and holds the a; the answer read fails;
      // the pause takes b and c.
      {"failed int read on abc", "abc\n", 0},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Child child(shipped("dice_modulo"));
    child.send(c.typed);
    expect_ends_after_lines(child, c.more_lines);
  }
}

TEST(ClosingPause, EndOfInputEndsItAtOnce) {
  Child child(shipped("dice_scaled"));
  child.send("2\nn");
  child.close_input();
  expect_ends_after_lines(child, 0);
}

TEST(Output, EverythingWrittenIsOutBeforeTheProgramWaits) {
  // Into a pipe the output is gathered, but never held back while a read waits.
  Child child(shipped("dice_modulo"));
  EXPECT_EQ(child.rest(), Rest::reading);
  EXPECT_TRUE(same_output(
      child.output(), std::string(testing_support::dice_intro) + testing_support::count_prompt));
  child.send("0\n");
  EXPECT_EQ(child.rest(), Rest::reading);
  EXPECT_TRUE(child.output().ends_with(
      "ein: -NaN\n\nWollen Sie einen weiteren Versuch durchfuehren?\t(J)a oder (N)ein?"));
  child.send("n\n");
  expect_ends_after_lines(child, 1);
}

}  // namespace
