// Every program against faults of its standard streams: output into a pipe
// whose reader has gone, output to a full disk, input closed, input of random
// binary bytes, and a number of a million digits. Each must end by itself
// with status 0; none may be killed by SIGPIPE.
#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/memory_file.hpp"
#include "tests/program.hpp"
#include "tests/program_table.hpp"

namespace {

using testing_support::cpu_cap;
using testing_support::EarlyStop;
using testing_support::ended_well;
using testing_support::Ending;
using testing_support::MemoryFile;
using testing_support::output_cap;
using testing_support::output_from_file;
using testing_support::patience;
using testing_support::ProgramEntry;
using testing_support::read_into;
using testing_support::Rest;
using testing_support::Result;
using testing_support::run;
using testing_support::same_output;
using testing_support::scripted;
using testing_support::shipped;
using testing_support::start;
using testing_support::wait_for;
using testing_support::wait_for_rest;

// Runs the program to its end with these descriptors as its standard input
// and output.
Ending run_on(const std::string& path, int input, int output, std::chrono::seconds cpu = cpu_cap) {
  return wait_for(start(path, input, output, {}, cpu), cpu);
}

// A pipe whose ends the programs do not inherit, apart from the one they get.
struct Pipe {
  int read_end = -1;
  int write_end = -1;
  Pipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    read_end = fds[0];
    write_end = fds[1];
  }
  ~Pipe() {
    close_read();
    close_write();
  }
  void close_read() {
    if (read_end >= 0) close(read_end);
    read_end = -1;
  }
  void close_write() {
    if (write_end >= 0) close(write_end);
    write_end = -1;
  }
};

class StreamFaults : public testing::TestWithParam<ProgramEntry> {
 protected:
  const ProgramEntry& program() const { return GetParam(); }
  std::string path() const { return shipped(program().name); }
};

TEST_P(StreamFaults, ReaderGoneBeforeTheStart) {
  MemoryFile input;
  input.fill(program().sample);
  Pipe output;
  output.close_read();
  const Ending e = run_on(path(), input.fd(), output.write_end);
  EXPECT_TRUE(ended_well(e)) << e;
}

TEST_P(StreamFaults, ReaderGoneAfterTheFirstText) {
  Pipe input;
  Pipe output;
  const pid_t pid = start(path(), input.read_end, output.write_end);
  input.close_read();
  output.close_write();
  // The first text goes out before the first read waits for input. (With
  // other draws than 0 it may be longer, never shorter.)
  const std::size_t first_size = std::string_view(program().first_text).size();
  EXPECT_EQ(wait_for_rest(pid), Rest::reading);
  fcntl(output.read_end, F_SETFL, O_NONBLOCK);
  std::string received;
  read_into(received, output.read_end, pid);
  output.close_read();
  const std::string sample = program().sample;
  EXPECT_EQ(write(input.write_end, sample.data(), sample.size()),
            static_cast<ssize_t>(sample.size()));
  input.close_write();
  const Ending e = wait_for(pid);
  EXPECT_GE(received.size(), first_size) << received;
  EXPECT_TRUE(ended_well(e)) << e;
}

TEST_P(StreamFaults, FullDisk) {
  MemoryFile input;
  input.fill(program().sample);
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  const Ending e = run_on(path(), input.fd(), full);
  close(full);
  EXPECT_TRUE(ended_well(e)) << e;
}

TEST_P(StreamFaults, OutputClosed) {
  MemoryFile input;
  input.fill(program().sample);
  const Ending e = run_on(path(), input.fd(), -1);
  EXPECT_TRUE(ended_well(e)) << e;
}

// Standard output set not to block, and full when the program starts: each
// write must wait for room, and nothing may be lost.
TEST_P(StreamFaults, OutputThatDoesNotBlock) {
  MemoryFile input;
  input.fill(program().sample);
  Pipe output;
  fcntl(output.write_end, F_SETFL, O_NONBLOCK);
  const std::string filler(4096, '#');
  std::size_t filled = 0;
  for (ssize_t n; (n = write(output.write_end, filler.data(), filler.size())) > 0;)
    filled += static_cast<std::size_t>(n);
  const pid_t pid = start(scripted(program().name), input.fd(), output.write_end);
  output.close_write();
  EXPECT_EQ(wait_for_rest(pid), Rest::polling);
  std::string received;
  read_into(received, output.read_end, pid);
  const Ending e = wait_for(pid);
  EXPECT_TRUE(ended_well(e)) << e;
  ASSERT_GE(received.size(), filled);
  EXPECT_TRUE(same_output(received.substr(filled),
                          output_from_file(scripted(program().name), program().sample)));
}

