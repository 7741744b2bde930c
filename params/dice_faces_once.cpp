// One series of throws of a die with any number of faces:
// ceil(r / 32767.0 * augenzahl), 0 to augenzahl (0 only for draw 0).
#include <cmath>
#include <cstdint>
#include <ctime>

#include "console/console.hpp"
#include "console/random.hpp"
#include "console/series.hpp"

int main() {
  // A value that no read has set is 0.
  std::int32_t ende = 0;
  std::int32_t augenzahl = 0;
  std::time_t t;

  console::time(&t);
  console::srand(static_cast<unsigned>(t));

  console::cout << "Geben Sie die Anzahl der gewuenschten Zufallszahlen ein: ";
  console::cin >> ende;
  console::cout << "\n\nGeben Sie die Augenzahl des Wuerfels ein: ";
  console::cin >> augenzahl;

  console::draw_series(ende, [&](int r) {
    float magic = static_cast<float>(r);
    // The quotient stays in double; the product is rounded to float.
    magic = static_cast<float>(static_cast<double>(magic) / 32767.0 * augenzahl);
    magic = static_cast<float>(std::ceil(static_cast<double>(magic)));
    return magic;
  });

  console::closing_pause();
  return 0;
}
