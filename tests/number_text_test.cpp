#include "console/number_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

std::string text_of(float value) {
  char buffer[console::number_text_size];
  return std::string(buffer, console::float_text(value, buffer));
}

std::string text_of(std::int32_t value) {
  char buffer[console::number_text_size];
  return std::string(buffer, console::int_text(value, buffer));
}

struct FloatCase {
  float value;
  const char* text;
};

TEST(FloatWrite, GeneralNotationWithSixDigits) {
  volatile float volatile_zero = 0.0f;  // divided at run time, as the programs do
  const float zero = volatile_zero;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const FloatCase cases[] = {
      {0.5f, "0.5"},
      {3.0f, "3"},
      {1.0f / 3.0f, "0.333333"},
      {1.0f / 6.0f, "0.166667"},
      {0.1f, "0.1"},
      {1.0f / 32767.0f, "3.05185e-05"},
      {0.0001f, "0.0001"},
      {0.00001f, "1e-05"},
      {100000.0f, "100000"},
      {999999.0f, "999999"},
      {999999.5f, "1e+06"},
      {1000000.0f, "1e+06"},
      {1234567.0f, "1.23457e+06"},
      {123456.5f, "123456"},       // halfway: to even
      {0.01953125f, "0.0195312"},  // halfway: to even
      {16777216.0f, "1.67772e+07"},
      {FLT_MAX, "3.40282e+38"},
      {std::numeric_limits<float>::denorm_min(), "1.4013e-45"},
      {-0.5f, "-0.5"},
      {-zero, "-0"},
      {zero, "0"},
      // The sign bit shows; which one a division by zero sets is the CPU's.
      {std::copysign(nan, -1.0f), "-NaN"},
      {std::copysign(nan, 1.0f), "NaN"},
      {1.0f / zero, "Infinity"},
      {-1.0f / zero, "-Infinity"},
      {-2147483648.0f, "-2.14748e+09"},
      // Where whole numbers below 10^6 are written as their digits, and where not.
      {-1.0f, "-1"},
      {-999999.0f, "-999999"},
      {-1000000.0f, "-1e+06"},
      {999999.9375f, "1e+06"},
      {999998.5f, "999998"},  // halfway: to even
      {-6.5f, "-6.5"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(text_of(c.value), c.text) << "bits " << std::bit_cast<std::uint32_t>(c.value);
  }
}

TEST(IntWrite, DecimalWithMinusSign) {
  EXPECT_EQ(text_of(std::int32_t{0}), "0");
  EXPECT_EQ(text_of(std::int32_t{-1}), "-1");
  EXPECT_EQ(text_of(std::int32_t{2147483647}), "2147483647");
  EXPECT_EQ(text_of(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

}  // namespace