// Standard input set not to block, and empty when the program starts: the
// first read waits for the bytes. Then comes the whole input, and its end.
// The program must write what it writes for that input from a file.
void expect_waits_for_the_input(const ProgramEntry& program, const std::string& bytes) {
  Pipe input;
  fcntl(input.read_end, F_SETFL, O_NONBLOCK);
  MemoryFile output;
  const pid_t pid = start(scripted(program.name), input.read_end, output.fd());
  input.close_read();
  EXPECT_EQ(wait_for_rest(pid), Rest::polling);
  EXPECT_EQ(write(input.write_end, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  input.close_write();
  const Ending e = wait_for(pid);
  EXPECT_TRUE(ended_well(e)) << e;
  EXPECT_TRUE(same_output(output.contents(), output_from_file(scripted(program.name), bytes)));
}

// An empty pipe is no end of input.
TEST_P(StreamFaults, InputThatDoesNotBlock) {
  expect_waits_for_the_input(program(), program().sample);
}

// The sample without its last line: the input ends before the dialogue, after
// the program has waited. It ends all the same.
TEST_P(StreamFaults, InputThatDoesNotBlockEndsAfterAWait) {
  const std::string sample = program().sample;
  const std::string cut = sample.substr(0, sample.rfind('\n', sample.size() - 2) + 1);
  expect_waits_for_the_input(program(), cut);
}

TEST_P(StreamFaults, InputClosedIsTheEndOfInput) {
  MemoryFile output;
  const Ending e = run_on(path(), -1, output.fd());
  EXPECT_TRUE(ended_well(e)) << e;

  // With the same draws, it writes what it writes on empty input.
  MemoryFile closed_output;
  EXPECT_TRUE(ended_well(run_on(scripted(program().name), -1, closed_output.fd())));
  EXPECT_TRUE(closed_output.contents().starts_with(program().first_text));
  MemoryFile empty;
  MemoryFile empty_output;
  EXPECT_TRUE(ended_well(run_on(scripted(program().name), empty.fd(), empty_output.fd())));
  EXPECT_TRUE(same_output(closed_output.contents(), empty_output.contents()));
}

TEST_P(StreamFaults, RandomBinaryInput) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    std::mt19937 engine(seed);
    std::string bytes(1 << 16, '\0');
    for (char& byte : bytes)
      byte = static_cast<char>(engine() & 0xff);
    // It may end long before the last byte, leaving the rest unread.
    const Result result = run(path(), bytes, {}, output_cap, cpu_cap, EarlyStop::allowed);
    EXPECT_TRUE(ended_well(result) && !result.output_capped)
        << "seed " << seed << ": " << result << ", output " << result.output.size() << " bytes";
  }
}

// A number of a million digits counts modulo 2^32: it does what the number 3
// does. Its last 32 digits are 3 modulo 2^32 (10^32 is a multiple of 2^32,
// so the digits in front of them do not count), its last 19 digits are not.
// It begins with 349 zeros: a float read, which takes at most 349 bytes,
// reads 0 from them and leaves the rest to the int read that follows.
TEST_P(StreamFaults, MillionDigitNumber) {
  const std::string zeros(349, '0');
  const std::string last_digits = "10000000000000000053019223785475";
  std::string digits = zeros;
  std::mt19937 engine(1);
  while (digits.size() < 1'000'000 - last_digits.size())
    digits += static_cast<char>('0' + engine() % 10);
  digits += last_digits;
  ASSERT_EQ(digits.size(), 1'000'000u);

  MemoryFile long_input;
  long_input.fill(digits + "\n");
  MemoryFile output;
  // A million reads of one byte each.
  const std::chrono::seconds cpu = testing_support::heavy_cpu_cap;
  Ending e = run_on(path(), long_input.fd(), output.fd(), cpu);
  EXPECT_TRUE(ended_well(e)) << e;

  long_input.fill(digits + "\n");
  MemoryFile long_output;
  e = run_on(scripted(program().name), long_input.fd(), long_output.fd(), cpu);
  EXPECT_TRUE(ended_well(e)) << e;
  MemoryFile short_input;
  short_input.fill(zeros + "3\n");
  MemoryFile short_output;
  e = run_on(scripted(program().name), short_input.fd(), short_output.fd());
  EXPECT_TRUE(ended_well(e)) << e;
  EXPECT_TRUE(same_output(long_output.contents(), short_output.contents()));
}

