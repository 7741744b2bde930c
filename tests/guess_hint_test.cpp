/*
 * Checks the guess_hint game, which answers a first wrong guess with a plain request to go on and
 * later ones with too big or too small. It compares whole transcripts of scripted runs with texts
 * built from the shared dialogue pieces. One test plays a game for every draw value to pin the
 * rounding from draw to number. The other tests mirror those for guess_bounds: an immediate end
 * after the farewell, an end at every cut of the input, and the shipped build's first number.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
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

// Win text for a first guess that hits; a later hit writes win(count).
const std::string lucky = "Super - was fuer ein Glueckstreffer!!!\n";
// Reply to the first wrong guess. It gives no direction.
const std::string weiter = "\nBitte raten Sie weiter, aber gehen Sie geschickt vor!\t";
// Replies to the wrong guesses after the first, giving the direction.
const std::string gross =
    "\nIhre Zahl ist zu gross.\nBitte raten Sie weiter, aber gehen Sie geschickt vor!\t";
const std::string klein =
    "\nIhre Zahl ist zu klein.\nBitte raten Sie weiter, aber gehen Sie geschickt vor!\t";

// Draws that give the numbers 50, 40, 12 and 0.
const Script number50{"16384", "0"};
const Script number40{"13107", "0"};
const Script number12{"3932", "0"};
const Script number0{"0", "0"};

TEST(GuessHint, DrawRuleOverAllDrawValues) {
  // The draws r with 327.68 (k - 1) < r <= 327.68 k give the number k.
  const std::vector<int> numbers = numbers_of_every_draw(
      "guess_hint", [](int r) { return (100 * r + 32767) / 32768; }, lucky);
  // A full list means the game for each draw was won by its first guess, number(r).
  ASSERT_EQ(numbers.size(), 32768u);

  // Draw r gives ceil(100 r / 32768). Number 1 gets draws 1 to 327 and number 2 gets 328 to 655.
  // These 33 numbers get 327 draws, the other 67 get 328, and 0 gets only r = 0: 33 * 327 + 67 *
  // 328 + 1 = 32768.
  const std::set<int> fewer = {1,  4,  7,  10, 13, 16, 19, 22, 26, 29, 32, 35, 38, 41, 44, 47, 51,
                               54, 57, 60, 63, 66, 69, 72, 76, 79, 82, 85, 88, 91, 94, 97, 100};
  std::map<int, int> count;
  for (int number : numbers)
    ++count[number];
  EXPECT_EQ(count[0], 1);
  for (int k = 1; k <= 100; ++k)
    EXPECT_EQ(count[k], fewer.count(k) ? 327 : 328) << "number " << k;
  EXPECT_EQ(count.size(), 101u);

  struct Range {
    int first, last, number;
  };
  // Edges of ranges: 8192 * 100 / 32768 is exactly 25, so 8192 still gives 25 and 8193 gives 26.
  // Draws 16384 and 24576 land exactly on 50 and 75.
  for (const Range& range :
       {Range{0, 0, 0}, Range{1, 327, 1}, Range{328, 655, 2}, Range{7865, 8192, 25},
        Range{8193, 8519, 26}, Range{32768 - 327, 32767, 100}, Range{16384, 16384, 50},
        Range{24576, 24576, 75}}) {
    for (int r = range.first; r <= range.last; ++r)
      EXPECT_EQ(numbers[r], range.number) << "draw " << r;
  }
}

// One run: the scripted draws, all of standard input, and the exact output expected.
struct Transcript {
  const char* name;
  Script script;
  std::string input;
  std::string output;
};

TEST(GuessHint, Transcripts) {
  const std::string end = question + farewell;
  // A failed read leaves the last guess in place, so the game plays on with it to the looser text.
  // A guess that no read has set is 0. In the case where the too-big and the too-small guess share
  // one step, four guesses give win(3). A hit after the tenth hint writes no end text.
  const std::vector<Transcript> cases = {
      {"right first guess", number50, "50\nn\n", head(50) + lucky + end},
      {"right second guess", number50, "10\n50\nn\n", head(50) + weiter + win(2) + end},
      {"too big and too small in one step", number40, "50\n70\n20\n40\nn\n",
       head(40) + weiter + gross + klein + win(3) + end},
      {"eleven too small", number50, times(11, "10\n") + "n\n",
       head(50) + weiter + times(9, klein) + looser + end},
      {"twenty alternating", number50, "10\n90\n" + times(9, "10\n90\n") + "n\n",
       head(50) + weiter + times(9, gross + klein) + looser + end},
      {"right after the hint of step 9", number50, times(9, "10\n") + "50\nn\n",
       head(50) + weiter + times(8, klein) + win(10) + end},
      {"right after the hint of step 10: no end text", number50, times(10, "10\n") + "50\nn\n",
       head(50) + weiter + times(9, klein) + end},
      {"below 0 and above 100", number50, "-5\n-5\n200\n50\nn\n",
       head(50) + weiter + klein + gross + win(4) + end},
      {"number 0", number0, "0\nn\n", head(0) + lucky + end},
      // 12.7 is read as 12; the point is the next thing read.
      {"12.7 right: the point answers", number12, "12.7\nj\n", head(12) + lucky + end},
      // The NUL byte behind the guess is no white space: it is the answer.
      {"a NUL behind the guess answers", number12, "12\0j\n"s, head(12) + lucky + end},
      {"12.7 wrong: the next read fails", number50, "12.7\n50\nj\n",
       head(50) + weiter + times(9, klein) + looser + end},
      {"answer j",
       {"0", "16384,13107"},
       "50\nj\n40\nn\n",
       head(50) + lucky + question + head(40) + lucky + end},
      {"answer J after blanks and empty lines",
       {"0", "16384,13107"},
       "50\n \n\t J\n40\nx\n",
       head(50) + lucky + question + head(40) + lucky + end},
      // The a fails the next game's first read: the old guess plays that game.
      {"answer ja",
       {"0", "16384,13107"},
       "50\nja\n",
       head(50) + lucky + question + head(40) + weiter + times(9, gross) + looser + end},
      {"answer ja in the same second", number50, "50\nja\n",
       head(50) + lucky + question + head(50) + lucky + end},
      // A guess that no read has set is 0.
      {"no input", number50, "", head(50) + weiter + times(9, klein) + looser + end},
      {"no input, number 0", number0, "", head(0) + lucky + end},
  };
  for (const Transcript& c : cases) {
    const auto result = testing_support::run(scripted("guess_hint"), c.input, c.script);
    // Status 0 is expected even where the input ends in the middle of a game.
    EXPECT_TRUE(result.exited && result.status == 0) << c.name;
    EXPECT_TRUE(same_output(result.output, c.output)) << c.name;
  }
}

TEST(GuessHint, EndsAtOnceAfterTheFarewell) {
  // No closing pause: the input stays open and the program ends all the same.
  Child child(scripted("guess_hint"), number50);
  // The answer n follows the first win, and nothing more is sent. The pipe stays open.
  child.send("50\nn\n");
  // Ended while the input is still open: the program waits for no closing key.
  ASSERT_EQ(child.rest(), testing_support::Rest::ended);
  const auto& result = child.finish();
  EXPECT_TRUE(result.exited && result.status == 0 && !result.timed_out);
  EXPECT_TRUE(same_output(result.output, head(50) + lucky + question + farewell));
}

TEST(GuessHint, EndsAtEveryByte) {
  // Two games joined by j, both drawing 50. The first gets weiter, gross and klein before its hit,
  // and the second gets weiter before its hit.
  testing_support::expect_ends_at_every_byte(scripted("guess_hint"),
                                             "30\n70\n40\n50\nj\n10\n50\nn\n", number50);
}

TEST(GuessHint, ShippedProgramWritesANumberFirst) {
  // The shipped build's draw is not scripted, so only the form of the first number is checked.
  game_dialogue::expect_shipped_number_first("guess_hint");
}

}  // namespace
