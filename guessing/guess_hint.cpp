// Guess the number 0 to 100, ceil(r / 32768 * 100), with hints too big or too
// small; lost when the guess is still wrong at the eleventh try.
#include <cmath>
#include <cstdint>

#include "guessing/game.hpp"

namespace {

using console::cin;
using console::cout;

struct HintGame {
  float draw(int r) const {
    float magic = static_cast<float>(r);
    // The quotient stays in double; the product is rounded to float.
    magic = static_cast<float>(static_cast<double>(magic) / 32768.0 * 100.0);
    magic = static_cast<float>(std::ceil(static_cast<double>(magic)));
    return magic;
  }

  void guess(double magic, std::int32_t& ratezahl) const {
    if (ratezahl == magic) {
      cout << "Super - was fuer ein Glueckstreffer!!!\n";
      return;
    }
    cout << "\nBitte raten Sie weiter, aber gehen Sie geschickt vor!\t";
    cin >> ratezahl;

    // Each test sees the guess that the test before it may have read.
    for (std::int32_t versuch = 2; versuch <= 11; ++versuch) {
      if (ratezahl == magic && versuch <= 10) {
        cout << "Super - Sie haben es ja doch schon nach " << versuch
             << " Versuchen geschafft!!\n\n";
        return;
      }
      if (magic < ratezahl && versuch <= 10) {
        cout << "\nIhre Zahl ist zu gross.\n"
                "Bitte raten Sie weiter, aber gehen Sie geschickt vor!\t";
        cin >> ratezahl;
      }
      if (magic > ratezahl && versuch <= 10) {
        cout << "\nIhre Zahl ist zu klein.\n"
                "Bitte raten Sie weiter, aber gehen Sie geschickt vor!\t";
        cin >> ratezahl;
      }
      if (ratezahl != magic && versuch == 11) {
        cout << "Looser - Sie werden es niemals schaffen!\n\n";
        return;
      }
    }
    // A right guess read in the tenth step ends the game without an end text.
  }
};

}  // namespace

int main() {
  HintGame game;
  return guessing::game_dialogue(game);
}