// The programs that the tests start must meet SIGPIPE at its default, as from
// a shell, although the tests themselves ignore it.
TEST(Child, StartsAProgramWithSigpipeAtItsDefault) {
  testing_support::Child shell("/bin/sh");
  shell.send("kill -PIPE $$\n");
  shell.close_input();
  const Result result = shell.finish();
  EXPECT_FALSE(result.exited);
  EXPECT_EQ(result.signal, SIGPIPE);
}

// Input that the program does not take fails the test, unless the test lets
// it stop reading early. Here it is more than a pipe holds, to a program that
// reads none of it.
TEST(Child, InputThatTheProgramDoesNotTakeFailsTheTest) {
  const std::string bytes(1 << 20, 'x');
  {
    testing_support::Child child("/bin/true");
    EXPECT_NONFATAL_FAILURE(child.send(bytes), " of 1048576 bytes: the program has ended");
  }
  testing_support::Child child("/bin/true");
  child.send(bytes, EarlyStop::allowed);
  const Result& result = child.finish();
  EXPECT_TRUE(ended_well(result)) << result;
}

// A long series into a pipe set not to block, which the reader empties a
// little at a time: whenever the program waits in poll, less than a page is
// taken. Each write of the program then finds room for only part of its
// bytes, and must send the rest, exactly once and in order.
class LongSeries : public testing::TestWithParam<ProgramEntry> {};

TEST_P(LongSeries, IntoAnOutputThatDoesNotBlockTakenInSmallParts) {
  const ProgramEntry& program = GetParam();
  const testing_support::Script varied{"0:32767", "0"};
  const std::string expected =
      output_from_file(scripted(program.name), program.long_series, varied);
  MemoryFile input;
  input.fill(program.long_series);
  Pipe output;
  fcntl(output.write_end, F_SETFL, O_NONBLOCK);
  fcntl(output.read_end, F_SETFL, O_NONBLOCK);
  const std::size_t pipe_size = static_cast<std::size_t>(fcntl(output.read_end, F_GETPIPE_SZ));
  ASSERT_GT(expected.size(), 4 * pipe_size);

  const pid_t pid = start(scripted(program.name), input.fd(), output.write_end, varied);
  output.close_write();
  std::string received;
  int waits = 0;
  for (Rest rest; (rest = wait_for_rest(pid)) != Rest::ended; ++waits) {
    ASSERT_EQ(rest, Rest::polling) << "after " << received.size() << " bytes";
    char part[3000];
    const ssize_t n = read(output.read_end, part, sizeof part);
    if (n > 0) received.append(part, static_cast<std::size_t>(n));
    if (received.size() > expected.size()) break;  // more than the series
  }
  read_into(received, output.read_end, pid, expected.size());
  const Ending e = wait_for(pid);
  EXPECT_TRUE(ended_well(e)) << e;
  EXPECT_GT(waits, 0);
  EXPECT_TRUE(same_output(received, expected));
}

// Every program that draws a series: all but the games.
std::vector<ProgramEntry> draw_programs() {
  std::vector<ProgramEntry> programs;
  for (const ProgramEntry& entry : testing_support::program_table) {
    if (entry.long_series != nullptr) programs.push_back(entry);
  }
  return programs;
}

INSTANTIATE_TEST_SUITE_P(DrawPrograms, LongSeries, testing::ValuesIn(draw_programs()),
                         [](const testing::TestParamInfo<ProgramEntry>& info) {
                           return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(AllPrograms, StreamFaults,
                         testing::ValuesIn(testing_support::program_table),
                         [](const testing::TestParamInfo<ProgramEntry>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
