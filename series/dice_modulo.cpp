// Die throws by a remainder draw: r % 6 + 1, faces 1 to 6.
#include "console/draw_pass.hpp"

namespace {

struct DiceModulo {
  static constexpr const char* intro =
      "\n\nDas Programm ermittelt Zufallszahlen zwischen 1 und 6 (z.B. Wuerfelexperiment)";
  static constexpr auto question = console::Question::two_line_feeds;

  float draw(int r) const { return static_cast<float>(r % 6 + 1); }

  // The relative frequency of the face 1.
  void tally(float& summe, float magic) const {
    if (magic == 1.0f) summe = summe + magic;
  }
};

}  // namespace

int main() {
  DiceModulo dice;
  return console::draw_pass(dice);
}
