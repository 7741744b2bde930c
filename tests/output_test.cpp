// Standard output: at a terminal every write goes out at once, into a pipe or
// a file the bytes are gathered, and no write is lost on the way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "console/console.hpp"
#include "tests/memory_file.hpp"
#include "tests/program.hpp"
#include "tests/terminal.hpp"

namespace {

using testing_support::patience;
using testing_support::Terminal;

// The test's side of a terminal, read as the bytes come by a thread of its
// own, so that no write to the terminal waits for the test.
class Screen {
 public:
  Screen() : reader_([this] { read_until_closed(); }) {}
  ~Screen() {
    terminal_.close_secondary();  // the reader meets the end
    reader_.join();
  }

  int terminal() const { return terminal_.secondary; }

  // Writes a mark to the terminal behind what was written to it before, and
  // returns what came in front of the mark since the last one.
  std::string up_to_a_mark() {
    EXPECT_EQ(write(terminal_.secondary, &mark, 1), 1);
    std::unique_lock lock(mutex_);
    const bool marked = arrived_.wait_for(
        lock, patience, [this] { return shown_.find(mark) != std::string::npos; });
    EXPECT_TRUE(marked) << "no mark after " << patience.count() << " s";
    const std::size_t at = shown_.find(mark);
    std::string before = shown_.substr(0, at);
    shown_.erase(0, at == std::string::npos ? at : at + 1);
    return before;
  }

 private:
  static constexpr char mark = '#';

  void read_until_closed() {
    char buffer[4096];
    for (ssize_t n; (n = read(terminal_.primary, buffer, sizeof buffer)) > 0;) {
      const std::lock_guard lock(mutex_);
      shown_.append(buffer, static_cast<std::size_t>(n));
      arrived_.notify_all();
    }
  }

  Terminal terminal_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string shown_;
  std::thread reader_;  // last: it starts once the rest is in place
};

struct WriteCase {
  const char* name;
  std::function<void(console::Output&)> write;
  std::string bytes;
};

const std::string long_text(200000, 'R');
const char digits[16] = "42\t";

// Each kind of write; several of one byte, which must not end the output.
const WriteCase write_cases[] = {
    {"a text", [](console::Output& out) { out << "Geben Sie ein: "; }, "Geben Sie ein: "},
    {"a text of one byte", [](console::Output& out) { out << "\t"; }, "\t"},
    {"a long text", [](console::Output& out) { out << long_text.c_str(); }, long_text},
    {"a fixed-size write", [](console::Output& out) { out.write(digits, 3); }, "42\t"},
    {"a fixed-size write of one byte", [](console::Output& out) { out.write(digits, 1); }, "4"},
    {"an int", [](console::Output& out) { out << std::int32_t{-2147483647 - 1}; }, "-2147483648"},
    {"an int of one digit", [](console::Output& out) { out << std::int32_t{7}; }, "7"},
    {"a float", [](console::Output& out) { out << 0.166666672f; }, "0.166667"},
    {"a float of one digit", [](console::Output& out) { out << 0.0f; }, "0"},
};

TEST(Output, AtATerminalEveryWriteGoesOutAtOnce) {
  Screen screen;
  console::Output out(screen.terminal());
  for (const WriteCase& c : write_cases) {
    SCOPED_TRACE(c.name);
    c.write(out);
    // No flush and no read in between.
    const std::string shown = screen.up_to_a_mark();
    EXPECT_EQ(shown.size(), c.bytes.size());
    EXPECT_TRUE(shown == c.bytes) << shown.substr(0, 100);
  }
}

TEST(Output, IntoAPipeTheWritesAreGatheredUntilAFlush) {
  int fds[2];
  ASSERT_EQ(pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0);
  std::string gathered;
  {
    console::Output out(fds[1]);
    for (const WriteCase& c : write_cases) {
      if (c.bytes.size() > 100) continue;  // a long text goes out at once
      SCOPED_TRACE(c.name);
      c.write(out);
      gathered += c.bytes;
      char byte;
      EXPECT_EQ(read(fds[0], &byte, 1), -1) << "a byte went out before the flush";
    }
    out.flush();
    // One byte was taken by the last write: the output goes on.
    out << "1";
    out.flush();
    out << "\n";
  }
  gathered += "1\n";
  std::string received(gathered.size() + 1, '\0');
  EXPECT_EQ(read(fds[0], received.data(), received.size()), static_cast<ssize_t>(gathered.size()));
  received.resize(gathered.size());
  EXPECT_EQ(received, gathered);
  close(fds[0]);
  close(fds[1]);
}

// Into a file the bytes are gathered in a buffer of 65536. A text that does
// not fit in what is left goes out behind what was gathered before it.
TEST(Output, ATextLongerThanTheRoomLeftGoesOutBehindTheGatheredBytes) {
  const struct {
    std::size_t gathered;
    std::size_t text;
  } cases[] = {{65530, 29}, {65536, 1}, {10, 200000}, {0, 65537}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.gathered) + " gathered, then " + std::to_string(c.text));
    testing_support::MemoryFile file;
    const std::string gathered(c.gathered, '5');
    const std::string text(c.text, 'R');
    {
      console::Output out(file.fd());
      out << gathered.c_str() << text.c_str();
    }
    const std::string written = file.contents();
    EXPECT_EQ(written.size(), c.gathered + c.text);
    EXPECT_TRUE(written == gathered + text);  // not printed: too long
  }
}

}  // namespace
