// The texts of numbers: ints in decimal, floats in general notation with six
// significant digits, as the programs write them.
#pragma once

#include <cstdint>

namespace console {

// Longest texts: "-2147483648" and "-1.17549e-38"; both fit.
inline constexpr int number_text_size = 16;

// Write the text into `out` and return the end of what was written.
char* int_text(std::int32_t value, char* out);
char* float_text(float value, char* out);

}  // namespace console
