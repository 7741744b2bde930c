// The draws are the top 15 bits of a Mersenne Twister seeded with the seed,
// so a series can be drawn again from the second it started in.
#include "console/random.hpp"

#include <random>

namespace console {

namespace {
std::mt19937 engine;
}  // namespace

void srand(unsigned seed) {
  engine.seed(seed);
}

int rand() {
  return static_cast<int>(engine() >> 17);
}

std::time_t time(std::time_t* t) {
  return std::time(t);
}

}  // namespace console
