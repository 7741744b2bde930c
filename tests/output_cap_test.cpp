// A program that writes without end fails its test at once and costs the
// machine no more than the cap, wherever the test keeps its output; and a
// failed comparison of two outputs shows only where they part.
#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

#include "tests/memory_file.hpp"
#include "tests/program.hpp"

namespace {

using testing_support::Child;
using testing_support::Ending;
using testing_support::MemoryFile;
using testing_support::output_cap;
using testing_support::Rest;
using testing_support::Result;
using testing_support::same_output;

// Writes "y\n" without end.
const std::string endless = "/usr/bin/yes";

TEST(OutputCap, IntoAFileTheProgramEndsAtTheCap) {
  MemoryFile output;
  const pid_t pid = testing_support::start(endless, -1, output.fd());
  Ending e;
  EXPECT_NONFATAL_FAILURE(e = testing_support::wait_for(pid), "wrote more than the cap");
  EXPECT_FALSE(e.exited);
  EXPECT_EQ(e.signal, SIGXFSZ);
  EXPECT_FALSE(e.timed_out);
  EXPECT_EQ(output.contents().size(), output_cap);
}

// A Child keeps what the program writes while the test sends, waits for a
// rest or for the end: each way stops it at the cap.
TEST(OutputCap, IntoAChildTheProgramIsStoppedAtTheCap) {
  for (const bool waits_for_a_rest : {true, false}) {
    SCOPED_TRACE(waits_for_a_rest ? "rest" : "finish");
    Child child(endless);
    const Result* result = nullptr;
    if (waits_for_a_rest) {
      Rest rest = Rest::busy;
      EXPECT_NONFATAL_FAILURE(rest = child.rest(), "wrote more than the cap");
      EXPECT_EQ(rest, Rest::ended);
      result = &child.finish();
    } else {
      EXPECT_NONFATAL_FAILURE(result = &child.finish(), "wrote more than the cap");
    }
    EXPECT_TRUE(result->output_capped);
    EXPECT_FALSE(result->timed_out);
    EXPECT_EQ(result->signal, SIGKILL);
    EXPECT_GT(result->output.size(), output_cap);
    EXPECT_LE(result->output.size(), output_cap + (1 << 16));
  }
}

TEST(OutputCap, ReadWholeFromAPipeTheProgramIsStoppedAtTheCap) {
  int fds[2];
  ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
  const pid_t pid = testing_support::start(endless, -1, fds[1]);
  close(fds[1]);
  std::string bytes;
  EXPECT_NONFATAL_FAILURE(testing_support::read_into(bytes, fds[0], pid),
                          "wrote more than the cap");
  close(fds[0]);
  EXPECT_GT(bytes.size(), output_cap);
  EXPECT_LE(bytes.size(), output_cap + (1 << 16));
  const Ending e = testing_support::wait_for(pid);
  EXPECT_FALSE(e.exited);
  EXPECT_EQ(e.signal, SIGKILL);
}

TEST(SameOutput, SaysWhereTwoOutputsPart) {
  const std::string long_text(1 << 20, 'x');
  const struct {
    std::string written;
    std::string expected;
    std::string message;
  } cases[] = {
      {"ab\tc\nd", "ab\tc\ne",
       "6 bytes written, 6 expected. They part at byte 5 (line 2), behind \"ab\\tc\\n\"\n"
       "  written:  \"d\"\n"
       "  expected: \"e\""},
      {"", "a",
       "0 bytes written, 1 expected. They part at byte 0 (line 1), at the start\n"
       "  written:  (its end)\n"
       "  expected: \"a\""},
      {"ab\xFC", "ab",
       "3 bytes written, 2 expected. They part at byte 2 (line 1), behind \"ab\"\n"
       "  written:  \"\\xFC\"\n"
       "  expected: (its end)"},
      // A megabyte each, one byte apart: a short stretch around that byte.
      {long_text + "1" + long_text, long_text + "2" + long_text,
       "2097153 bytes written, 2097153 expected. They part at byte 1048576 (line 1), behind ...\"" +
           std::string(40, 'x') + "\"\n  written:  \"1" + std::string(59, 'x') +
           "\"...\n  expected: \"2" + std::string(59, 'x') + "\"..."},
  };
  for (const auto& c : cases) {
    const testing::AssertionResult result = same_output(c.written, c.expected);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.message(), c.message);
  }
  EXPECT_TRUE(same_output(long_text, long_text));
}

}  // namespace
