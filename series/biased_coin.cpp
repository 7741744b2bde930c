// A biased coin: 1 with the probability p, else 0, by floor(r / 32767.0 + p).
// p is used as entered, so p outside [0;1] gives other outcomes too.
#include <cmath>

#include "console/draw_pass.hpp"

namespace {

struct BiasedCoin {
  // Two texts that run on in one line; the u umlaut is the one byte 0xFC.
  static constexpr const char* intro =
      "\n\nDas Programm ermittelt die Zufallszahlen  1 mit der Wahrscheinlichkeit p "
      "und 0 mit der Wahrscheinlichkeit (1 - p) (z.B. gezinkte M\xFC"
      "nze)";
  static constexpr auto question = console::Question::two_line_feeds;

  float zahl1 = 0;  // p; 0 while no read has set it

  void ask_before_count() {
    console::cout
        << "\n\nGeben Sie die Wahrscheinlichkeit (zwischen 0 und 1) fuer die Zahl 1 ein: ";
    console::cin >> zahl1;
  }

  float draw(int r) const {
    float magic = static_cast<float>(r);
    // The quotient stays in double until p is added; the sum is rounded once.
    magic = static_cast<float>(static_cast<double>(magic) / 32767.0 + static_cast<double>(zahl1));
    magic = static_cast<float>(std::floor(static_cast<double>(magic)));
    return magic;
  }

  // The relative frequency of the outcome 1.
  void tally(float& summe, float magic) const {
    if (magic == 1.0f) summe = summe + magic;
  }
};

}  // namespace

int main() {
  BiasedCoin coin;
  return console::draw_pass(coin);
}
