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

#include <cmath>
#include <cstdint>

#include "console/console.hpp"
#include "console/random.hpp"
#include "console/series.hpp"

namespace console {

enum class Question { one_line_feed, two_line_feeds };

// The figure summe / ende: the count goes in exactly, and the quotient is
// rounded to float once. A count of 0 gives 0/0, the not-a-number with the
// sign bit set, on every CPU: the sign of the one a division makes is the
// CPU's own.
inline float summary_figure(float summe, std::int32_t ende) {
  const float figure = static_cast<float>(summe / static_cast<double>(ende));
  return std::isnan(figure) ? std::copysign(figure, -1.0f) : figure;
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
  for (;;) {
    float summe = 0;
    seed_from_clock();
    if constexpr (requires { Member::intro; }) cout << Member::intro;
    if constexpr (requires { member.ask_before_count(); }) member.ask_before_count();
    cout << "\n\nGeben Sie die Anzahl der gewuenschten Zufallszahlen ein: ";
    cin >> ende;
    if constexpr (requires { member.ask_after_count(); }) member.ask_after_count();

    draw_series(
        ende, [&](int r) { return member.draw(r); },
        [&](Value magic) {
          if constexpr (has_summary) member.tally(summe, magic);
        });
    if constexpr (has_summary) {
      if constexpr (requires { member.label(); }) member.label();
      cout << summary_figure(summe, ende);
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
