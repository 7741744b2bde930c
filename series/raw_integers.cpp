// The draw values as they come: whole numbers 0 to 32767.
#include "console/draw_pass.hpp"

namespace {

struct RawIntegers {
  static constexpr const char* intro =
      "\n\nDas Programm ermittelt ganzzahlige Zufallszahlen aus dem Bereich 0 bis RAND_MAX "
      "(32.767)";
  static constexpr auto question = console::Question::one_line_feed;

  // A float, although every value is a whole number.
  float draw(int r) const { return static_cast<float>(r); }
};

}  // namespace

int main() {
  RawIntegers raw;
  return console::draw_pass(raw);
}
