/*
 * Replaces the console's srand, rand and time with a repeatable source for fuzz runs: srand sets
 * the walk place, rand gives the edge values first and then steps by 10007, and time counts up
 * from 0; restart_draws clears this shared state between runs.
 */
#include "fuzz/draws.hpp"

#include <array>

#include "console/random.hpp"

namespace {

constexpr std::array<int, 6> edges = {0, 32767, 1, 32766, 16383, 16384};

std::size_t place = 0;
std::size_t seeding_count = 0;
std::size_t draw_count = 0;
std::time_t now = 0;

}  // namespace

namespace fuzzing {

void restart_draws() {
  place = 0;
  seeding_count = 0;
  draw_count = 0;
  now = 0;
}
std::size_t seedings() {
  return seeding_count;
}
std::size_t draws() {
  return draw_count;
}

}  // namespace fuzzing

namespace console {

void srand(unsigned seed) {
  ++seeding_count;
  place = seed;
}

int rand() {
  // The count rises before the test, so the call after the 4096th throws.
  if (++draw_count > fuzzing::draw_budget) throw fuzzing::DrawBudget{};
  // Places 0 to 5 give the edges; place 6 gives 6 * 10007 % 32768 = 27274.
  const std::size_t at = place++;
  // 10007 is odd: the walk passes all 32768 values.
  return at < edges.size() ? edges[at] : static_cast<int>(at * 10007 % (rand_max + 1));
}

std::time_t time(std::time_t* t) {
  if (t != nullptr) *t = now;
  return now++;
}

}  // namespace console
