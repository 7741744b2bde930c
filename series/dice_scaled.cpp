// Die throws by a scaled draw: ceil(r / 32767.0 * 6.0), faces 0 to 6.
#include <cmath>

#include "console/draw_pass.hpp"

namespace {

struct DiceScaled {
  static constexpr const char* intro =
      "\n\nDas Programm ermittelt Zufallszahlen zwischen 1 und 6 (z.B. Wuerfelexperiment)";
  static constexpr auto question = console::Question::two_line_feeds;

  float draw(int r) const {
    float magic = static_cast<float>(r);
    // The quotient stays in double; the product is rounded to float.
    magic = static_cast<float>(static_cast<double>(magic) / 32767.0 * 6.0);
    magic = static_cast<float>(std::ceil(static_cast<double>(magic)));
    return magic;
  }

  // The relative frequency of the face 1.
  void tally(float& summe, float magic) const {
    if (magic == 1.0f) summe = summe + magic;
  }
};

}  // namespace

int main() {
  DiceScaled dice;
  return console::draw_pass(dice);
}
