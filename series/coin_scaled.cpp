// Coin tosses by a scaled draw: floor(r / 32767.0 * 2), tosses 0 to 2.
#include <cmath>

#include "console/draw_pass.hpp"

namespace {

struct CoinScaled {
  static constexpr const char* intro =
      "\n\nDas Programm ermittelt Zufallszahlen 0 oder 1 (z.B. Muenzwurf)";
  static constexpr auto question = console::Question::two_line_feeds;

  float draw(int r) const {
    float magic = static_cast<float>(r);
    // The quotient is rounded to float before it is doubled (exactly).
    magic = 2.0f * static_cast<float>(static_cast<double>(magic) / 32767.0);
    magic = static_cast<float>(std::floor(static_cast<double>(magic)));
    return magic;
  }

  // The mean of the tosses: every toss is added.
  void tally(float& summe, float magic) const { summe = summe + magic; }
};

}  // namespace

int main() {
  CoinScaled coin;
  return console::draw_pass(coin);
}
