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
  return std::to_chars(out, out + number_text_size, value).ptr;
}

char* float_text(float value, char* out) {
  // The sign bit always shows, for zero, not-a-number and infinity as well.
  if (std::signbit(value)) *out++ = '-';
  if (std::isnan(value)) return copy("NaN", out);
  if (std::isinf(value)) return copy("Infinity", out);
  // to_chars rounds correctly, as printf's "%g" with precision 6 does.
  const double magnitude = std::fabs(static_cast<double>(value));
  return std::to_chars(out, out + number_text_size, magnitude, std::chars_format::general, 6).ptr;
}

}  // namespace console
