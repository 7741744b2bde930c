// Draws between two bounds by a scaled draw: floor(r / 32767.0 * bereich + min),
// min to max + 1 (max + 1 only for draw 32767).
#include <cmath>
#include <cstdint>

#include "console/draw_pass.hpp"

namespace {

struct RangeScaled {
  static constexpr const char* intro =
      "\n\nEin Programm, das Ihnen Zufallszahlen innerhalb gewuenschter Grenzen ausgibt.\n\n";
  static constexpr auto question = console::Question::two_line_feeds;

  // A bound that no read has set holds 0.
  std::int32_t min = 0;
  std::int32_t max = 0;
  std::int32_t bereich = 0;

  void ask_before_count() {
    console::cout << "Geben Sie die Untergrenze des gewuenschten Zufallszahlenbereichs ein: ";
    console::cin >> min;
    console::cout << "\n\nGeben Sie die Obergrenze des gewuenschten Zufallszahlenbereichs ein: ";
    console::cin >> max;
  }

  // max - min + 1, wrapping around in 32 bits.
  void ask_after_count() {
    bereich = static_cast<std::int32_t>(static_cast<std::uint32_t>(max) -
                                        static_cast<std::uint32_t>(min) + 1u);
  }

  float draw(int r) const {
    float magic = static_cast<float>(r);
    // Quotient, product and sum stay in double; the sum is rounded to float.
    magic = static_cast<float>(static_cast<double>(magic) / 32767.0 * bereich + min);
    magic = static_cast<float>(std::floor(static_cast<double>(magic)));
    return magic;
  }

  // The relative frequency of the lower bound: the float and the int compared
  // exactly, both widened to double.
  void tally(float& summe, float magic) const {
    if (static_cast<double>(magic) == static_cast<double>(min)) summe = summe + 1.0f;
  }

  void label() const { console::cout << "Relative Haeufigkeit fuer " << min << ": "; }
};

}  // namespace

int main() {
  RangeScaled range;
  return console::draw_pass(range);
}
