// The closing pause reads standard input behind what the reads have taken:
// the real program, its input a pipe that stays open.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/program.hpp"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing_support::Child;
using testing_support::shipped;

// Long enough to tell a waiting program from one that ends at once.
constexpr auto a_while = 300ms;

struct PauseCase {
  const char* name;
  std::string typed;       // up to the pause
  const char* more_lines;  // what it takes to end the pause ("" when it ends at once)
};

TEST(ClosingPause, EndsAsTheLastReadLeftTheInput) {
  const PauseCase cases[] = {
      {"one letter: the line end, then one more line", "3\nn\n", "\n"},
      {"Nein: e and i end it at once", "3\nNein\n", ""},
      {"n xy: the blank and x at once", "3\nn xy\n", ""},
      {"a NUL behind the count answers: j and the line end at once", "3\0j\n"s, ""},
      // The count read fails on abc and holds the a; the answer read fails;
      // the pause takes b and c.
      {"failed int read on abc", "abc\n", ""},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Child child(shipped("dice_modulo"));
    child.send(c.typed);
    if (*c.more_lines != '\0') {
      EXPECT_TRUE(child.running_after(a_while));
      child.send(c.more_lines);
    }
    EXPECT_FALSE(child.running_after(5s));
    const auto result = child.finish();
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
  }
}

TEST(ClosingPause, EndOfInputEndsItAtOnce) {
  Child child(shipped("dice_scaled"));
  child.send("2\nn");
  child.close_input();
  EXPECT_FALSE(child.running_after(5s));
  EXPECT_EQ(child.finish().status, 0);
}

TEST(Output, EverythingWrittenIsOutBeforeTheProgramWaits) {
  // Into a pipe the output is gathered, but never held back while a read waits.
  Child child(shipped("dice_modulo"));
  EXPECT_TRUE(child.running_after(a_while));
  EXPECT_EQ(child.output(),
            "\n\nDas Programm ermittelt Zufallszahlen zwischen 1 und 6 (z.B. Wuerfelexperiment)"
            "\n\nGeben Sie die Anzahl der gewuenschten Zufallszahlen ein: ");
  child.send("0\n");
  EXPECT_TRUE(child.running_after(a_while));
  EXPECT_TRUE(child.output().ends_with(
      "ein: -NaN\n\nWollen Sie einen weiteren Versuch durchfuehren?\t(J)a oder (N)ein?"));
  child.send("n\n");
  EXPECT_TRUE(child.running_after(a_while));  // the pause waits for one more line
  child.send("\n");
  EXPECT_EQ(child.finish().status, 0);
}

}  // namespace
