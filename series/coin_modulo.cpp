// Coin tosses by a remainder draw: r % 2, tosses 0 and 1.
#include "console/draw_pass.hpp"

namespace {

struct CoinModulo {
  static constexpr const char* intro =
      "\n\nDas Programm ermittelt Zufallszahlen 0 oder 1 (z.B. Muenzwurf)";
  static constexpr auto question = console::Question::two_line_feeds;

  float draw(int r) const { return static_cast<float>(r % 2); }

  // The mean of the tosses: every toss is added.
  void tally(float& summe, float magic) const { summe = summe + magic; }
};

}  // namespace

int main() {
  CoinModulo coin;
  return console::draw_pass(coin);
}
