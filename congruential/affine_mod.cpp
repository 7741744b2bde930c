// A linear congruential sequence x = (a * x + c) % m in 32-bit ints, for a
// count, multiplier, increment, modulus and seed that the user enters.
#include <cstdint>

#include "console/console.hpp"

namespace {

// a * x + c with the wrap-around of 32-bit two's complement: the low 32 bits.
std::int32_t wrapped(std::int32_t a, std::int32_t x, std::int32_t c) {
  const std::uint32_t low =
      static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(c);
  return static_cast<std::int32_t>(low);
}

}  // namespace

int main() {
  using console::cin;
  using console::cout;

  // A value that no read has set is 0.
  std::int32_t ende = 0;
  std::int32_t teiler_m = 0;
  std::int32_t mult_a = 0;
  std::int32_t summand_c = 0;
  std::int32_t zufallszahl;
  std::int32_t startwert_x = 0;

  cout << "Geben Sie die Anzahl der gewuenschten Zufallszahlen ein: ";
  cin >> ende;
  cout << "\n\nGeben Sie einen ganzzahligen Wert fuer a ein: ";
  cin >> mult_a;
  cout << "\n\nGeben Sie einen ganzzahligen Wert fuer c ein: ";
  cin >> summand_c;
  cout << "\n\nLegen Sie bitte jetzt einen ganzzahligen Teiler fest: ";
  cin >> teiler_m;
  cout << "\n\nGeben Sie einen ganzzahligen Startwert ein: ";
  cin >> startwert_x;

  // The counter is wider than the count, so that a count of 2147483647 ends too.
  // A modulus of 0 leaves no remainder to write: the series stops.
  for (std::int64_t versuch = 1; versuch <= ende && teiler_m != 0; ++versuch) {
    const std::int32_t dividend = wrapped(mult_a, startwert_x, summand_c);
    // Every remainder by -1 is 0, that of the most negative int as well.
    zufallszahl = teiler_m == -1 ? 0 : dividend % teiler_m;
    cout << zufallszahl << "\t";
    startwert_x = zufallszahl;
  }

  console::closing_pause();
  return 0;
}
