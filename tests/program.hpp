// Runs a program as a child process with standard input and output on pipes,
// files or a terminal.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cpu_cap.hpp"

namespace testing_support {

// How long a test waits for a program to take its input, to come to rest or
// to end: long enough for a sanitizer build on a busy machine. Only a program
// that hangs uses it up.
inline constexpr std::chrono::seconds patience{120};

// Where a started program has come to rest.
enum class Rest {
  reading,  // asleep in a read of its standard input: it has taken all there is
  polling,  // asleep in poll: it waits on a stream that is set not to block
  ended,
  busy,  // none of these within the patience
};
std::ostream& operator<<(std::ostream& out, Rest rest);

// Thrown where a test sees that the CPU cap ended its program: it spun where
// it should have waited or ended. The test stops there, for each later
// program of it would spin through the whole cap as well.
struct OverCpuCap : std::runtime_error {
  explicit OverCpuCap(std::chrono::seconds cpu);
};

// Waits until the program `pid`, a child of this process that has not been
// waited for, rests; `meanwhile` (if any) runs before every look. It looks
// in /proc/PID/stat and /proc/PID/syscall. A program that its CPU cap
// (cpu_cap) ended throws OverCpuCap.
Rest wait_for_rest(pid_t pid, const std::function<void()>& meanwhile = {});

// The shipped program and its twin with scripted draws and clock.
std::string shipped(const std::string& name);
std::string scripted(const std::string& name);

struct Script {
  std::string draws = "0";  // SCRIPT_DRAWS
  std::string clock = "0";  // SCRIPT_CLOCK
};

// Starts the program with these descriptors as standard input and output;
// -1 leaves that stream closed. A terminal as input becomes its controlling
// terminal. It may write `output_cap` bytes into a file and use `cpu` of
// CPU time.
pid_t start(const std::string& path, int input, int output, const Script& script = {},
            std::chrono::seconds cpu = cpu_cap);

// The most that a program may write where a test keeps its output: far above
// any output a test expects (the largest, a game for every draw value, is
// 8 MB). A program that writes more is stopped at once and the test fails:
// into a file by the file-size limit that start() sets (the write past it
// raises SIGXFSZ, which ends the program), into a Child or read_into() by the
// reader.
inline constexpr std::uint64_t output_cap = 32 << 20;

// Stops the program `pid`, which wrote more than `cap` bytes, and fails the test.
void stop_over_cap(pid_t pid, std::uint64_t cap);

// Reads from `fd` into `bytes` until its end, or until it has nothing ready
// when it is set not to block; past `cap` bytes the program `pid` is stopped.
void read_into(std::string& bytes, int fd, pid_t pid, std::uint64_t cap = output_cap);

// Whether a program may stop reading before it has taken all the input sent
// to it: end, or close its input. With `fails` the bytes left unsent fail the
// test; with `allowed` they do only when the program still runs after the
// patience.
enum class EarlyStop { fails, allowed };

// Where a Child's standard input and output go.
enum class Streams {
  pipes,
  terminal,  // one pseudo-terminal for both (tests/terminal.hpp)
};

// How a program ended: by itself with an exit status, or by a signal.
struct Ending {
  bool exited = false;     // ended by itself
  int status = -1;         // its exit status, when it did
  int signal = 0;          // the signal that ended it, 0 if none
  bool timed_out = false;  // killed after the time limit
};
std::ostream& operator<<(std::ostream& out, const Ending& e);
inline bool ended_well(const Ending& e) {
  return e.exited && e.status == 0 && !e.timed_out;
}

struct Result : Ending {
  std::string output;             // all of it, or its last bytes (Child::drain)
  std::uint64_t output_size = 0;  // bytes written in all
  bool output_capped = false;     // killed for writing more than the cap
};

class Child {
 public:
  // It may write `cap` bytes; one more and it is stopped. It may use `cpu`
  // of CPU time: past it SIGXCPU ends it, and the wait the test is in
  // (rest, finish, drain) throws OverCpuCap.
  explicit Child(const std::string& path, const Script& script = {},
                 Streams streams = Streams::pipes, std::uint64_t cap = output_cap,
                 std::chrono::seconds cpu = cpu_cap);
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  // Sends bytes to its standard input, reading its output meanwhile. Bytes
  // that it does not take fail the test, unless `early_stop` allows them.
  void send(const std::string& bytes, EarlyStop early_stop = EarlyStop::fails);
  void close_input();
  // At a terminal: types the end-of-file character, Ctrl-D.
  void type_end_of_file();
  // Reads its output until it rests. Reading: all it wrote before the read
  // is in output(). Ended: as finish. At a terminal, what was sent to a
  // program that rested in a read reaches it a little later: rest() first
  // waits until that read has returned.
  Rest rest();
  // Waits for the end, reading all output; kills it at the timeout or the cap.
  const Result& finish(std::chrono::milliseconds timeout = patience);
  // As finish, for an output too long to hold: keeps only its last `tail`
  // bytes. A long run is slow on a busy machine, but never silent: it is
  // killed when no byte comes for the patience, or more than `cap` in all.
  const Result& drain(std::size_t tail, std::uint64_t cap);
  const std::string& output() const { return result_.output; }

 private:
  bool pump(std::chrono::steady_clock::time_point until, const std::string* input,
            std::size_t* sent);
  void keep(const char* bytes, std::size_t size);
  bool reap(bool block);

  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::optional<char> end_of_file_;          // at a terminal: its Ctrl-D
  std::optional<std::uint64_t> read_calls_;  // at a terminal: before the last send
  Result result_;
  std::size_t tail_ = SIZE_MAX;  // how much of the output is kept
  std::uint64_t cap_;            // how much it may write
  std::chrono::seconds cpu_;     // how much CPU time it may use
};

// The closing pause: the program waits for each of `lines` more line ends,
// sent one by one, and ends with the last with status 0.
void expect_ends_after_lines(Child& child, int lines);

// Waits for the end of a started program, which may use `cpu` of CPU time;
// kills it after the patience. A program that SIGXFSZ ended, at the output
// cap, fails the test; one that SIGXCPU ended throws OverCpuCap.
Ending wait_for(pid_t pid, std::chrono::seconds cpu = cpu_cap);

// What the program writes into a file for this input, read from a file.
std::string output_from_file(const std::string& path, const std::string& input,
                             const Script& script = {});

// Runs to the end with the whole input given at once and then closed; sent
// as Child::send sends it.
Result run(const std::string& path, const std::string& input, const Script& script = {},
           std::uint64_t cap = output_cap, std::chrono::seconds cpu = cpu_cap,
           EarlyStop early_stop = EarlyStop::fails);

// Runs the program on every beginning of the input (from none of it to all of
// it), the input ending there: each run must end by itself with status 0 and
// write at most `output_cap` bytes.
void expect_ends_at_every_byte(const std::string& path, const std::string& input,
                               const Script& script = {}, std::uint64_t cap = 1 << 20);

// Passes when the written bytes are the expected ones. Otherwise it says
// where they part and shows a short stretch of each from a little before.
testing::AssertionResult same_output(std::string_view written, std::string_view expected);

// The texts in front of each tab.
std::vector<std::string> tab_fields(const std::string& text);

}  // namespace testing_support
