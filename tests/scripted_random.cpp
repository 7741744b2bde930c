// The test twin of the random source and clock, linked into the scripted
// programs only. Draws and seconds come from the environment:
//   SCRIPT_DRAWS  draw values, single ("5461") or as ranges ("0:32767"),
//                 separated by commas; after the last they start over.
//   SCRIPT_CLOCK  the seconds that time() returns, one a call; the last repeats.
// Every srand rewinds the draws, and a draw is (scripted value + seed) mod 32768,
// 0 to 32767 like every draw of the random source, a negative value included:
// two seedings in the same second draw the same values, seedings in different
// seconds draw different ones, and a clock of 0 draws the script as it stands.
#include <cstdlib>
#include <string>
#include <vector>

#include "console/random.hpp"

namespace console {

namespace {

std::vector<long long> parse(const char* name, const char* fallback) {
  const char* text = std::getenv(name);
  std::string list = text != nullptr && *text != '\0' ? text : fallback;
  std::vector<long long> values;
  std::size_t at = 0;
  while (at <= list.size()) {
    const std::size_t comma = std::min(list.find(',', at), list.size());
    const std::string item = list.substr(at, comma - at);
    const std::size_t colon = item.find(':', 1);
    const long long first = std::stoll(item.substr(0, colon));
    const long long last = colon == std::string::npos ? first : std::stoll(item.substr(colon + 1));
    for (long long v = first; v <= last; ++v)
      values.push_back(v);
    at = comma + 1;
  }
  return values;
}

struct Script {
  std::vector<long long> draws = parse("SCRIPT_DRAWS", "0");
  std::vector<long long> clock = parse("SCRIPT_CLOCK", "0");
  std::size_t next_draw = 0;
  std::size_t next_second = 0;
  unsigned seed = 0;
};

Script& script() {
  static Script s;
  return s;
}

}  // namespace

void srand(unsigned seed) {
  script().seed = seed;
  script().next_draw = 0;
}

int rand() {
  Script& s = script();
  const long long value = s.draws[s.next_draw];
  s.next_draw = (s.next_draw + 1) % s.draws.size();
  const long long draw = (value + s.seed) % (rand_max + 1);
  return static_cast<int>(draw < 0 ? draw + rand_max + 1 : draw);
}

std::time_t time(std::time_t* t) {
  Script& s = script();
  const std::time_t now = static_cast<std::time_t>(s.clock[s.next_second]);
  if (s.next_second + 1 < s.clock.size()) ++s.next_second;
  if (t != nullptr) *t = now;
  return now;
}

}  // namespace console
