// The texts of the dialogue that both guessing games share, and a run that
// plays one game for every draw value.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program.hpp"

namespace game_dialogue {

inline const std::string prompt =
    "\n\nRaten Sie nun eine Zufallsziffer aus dem Intervall von 0 bis 100.\t";
inline const std::string question =
    "Wenn Sie es noch einmal probieren moechten, dann druecken Sie die J-Taste. \n"
    "Ansonsten beenden Sie das Programm mit einer beliebigen Taste.";
inline const std::string farewell = "\nUnd Tschueueuesssss!";
inline const std::string looser = "Looser - Sie werden es niemals schaffen!\n\n";

// The head of a game: its number, a tab and the guess prompt.
inline std::string head(int number) {
  return std::to_string(number) + "\t" + prompt;
}
inline std::string win(int count) {
  return "Super - Sie haben es ja doch schon nach " + std::to_string(count) +
         " Versuchen geschafft!!\n\n";
}
inline std::string times(int n, const std::string& text) {
  std::string all;
  for (int i = 0; i < n; ++i)
    all += text;
  return all;
}

// The shipped game at the end of input: a number 0 to 100, a tab and the
// guess prompt first, the repeat question and the farewell last.
inline void expect_shipped_number_first(const std::string& program) {
  const auto result = testing_support::run(testing_support::shipped(program), "");
  EXPECT_TRUE(result.exited && result.status == 0);
  const std::string number = result.output.substr(0, result.output.find('\t'));
  ASSERT_FALSE(number.empty());
  const int value = std::stoi(number);
  EXPECT_TRUE(value >= 0 && value <= 100 && std::to_string(value) == number) << number;
  EXPECT_EQ(result.output.substr(number.size(), 1 + prompt.size()), "\t" + prompt);
  EXPECT_TRUE(result.output.ends_with(question + farewell));
}

// Plays game r in second r, so that it draws r, for every draw value r; each
// game is won with the first guess number(r) and ends with `first_win`, the
// answer j starts the next. Returns the number that each game wrote; the
// list ends where a game went otherwise.
inline std::vector<int> numbers_of_every_draw(const std::string& program, int (*number)(int),
                                              const std::string& first_win) {
  std::string input;
  for (int r = 0; r <= 32767; ++r)
    input += std::to_string(number(r)) + (r < 32767 ? "\nj\n" : "\nn\n");
  // The answer n ends the program, which leaves the last line end unread. The
  // input is more than a pipe holds, so that line end may be unsent by then.
  const testing_support::Result result = testing_support::run(
      testing_support::scripted(program), input, {"0", "0:32767"}, testing_support::output_cap,
      testing_support::heavy_cpu_cap, testing_support::EarlyStop::allowed);
  const std::string& output = result.output;

  std::vector<int> numbers;
  const std::string rest = prompt + first_win + question;
  std::size_t at = 0;
  for (std::size_t tab = output.find('\t'); tab != std::string::npos; tab = output.find('\t', at)) {
    const std::string text = output.substr(at, tab - at);
    const int value = text.empty() || text.size() > 3 ? -1 : std::stoi(text);
    if (std::to_string(value) != text || output.compare(tab + 1, rest.size(), rest) != 0) break;
    numbers.push_back(value);
    at = tab + 1 + rest.size();
  }
  const std::string behind = output.substr(at, 2000);
  EXPECT_EQ(behind, farewell) << "behind game " << numbers.size();
  return numbers;
}

}  // namespace game_dialogue
