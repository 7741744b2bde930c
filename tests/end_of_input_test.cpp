// Input that ends anywhere never makes a program hang or repeat without end.
#include <gtest/gtest.h>

#include "tests/program.hpp"

namespace {

using testing_support::expect_ends_at_every_byte;
using testing_support::scripted;

TEST(EndOfInput, DieSeriesEndAtEveryByte) {
  // Two passes, the second begun by the answer j, then the closing pause.
  for (const char* program : {"dice_scaled", "dice_modulo"}) {
    expect_ends_at_every_byte(scripted(program), "3\nj\n12\nn\n\n");
  }
}

TEST(EndOfInput, AnswerJaEndsAfterOneRepeatedPass) {
  // The a fails the next count read: that pass draws the previous count again
  // and the run ends, instead of repeating.
  for (const char* program : {"dice_scaled", "dice_modulo"}) {
    expect_ends_at_every_byte(scripted(program), "2\nja\n");
  }
}

}  // namespace
