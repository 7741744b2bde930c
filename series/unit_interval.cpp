// Numbers from the closed interval [0;1]: r / 32767.0.
#include "console/draw_pass.hpp"

namespace {

struct UnitInterval {
  static constexpr const char* intro =
      "\n\nDas Programm ermittelt Zufallszahlen aus dem Bereich [0 ; 1]";
  static constexpr auto question = console::Question::one_line_feed;

  float draw(int r) const {
    float magic = static_cast<float>(r);
    // The quotient is rounded to float where it is stored.
    magic = static_cast<float>(static_cast<double>(magic) / 32767.0);
    return magic;
  }
};

}  // namespace

int main() {
  UnitInterval unit;
  return console::draw_pass(unit);
}
