#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "console/draw_pass.hpp"

namespace {

using console::summary_figure;

TEST(SummaryFigure, QuotientRoundedToFloatOnce) {
  EXPECT_EQ(summary_figure(1.0f, 3), 1.0f / 3.0f);
  EXPECT_EQ(summary_figure(3.0f, 3), 1.0f);
  // Past 2^24 the count is no float, and goes in exactly all the same.
  EXPECT_EQ(summary_figure(16777216.0f, 16777217), static_cast<float>(16777216.0 / 16777217.0));
  EXPECT_EQ(summary_figure(1.0f, 2147483647), static_cast<float>(1.0 / 2147483647.0));
}

TEST(SummaryFigure, CountOfZeroOrLess) {
  // 0/0 is the not-a-number with the sign bit set, whatever the CPU.
  volatile std::int32_t zero = 0;
  const float none = summary_figure(0.0f, zero);
  EXPECT_TRUE(std::isnan(none));
  EXPECT_TRUE(std::signbit(none));
  // 0 divided by a negative count is negative zero.
  const float negative = summary_figure(0.0f, -5);
  EXPECT_EQ(negative, 0.0f);
  EXPECT_TRUE(std::signbit(negative));
}

}  // namespace
