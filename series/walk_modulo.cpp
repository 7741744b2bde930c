// Steps of a random walk by a remainder draw: 2 * (r % 2) - 1, steps -1 and 1.
#include "console/draw_pass.hpp"

namespace {

struct WalkModulo {
  static constexpr const char* intro =
      "\n\nDas Programm ermittelt die Zufallszahlen -1 und 1 (z.B. symmetrische Irrfahrt)";
  static constexpr auto question = console::Question::two_line_feeds;

  float draw(int r) const { return static_cast<float>(2 * (r % 2) - 1); }

  // The relative frequency of the step 1.
  void tally(float& summe, float magic) const {
    if (magic == 1.0f) summe = summe + magic;
  }
};

}  // namespace

int main() {
  WalkModulo walk;
  return console::draw_pass(walk);
}
