// The dialogue that both guessing games run: seed, draw the number and write
// it, ask for the first guess, the game's own guessing, then the repeat
// question, until the answer is not 'j' or 'J'. A game gives only its slots:
//
//   reset()                 its own resets at the head of every game (optional)
//   draw(r)                 the draw rule: the number to guess for the draw value r
//   guess(magic, ratezahl)  the guessing logic from the first guess on, with its
//                           end text. The number comes as a double, so that every
//                           comparison with the int guess is exact.
#pragma once

#include <cstdint>

#include "console/console.hpp"
#include "console/random.hpp"

namespace guessing {

template <class Game>
int game_dialogue(Game& game) {
  using console::cin;
  using console::cout;
  // A variable that no read has set holds 0.
  char buchstabe = 0;
  std::int32_t ratezahl = 0;
  for (;;) {
    if constexpr (requires { game.reset(); }) game.reset();
    console::seed_from_clock();
    const float magic = game.draw(console::rand());
    cout << magic << "\t";
    cout << "\n\nRaten Sie nun eine Zufallsziffer aus dem Intervall von 0 bis 100.\t";
    cin >> ratezahl;
    game.guess(static_cast<double>(magic), ratezahl);

    cout << "Wenn Sie es noch einmal probieren moechten, dann druecken Sie die J-Taste. "
            "\nAnsonsten beenden Sie das Programm mit einer beliebigen Taste.";
    cin >> buchstabe;
    // Once the input has failed, no answer can be read: the run ends here
    // instead of repeating its games without end.
    if (!cin.good() || (buchstabe != 'j' && buchstabe != 'J')) break;
  }
  cout << "\nUnd Tschueueuesssss!";
  return 0;
}

}  // namespace guessing
