// The pass that every repeating draw program runs: seed, intro, count, the
// series line, the summary figure and the repeat question, until the answer
// is not 'J'. A member program gives only its own slots:
//
//   intro               static text written at the head of every pass (optional)
//   question            the form of the repeat question
//   ask_before_count()  its own prompts and reads before the count (optional)
//   ask_after_count()   its own prompts, reads and settings after it (optional)
//   draw(r)             the draw rule: the value written for the draw value r;
//                       within a pass it depends on r alone
//   tally(summe, magic) adds a value to `summe`; with it the pass writes the
//                       figure summe / ende behind the series (optional)
//   label()             written in front of that figure (optional)
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "console/console.hpp"
#include "console/number_text.hpp"
#include "console/random.hpp"

namespace console {

enum class Question { one_line_feed, two_line_feeds };

// What a draw value gives in the current pass: the value and its text in the
// series line, the tab included.
template <class Value>
struct Drawn {
  Value magic;
  std::uint8_t length;  // of the text; 0 while the draw value has not come up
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

template <class Member>
int draw_pass(Member& member) {
  using Value = decltype(member.draw(0));
  constexpr bool has_summary = requires(float summe, Value magic) {
    member.tally(summe, magic);
  };
  // A variable that no read has set holds 0.
  std::int32_t ende = 0;
  char antwort = 0;
  // A long series draws the same draw values again and again: each one's value
  // and text are made at its first draw in the pass and looked up after that.
  static std::array<Drawn<Value>, rand_max + 1> drawn;
  for (;;) {
    float summe = 0;
    seed_from_clock();
    if constexpr (requires { Member::intro; }) cout << Member::intro;
    if constexpr (requires { member.ask_before_count(); }) member.ask_before_count();
    cout << "\n\nGeben Sie die Anzahl der gewuenschten Zufallszahlen ein: ";
    cin >> ende;
    if constexpr (requires { member.ask_after_count(); }) member.ask_after_count();

    for (Drawn<Value>& d : drawn)
      d.length = 0;
    // The counter is wider than the count, so that a count of 2147483647 ends too.
    for (std::int64_t versuch = 1; versuch <= ende; ++versuch) {
      const int r = rand();
      Drawn<Value>& d = drawn[static_cast<std::size_t>(r)];
      if (d.length == 0) make_drawn(member.draw(r), d);
      if constexpr (has_summary) member.tally(summe, d.magic);
      cout.write(d.text, d.length);
    }
    if constexpr (has_summary) {
      if constexpr (requires { member.label(); }) member.label();
      // The count goes in exactly; the quotient is rounded to float once.
      cout << static_cast<float>(summe / static_cast<double>(ende));
    }

    cout << (Member::question == Question::one_line_feed
                 ? "\nWollen Sie einen weiteren Versuch durchfuehren?\t(J)a oder (N)ein?"
                 : "\n\nWollen Sie einen weiteren Versuch durchfuehren?\t(J)a oder (N)ein?");
    cin >> antwort;
    antwort = to_upper(antwort);
    // Once the input has failed, no answer can be read: the run ends here
    // instead of repeating its passes without end.
    if (!cin.good() || antwort != 'J') break;
  }
  closing_pause();
  return 0;
}

}  // namespace console
