// The series line: a count of values by a draw rule, each followed by a tab,
// all on one line. The draw pass writes it, and so does a program that draws
// one series without a pass.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "console/console.hpp"
#include "console/number_text.hpp"
#include "console/random.hpp"

namespace console {

// What a draw value gives in the current pass: the value and its text in the
// series line, the tab included.
template <class Value>
struct Drawn {
  Value magic;
  std::uint32_t series;  // the series it was made in; 0 for none
  std::uint8_t length;   // of the text
  char text[number_text_size + 1];
};

template <class Value>
void make_drawn(Value magic, Drawn<Value>& drawn) {
  char* end;
  if constexpr (std::is_same_v<Value, float>) {
    end = float_text(magic, drawn.text);
  } else {
    end = int_text(magic, drawn.text);
  }
  *end++ = '\t';
  drawn.magic = magic;
  drawn.length = static_cast<std::uint8_t>(end - drawn.text);
}

// Draws `ende` values, one draw value each, and writes each value and a tab;
// `each(magic)` sees every value. `draw(r)` must depend on r alone while the
// series runs: a long series draws the same draw values again and again, so
// each one's value and text are made at its first draw and looked up after that.
template <class Draw, class Each>
void draw_series(std::int32_t ende, const Draw& draw, const Each& each) {
  using Value = decltype(draw(0));
  static std::array<Drawn<Value>, rand_max + 1> drawn;
  // What an earlier series made is stale: its entries carry another number.
  static std::uint32_t series = 0;
  if (++series == 0) {
    for (Drawn<Value>& d : drawn)
      d.series = 0;
    series = 1;
  }
  // The counter is wider than the count, so that a count of 2147483647 ends too.
  for (std::int64_t versuch = 1; versuch <= ende; ++versuch) {
    const int r = rand();
    Drawn<Value>& d = drawn[static_cast<std::size_t>(r)];
    if (d.series != series) {
      make_drawn(draw(r), d);
      d.series = series;
    }
    each(d.magic);
    cout.write(d.text, d.length);
  }
}

template <class Draw>
void draw_series(std::int32_t ende, const Draw& draw) {
  draw_series(ende, draw, [](auto) {});
}

}  // namespace console
