// Fuzz target: the reads of `cin` and `getchar` on any standard input.
//
// The input is a line of operations, then the bytes of standard input:
//   i  int read    c  char read    f  float read    g  getchar
// (any other byte of the line stands for one of them too). Each operation is
// checked against the reading rules, worked out here from the bytes alone:
// which bytes it uses up, which it holds afterwards, what it stores and the
// state it leaves. A read in a state other than good must change nothing.
#include <sys/types.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "tests/memory_file.hpp"

namespace {

using State = console::Input::State;

bool is_white(int c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// What a read can see: its held bytes, then the rest of standard input.
class Seen {
 public:
  Seen(std::string_view held, std::string_view rest) : held_(held), rest_(rest) {}
  std::size_t size() const { return held_.size() + rest_.size(); }
  // The byte at i, or -1 past the end.
  int at(std::size_t i) const {
    if (i < held_.size()) return static_cast<unsigned char>(held_[i]);
    if (i < size()) return static_cast<unsigned char>(rest_[i - held_.size()]);
    return -1;
  }
  std::string text(std::size_t from, std::size_t to) const {
    std::string bytes;
    for (std::size_t i = from; i < to; ++i)
      bytes += static_cast<char>(at(i));
    return bytes;
  }
  std::size_t skip_white(std::size_t i) const {
    while (is_white(at(i)))
      ++i;
    return i;
  }

 private:
  std::string_view held_;
  std::string_view rest_;
};

// A read by the rules.
struct Expected {
  bool stores = false;
  std::size_t used = 0;  // bytes used up from the front of what it sees
  std::size_t seen = 0;  // bytes it has to look at
  bool at_end = false;   // float read: the input ends right behind the number
  std::int32_t int_value = 0;
  char char_value = 0;
  float float_value = 0;
};

// The decimal digits from `from` to `to`, modulo 2^32. 10^32 is a multiple of
// 2^32, so only the last 32 digits count: as 16 high and 16 low digits.
std::uint32_t low_32_bits(const Seen& s, std::size_t from, std::size_t to) {
  from = std::max(from, to >= 32 ? to - 32 : 0);
  const std::size_t middle = std::max(from, to >= 16 ? to - 16 : 0);
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  for (std::size_t i = from; i < middle; ++i)
    high = high * 10 + static_cast<std::uint64_t>(s.at(i) - '0');
  for (std::size_t i = middle; i < to; ++i)
    low = low * 10 + static_cast<std::uint64_t>(s.at(i) - '0');
  constexpr std::uint64_t ten_to_16 = 10'000'000'000'000'000;
  return static_cast<std::uint32_t>((high & 0xffffffff) * (ten_to_16 & 0xffffffff) + low);
}

Expected int_read(const Seen& s) {
  Expected e;
  std::size_t i = s.skip_white(0);
  const bool negative = s.at(i) == '-';
  if (s.at(i) == '+' || s.at(i) == '-') i = s.skip_white(i + 1);
  std::size_t end = i;
  while (is_digit(s.at(end)))
    ++end;
  e.stores = end > i;
  e.used = end;
  e.seen = std::min(end + 1, s.size());
  const std::uint32_t value = low_32_bits(s, i, end);
  e.int_value = static_cast<std::int32_t>(negative ? 0u - value : value);
  return e;
}

Expected char_read(const Seen& s) {
  Expected e;
  const std::size_t i = s.skip_white(0);
  e.stores = i < s.size();
  e.used = e.seen = std::min(i + 1, s.size());
  e.char_value = static_cast<char>(s.at(i));
  return e;
}

// The nearest float, ties to even; from halfway between the largest float and
// 2^128 on, an infinity.
float nearest_float(double d) {
  if (std::fabs(d) <= FLT_MAX) return static_cast<float>(d);
  const double halfway = static_cast<double>(FLT_MAX) + 0x1p103;
  return static_cast<float>(std::copysign(std::fabs(d) < halfway ? FLT_MAX : INFINITY, d));
}

constexpr std::size_t float_text_limit = 349;

Expected float_read(const Seen& s) {
  Expected e;
  const std::size_t start = s.skip_white(0);
  // The number is at most 349 bytes long: the read looks at no byte behind that.
  const std::size_t limit = std::min(s.size(), start + float_text_limit);
  auto at = [&](std::size_t i) { return i < limit ? s.at(i) : -1; };

  std::size_t i = start;
  if (at(i) == '+' || at(i) == '-') ++i;
  bool digits = false;
  bool point = false;
  for (; is_digit(at(i)) || (at(i) == '.' && !point); ++i) {
    digits = digits || at(i) != '.';
    point = point || at(i) == '.';
  }
  std::size_t number_end = i;
  if (digits && (at(i) == 'e' || at(i) == 'E')) {
    ++i;
    if (at(i) == '+' || at(i) == '-') ++i;
    if (is_digit(at(i))) {
      while (is_digit(at(i)))
        ++i;
      number_end = i;
    }
  }
  // i: the byte that stops the number, or the limit.
  e.stores = digits;
  e.used = digits ? number_end : start;
  e.seen = i < limit ? i + 1 : i;
  e.at_end = digits && number_end == s.size() && number_end - start < float_text_limit;
  if (digits) {
    const std::string text = s.text(start, number_end);
    e.float_value = nearest_float(std::strtod(text.c_str(), nullptr));
  }
  return e;
}

// The variables that the reads store into, one of each type.
struct Variables {
  std::int32_t i = 77777;  // values that no read gives without reading them
  char c = '\x7f';
  float f = -0.25f;
  bool operator==(const Variables& other) const {
    return i == other.i && c == other.c &&
           std::bit_cast<std::uint32_t>(f) == std::bit_cast<std::uint32_t>(other.f);
  }
};

[[noreturn]] void broken(std::size_t step, char operation, const char* what) {
  std::fprintf(stderr, "operation %zu (%c): %s\n", step, operation, what);
  std::abort();
}

testing_support::MemoryFile input_file;
testing_support::MemoryFile output_file;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t line_end = std::min(bytes.find('\n'), bytes.size());
  const std::string_view operations = bytes.substr(0, line_end);
  const std::string_view input = bytes.substr(std::min(line_end + 1, size));
  input_file.fill(input);
  output_file.clear();
  console::restart(input_file.fd(), output_file.fd(), SIZE_MAX);

  Variables variables;
  for (std::size_t step = 0; step < operations.size(); ++step) {
    const std::string_view letters = "icfg";
    const char byte = operations[step];
    const char operation = letters.find(byte) != std::string_view::npos
                               ? byte
                               : letters[static_cast<unsigned char>(byte) % letters.size()];
    auto check = [&](bool holds, const char* what) {
      if (!holds) broken(step, operation, what);
    };

    const State state = console::cin.state();
    const std::string held = console::cin.held();
    const std::size_t taken = input_file.offset();
    const Seen seen(held, input.substr(taken));

    if (operation == 'g') {
      const int c = console::getchar();
      const int next = taken < input.size() ? static_cast<unsigned char>(input[taken]) : -1;
      check(c == next, "getchar returns the next byte of standard input, never a held one");
      check(input_file.offset() == taken + (c == -1 ? 0 : 1), "getchar takes one byte");
      check(console::cin.held() == held && console::cin.state() == state,
            "getchar leaves cin alone");
      continue;
    }

    const Variables before = variables;
    Variables expected = variables;
    Expected e;
    if (operation == 'i') {
      e = int_read(seen);
      if (e.stores) expected.i = e.int_value;
      console::cin >> variables.i;
    } else if (operation == 'c') {
      e = char_read(seen);
      if (e.stores) expected.c = e.char_value;
      console::cin >> variables.c;
    } else {
      e = float_read(seen);
      if (e.stores) expected.f = e.float_value;
      console::cin >> variables.f;
    }
    const State after = console::cin.state();
    const std::string& held_after = console::cin.held();
    const std::size_t taken_after = input_file.offset();

    if (state != State::good) {
      check(after == state, "a state other than good stays as it is");
      check(held_after == held && taken_after == taken, "a read that is not good takes nothing");
      check(variables == before, "a read that is not good changes no variable");
      continue;
    }

    check(taken_after >= taken, "standard input goes forward");
    const std::size_t looked = held.size() + (taken_after - taken);
    check(looked == std::max(held.size(), e.seen),
          "a read takes a byte from standard input only when it needs one");
    check(looked - held_after.size() == e.used, "a read uses up the bytes of its rules");
    check(held_after == seen.text(e.used, looked), "the held bytes follow the used ones in order");
    // A read that finds no value leaves its variable; one that does stores
    // the value of its rules: an int the digits modulo 2^32, a float strtod
    // of its text rounded to float.
    check(variables == expected,
          "a read stores the value of its rules, and only into its variable");
    if (!e.stores) {
      check(after == State::failed, "a read that finds no value fails");
    } else if (operation == 'f') {
      check(after == (e.at_end ? State::at_end : State::good),
            "a float read is at end exactly when the input ends behind its number");
    } else {
      check(after == State::good, "an int or char read that stores stays good");
    }
  }
  return 0;
}
