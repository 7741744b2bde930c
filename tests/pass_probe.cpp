// A draw pass member for the tests of the pass itself: its draw rule depends
// on a step read in every pass, so two passes with the same draws write
// different values.
#include <cstdint>

#include "console/draw_pass.hpp"

namespace {

struct Probe {
  static constexpr auto question = console::Question::one_line_feed;
  std::int32_t schritt = 0;

  void ask_before_count() {
    console::cout << "\nSchritt: ";
    console::cin >> schritt;
  }
  float draw(int r) const { return static_cast<float>(r * schritt); }
};

}  // namespace

int main() {
  Probe probe;
  return console::draw_pass(probe);
}
