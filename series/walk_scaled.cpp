// Steps of a random walk by a scaled draw: 2 * floor(r / 32767.0 * 2) - 1,
// steps -1 and 1, and 3 for the draw 32767.
#include <cmath>

#include "console/draw_pass.hpp"

namespace {

struct WalkScaled {
  static constexpr const char* intro =
      "\n\nDas Programm ermittelt die Zufallszahlen -1 und 1 (z.B. symmetrische Irrfahrt)";
  static constexpr auto question = console::Question::two_line_feeds;

  float draw(int r) const {
    float magic = static_cast<float>(r);
    // The quotient is rounded to float before it is doubled (exactly).
    magic = 2.0f * static_cast<float>(static_cast<double>(magic) / 32767.0);
    const double d = std::floor(static_cast<double>(magic));
    magic = static_cast<float>(2.0 * d - 1.0);
    return magic;
  }

  // The relative frequency of the step 1.
  void tally(float& summe, float magic) const {
    if (magic == 1.0f) summe = summe + magic;
  }
};

}  // namespace

int main() {
  WalkScaled walk;
  return console::draw_pass(walk);
}
