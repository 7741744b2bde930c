// The random source and the clock: draw values 0 to 32767, each equally
// likely, seeded with the calendar time in whole seconds.
#pragma once

#include <ctime>

namespace console {

inline constexpr int rand_max = 32767;

void srand(unsigned seed);
int rand();  // 0 to rand_max
std::time_t time(std::time_t* t);

// The seeding at the head of a pass or a game: the current second as seed.
inline void seed_from_clock() {
  srand(static_cast<unsigned>(time(nullptr)));
}

}  // namespace console
