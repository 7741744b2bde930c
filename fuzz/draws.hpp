// The random source and clock of the dialogue fuzz targets, the same in every
// run so that a finding repeats: time() counts its calls from 0, and srand(s)
// starts the draws at place s of a fixed walk that begins with the edge values
// and then passes every draw value from 0 to 32767.
#pragma once

#include <cstddef>

namespace fuzzing {

// A run ends early when it asks for more draws than this: rand() throws.
inline constexpr std::size_t draw_budget = 4096;
struct DrawBudget {};

// A fresh run: the clock back at 0, no draws and no seedings yet.
void restart_draws();
std::size_t seedings();
std::size_t draws();

}  // namespace fuzzing
