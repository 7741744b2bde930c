// Throws of a die with any number of faces, as often as asked:
// ceil(r / 32767.0 * augenzahl), 0 to augenzahl (0 only for draw 0).
#include <cmath>
#include <cstdint>

#include "console/draw_pass.hpp"

namespace {

struct DiceFacesRepeat {
  static constexpr auto question = console::Question::one_line_feed;

  // A number of faces that no read has set holds 0.
  std::int32_t augenzahl = 0;

  void ask_after_count() {
    console::cout << "\n\nGeben Sie die Augenzahl des Wuerfels ein: ";
    console::cin >> augenzahl;
  }

  float draw(int r) const {
    float magic = static_cast<float>(r);
    // The quotient stays in double; the product is rounded to float.
    magic = static_cast<float>(static_cast<double>(magic) / 32767.0 * augenzahl);
    magic = static_cast<float>(std::ceil(static_cast<double>(magic)));
    return magic;
  }
};

}  // namespace

int main() {
  DiceFacesRepeat dice;
  return console::draw_pass(dice);
}
