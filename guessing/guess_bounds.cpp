// Guess the number 0 to 100, r % 101, inside the interval of the last
// too-small and too-big guesses; rated by the number of guesses.
#include <cstdint>

#include "guessing/game.hpp"

namespace {

using console::cin;
using console::cout;

struct BoundsGame {
  // Wide enough that no number of guesses overflows it.
  std::int64_t versuch = 1;
  std::int32_t max = 100;
  std::int32_t min = 0;

  void reset() {
    versuch = 1;
    max = 100;
    min = 0;
  }

  float draw(int r) const { return static_cast<float>(r % 101); }

  void guess(double magic, std::int32_t& ratezahl) {
    while (ratezahl != magic) {
      if (magic > ratezahl) {
        min = ratezahl;
        cout << "\nIhre Zahl ist zu klein - bitte raten Sie im Intervall zwischen " << min
             << " und " << max << " weiter.\t";
        for (;;) {
          cin >> ratezahl;
          ++versuch;
          // Failed input would be rejected without end: the game ends here.
          if (!cin.good()) return;
          if (ratezahl > min) break;
          cout << "\nSo nicht - Sie sind ausserhalb des Intervalls. Geben Sie mindestens "
               << min + 1 << " ein!\t";
        }
      } else {
        max = ratezahl;
        cout << "\nIhre Zahl ist zu gross - bitte raten Sie im Intervall zwischen " << min
             << " und " << max << " weiter.\t";
        for (;;) {
          cin >> ratezahl;
          ++versuch;
          if (!cin.good()) return;
          if (ratezahl < max) break;
          cout << "\nSo nicht - Sie sind ausserhalb des Intervalls. Geben Sie hoechstens "
               << max - 1 << " ein!\t";
        }
      }
    }

    if (versuch == 1) {
      cout << "Gluecksschwein!\n\n";
    } else if (versuch <= 10) {
      cout << "Super - Sie haben es ja doch schon nach " << static_cast<std::int32_t>(versuch)
           << " Versuchen geschafft!!\n\n";
    } else {
      cout << "Looser - Sie werden es niemals schaffen!\n\n";
    }
  }
};

}  // namespace

int main() {
  BoundsGame game;
  return guessing::game_dialogue(game);
}
