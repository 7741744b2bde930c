// The congruential sequence x = (a * x + c) % m in wrapping 32-bit ints.
#include <gtest/gtest.h>

#include <string>

#include "tests/program.hpp"
#include "tests/program_table.hpp"

namespace {

using testing_support::Child;
using testing_support::Rest;
using testing_support::run;
using testing_support::same_output;
using testing_support::scripted;
using testing_support::shipped;

const std::string prompts = std::string(testing_support::first_count_prompt) +
                            "\n\nGeben Sie einen ganzzahligen Wert fuer a ein: "
                            "\n\nGeben Sie einen ganzzahligen Wert fuer c ein: "
                            "\n\nLegen Sie bitte jetzt einen ganzzahligen Teiler fest: "
                            "\n\nGeben Sie einen ganzzahligen Startwert ein: ";

struct Sequence {
  const char* typed;   // count, a, c, m, seed
  const char* values;  // each followed by a tab
};

TEST(AffineMod, WritesTheSequenceBehindThePrompts) {
  const Sequence cases[] = {
      // 65536 * 32768 wraps to the most negative int; remainders take the dividend's sign.
      {"4 65536 0 1000 32768", "-648\t-328\t-808\t-88\t"},
      {"6 2 -9 5 1", "-2\t-3\t0\t-4\t-2\t-3\t"},
      {"6 2 -9 -5 1", "-2\t-3\t0\t-4\t-2\t-3\t"},
      {"6 3 4 7 2", "3\t6\t1\t0\t4\t2\t"},
      {"6 3 4 -7 2", "3\t6\t1\t0\t4\t2\t"},
      {"10 1 1 10 0", "1\t2\t3\t4\t5\t6\t7\t8\t9\t0\t"},
      {"3\r\n1\r\n1\r\n10\r\n0\r\n", "1\t2\t3\t"},  // typed with CR LF line ends
      {"3 1 1 10 2147483647", "-8\t-7\t-6\t"},      // the sum wraps
      {"4 0 5 3 9", "2\t2\t2\t2\t"},
      {"3 7 5 1 4", "0\t0\t0\t"},
      {"3 7 5 -1 4", "0\t0\t0\t"},
      // By -1 the most negative int leaves 0 too, and the series goes on.
      {"3 1 0 -1 -2147483648", "0\t0\t0\t"},
      {"2 1 -2147483648 -1 0", "0\t0\t"},
      {"2 1 0 2147483647 -2147483648", "-1\t-1\t"},
      // A modulus of 0 leaves no remainder: no value, then the closing pause.
      {"5 3 4 0 2", ""},
      {"2147483647 3 4 0 2", ""},
      {"1 3 4 7 2", "3\t"},
      {"0 3 4 7 2", ""},
      {"-4 3 4 7 2", ""},
      // A value that no read has set is 0: no count, no values.
      {"x", ""},
      {"3 2 1", ""},               // the modulus never read: 0
      {"3 1 0 5 x", "0\t0\t0\t"},  // the seed never read: 0
  };
  for (const Sequence& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto result = run(scripted("affine_mod"), std::string(c.typed) + "\n\n\n");
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(same_output(result.output, prompts + c.values));
  }
}

TEST(AffineMod, ClosingPauseWaitsForTwoMoreLinesBehindTheSeed) {
  Child child(shipped("affine_mod"));
  child.send("4\n65536\n0\n1000\n32768\n");
  EXPECT_EQ(child.rest(), Rest::reading);
  EXPECT_TRUE(same_output(child.output(), prompts + "-648\t-328\t-808\t-88\t"));
  testing_support::expect_ends_after_lines(child, 2);
}

TEST(AffineMod, EndsAtEveryByteOfItsInput) {
  testing_support::expect_ends_at_every_byte(scripted("affine_mod"),
                                             "3\n65536\n-9\n-5\n32768\n\n\n");
}

}  // namespace
