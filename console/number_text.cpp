#include "console/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

namespace console {

namespace {

char* copy(const char* text, char* out) {
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return out + length;
}

}  // namespace

char* int_text(std::int32_t value, char* out) {
  char* const end = out + number_text_size;
  // The '-' is always put down and kept only for a negative value: a series
  // of mixed signs takes no branch on the sign.
  *out = '-';
  out += value < 0;
  const auto magnitude = static_cast<std::uint32_t>(value);
  return std::to_chars(out, end, value < 0 ? 0u - magnitude : magnitude).ptr;
}

char* float_text(float value, char* out) {
  char* const end = out + number_text_size;
  // The sign bit always shows, for zero, not-a-number and infinity as well.
  if (std::signbit(value)) *out++ = '-';
  const double magnitude = std::fabs(static_cast<double>(value));
  // Most values are small whole numbers. Below 10^6 such a number has at most
  // six digits, so its text is just its digits. (Not-a-number fails the test.)
  if (magnitude < 1e6) {
    const auto whole = static_cast<std::uint32_t>(magnitude);
    if (whole == magnitude) return std::to_chars(out, end, whole).ptr;
  }
  if (std::isnan(value)) return copy("NaN", out);
  if (std::isinf(value)) return copy("Infinity", out);
  // to_chars rounds correctly, as printf's "%g" with precision 6 does.
  return std::to_chars(out, end, magnitude, std::chars_format::general, 6).ptr;
}

}  // namespace console
