/*
 * Checks the guess_bounds game by comparing the whole output of scripted runs with texts built
 * from the shared dialogue pieces and the reply texts below. One test plays a game for each of the
 * 32768 draw values to pin how a draw becomes the number. Other tests check that the program ends
 * right after the farewell while its input is still open, that it ends at every cut of its input,
 * and that the shipped build writes a drawn number first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/game_dialogue.hpp"
#include "tests/program.hpp"

namespace {

using namespace game_dialogue;
using namespace std::string_literals;
using testing_support::Child;
using testing_support::same_output;
using testing_support::Script;
using testing_support::scripted;

// The win text when the first guess hits; a later hit writes win(count) instead.
const std::string gluecks = "Gluecksschwein!\n\n";

// Reply to an accepted wrong guess, naming the interval it leaves: guess 30 against number 50
// gives klein(30, 100), and a later 60 gives gross(30, 60).
std::string interval(const char* side, int min, int max) {
  return std::string("\nIhre Zahl ist zu ") + side + " - bitte raten Sie im Intervall zwischen " +
         std::to_string(min) + " und " + std::to_string(max) + " weiter.\t";
}
std::string klein(int min, int max) {
  return interval("klein", min, max);
}
std::string gross(int min, int max) {
  return interval("gross", min, max);
}
// Reply to a rejected guess, naming the bound just inside the interval: after klein(30, 100) a
// second 30 gets mindestens(31). The rejected guess still counts toward the total.
std::string rejected(const char* word, int bound) {
  return std::string("\nSo nicht - Sie sind ausserhalb des Intervalls. Geben Sie ") + word + " " +
         std::to_string(bound) + " ein!\t";
}
std::string mindestens(int bound) {
  return rejected("mindestens", bound);
}
std::string hoechstens(int bound) {
  return rejected("hoechstens", bound);
}

// The number is the draw itself for draws up to 100.
Script number(const char* draw) {
  return {draw, "0"};
}

TEST(GuessBounds, DrawRuleOverAllDrawValues) {
  // Draw r gives r % 101, so each game is won by its first guess and writes gluecks.
  const std::vector<int> numbers = numbers_of_every_draw(
      "guess_bounds", [](int r) { return r % 101; }, gluecks);
  // 32768 numbers means every game, down to the last, kept the expected dialogue.
  ASSERT_EQ(numbers.size(), 32768u);

  std::map<int, int> count;
  for (int n : numbers)
    ++count[n];
  // 32768 = 101 * 324 + 44, so each number from 0 to 43 comes once more than each from 44 to 100.
  for (int n = 0; n <= 100; ++n)
    EXPECT_EQ(count[n], n <= 43 ? 325 : 324) << "number " << n;
  EXPECT_EQ(count.size(), 101u);
  // Multiples of 101 wrap to 0. The last of them is 32724, and 32767 lies 43 past it.
  for (int r : {0, 101, 202, 32724})
    EXPECT_EQ(numbers[r], 0) << "draw " << r;
  EXPECT_EQ(numbers[100], 100);
  EXPECT_EQ(numbers[32767], 43);
}

// One run: the scripted draws, all of standard input, and the exact output expected.
struct Transcript {
  const char* name;
  Script script;
  std::string input;
  std::string output;
};

TEST(GuessBounds, Transcripts) {
  const std::string end = question + farewell;
  // Every guess counts, rejected ones too. Ten wrong guesses end the game with the looser text, so
  // the 50 behind them is never judged. A failed read ends the game at once, and the program goes
  // on to the question.
  const std::vector<Transcript> cases = {
      {"right first guess", number("50"), "50\nn\n", head(50) + gluecks + end},
      {"rejected guesses count", number("50"), "30\n30\n20\n60\n55\n50\nn\n",
       head(50) + klein(30, 100) + mindestens(31) + mindestens(31) + gross(30, 60) + gross(30, 55) +
           win(6) + end},
      {"rejected below the upper bound, accepted below the lower", number("50"),
       "60\n60\n70\n10\n50\nn\n",
       head(50) + gross(0, 60) + hoechstens(59) + hoechstens(59) + klein(10, 60) + win(5) + end},
      {"widening interval", number("50"), "30\n150\n10\n50\nn\n",
       head(50) + klein(30, 100) + gross(30, 150) + klein(10, 150) + win(4) + end},
      {"one beyond the bound is accepted", number("50"), "30\n31\n60\n59\n50\nn\n",
       head(50) + klein(30, 100) + klein(31, 100) + gross(31, 60) + gross(31, 59) + win(5) + end},
      {"number 100 with 99 and 101", number("100"), "99\n101\n100\nn\n",
       head(100) + klein(99, 100) + gross(99, 101) + win(3) + end},
      {"first guess -5", number("50"), "-5\n50\nn\n", head(50) + klein(-5, 100) + win(2) + end},
      {"first guess 200", number("50"), "200\n50\nn\n", head(50) + gross(0, 200) + win(2) + end},
      {"ten guesses", number("50"), "30\n" + times(8, "30\n") + "50\nn\n",
       head(50) + klein(30, 100) + times(8, mindestens(31)) + win(10) + end},
      {"eleven guesses", number("50"), "30\n" + times(9, "30\n") + "50\nn\n",
       head(50) + klein(30, 100) + times(9, mindestens(31)) + looser + end},
      {"number 0", number("0"), "0\nn\n", head(0) + gluecks + end},
      // 12.7 is read as 12; the point is the next thing read.
      {"12.7 right: the point answers", number("12"), "12.7\nj\n", head(12) + gluecks + end},
      // The NUL byte behind the guess is no white space: it is the answer.
      {"a NUL behind the guess answers", number("12"), "12\0j\n"s, head(12) + gluecks + end},
      {"12.7 wrong: the failed read ends the game", number("50"), "12.7\n50\nj\n",
       head(50) + klein(12, 100) + end},
      {"failed read below the upper bound", number("50"), "60\n60\nx\n60\nj\n",
       head(50) + gross(0, 60) + hoechstens(59) + end},
      // Every game starts with the interval 0 to 100 and the count 1.
      {"answer j",
       {"0", "50,40"},
       "30\n50\nj\n60\n40\nn\n",
       head(50) + klein(30, 100) + win(2) + question + head(40) + gross(0, 60) + win(2) + end},
      // The upper bound of the first game (80) is gone in the second.
      {"answer j after a too-big guess",
       {"0", "79,50"},
       "80\n79\nj\n0\n50\nn\n",
       head(79) + gross(0, 80) + win(2) + question + head(50) + klein(0, 100) + win(2) + end},
      {"answer J after blanks and empty lines",
       {"0", "50,40"},
       "50\n\n \t\nJ\n40\nN\n",
       head(50) + gluecks + question + head(40) + gluecks + end},
      // The a fails the next game's first read: the old guess plays that game.
      {"answer ja",
       {"0", "50,40"},
       "50\nja\n",
       head(50) + gluecks + question + head(40) + gross(0, 50) + end},
      {"answer ja in the same second", number("50"), "50\nja\n",
       head(50) + gluecks + question + head(50) + gluecks + end},
      // A guess that no read has set is 0.
      {"no input", number("50"), "", head(50) + klein(0, 100) + end},
      {"no input, number 0", number("0"), "", head(0) + gluecks + end},
  };
  for (const Transcript& c : cases) {
    const auto result = testing_support::run(scripted("guess_bounds"), c.input, c.script);
    // Status 0 is expected even where the input ends in the middle of a game.
    EXPECT_TRUE(result.exited && result.status == 0) << c.name;
    EXPECT_TRUE(same_output(result.output, c.output)) << c.name;
  }
}

TEST(GuessBounds, EndsAtOnceAfterTheFarewell) {
  // No closing pause: the input stays open and the program ends all the same.
  Child child(scripted("guess_bounds"), number("50"));
  // The answer n follows the first win, and nothing more is sent. The pipe stays open.
  child.send("50\nn\n");
  // Ended while the input is still open: the program waits for no closing key.
  ASSERT_EQ(child.rest(), testing_support::Rest::ended);
  const auto& result = child.finish();
  EXPECT_TRUE(result.exited && result.status == 0 && !result.timed_out);
  EXPECT_TRUE(same_output(result.output, head(50) + gluecks + question + farewell));
}

TEST(GuessBounds, EndsAtEveryByte) {
  // Two games joined by j. The first gets klein, mindestens and gross, and the second gross,
  // hoechstens and klein, before each hit.
  testing_support::expect_ends_at_every_byte(
      scripted("guess_bounds"), "30\n30\n60\n50\nj\n60\n70\n10\n50\nn\n", number("50"));
}

TEST(GuessBounds, ShippedProgramWritesANumberFirst) {
  // The shipped build's draw is not scripted, so only the form of the first number is checked.
  game_dialogue::expect_shipped_number_first("guess_bounds");
}

}  // namespace
