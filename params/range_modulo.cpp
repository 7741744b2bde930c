// Draws between two bounds by a remainder draw: min + r % bereich, min to max.
#include <cstdint>

#include "console/draw_pass.hpp"

namespace {

struct RangeModulo {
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

  std::int32_t draw(int r) const {
    std::int32_t magic = r;
    // There is no remainder by a width of 0: then every draw is min.
    const std::int32_t rest = bereich == 0 ? 0 : magic % bereich;
    // The sum wraps around in 32 bits.
    magic = static_cast<std::int32_t>(static_cast<std::uint32_t>(min) +
                                      static_cast<std::uint32_t>(rest));
    return magic;
  }

  // The relative frequency of the lower bound.
  void tally(float& summe, std::int32_t magic) const {
    if (magic == min) summe = summe + 1.0f;
  }

  void label() const { console::cout << "Relative Haeufigkeit fuer " << min << ": "; }
};

}  // namespace

int main() {
  RangeModulo range;
  return console::draw_pass(range);
}
