// The console layer: every program reads and writes through `cout` and `cin`
// below, and nothing else. The layer owns its bytes: no iostreams, no stdio.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/number_text.hpp"

namespace console {

inline constexpr int end_of_input = -1;

// Standard input, taken one byte at a time, so that `cin` and `getchar` read
// the same bytes in the order the program asks for them. Once the input has
// ended, it stays ended.
class Source {
 public:
  explicit Source(int fd) : fd_(fd) {}
  int take();  // the next byte (0 to 255), or end_of_input

 private:
  int fd_;
  bool ended_ = false;
};

// Standard output. At a terminal every write goes out at once; into a file or
// a pipe the bytes are gathered and go out before every read, when the buffer
// is full and at exit. A write that is refused drops it and all later ones.
class Output {
 public:
  explicit Output(int fd);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output() { flush(); }

  // The writes are inline, since a series makes them once a value: a text is
  // copied into the buffer, a number is written right into it.
  Output& operator<<(const char* text) {
    const std::size_t count = std::strlen(text);
    if (count <= buffer_.size() - used_) {
      std::memcpy(buffer_.data() + used_, text, count);
      used_ += count;
    } else {
      put_long(text, count);
    }
    written();
    return *this;
  }
  // The first `count` bytes of a short array. The whole array is copied, one
  // move of a fixed size, and only `count` bytes of it are kept.
  template <std::size_t size>
  Output& write(const char (&bytes)[size], std::size_t count) {
    if (buffer_.size() - used_ < size) flush();
    std::memcpy(buffer_.data() + used_, bytes, size);
    used_ += count;
    written();
    return *this;
  }
  Output& operator<<(std::int32_t value) {
    used_ = static_cast<std::size_t>(int_text(value, room()) - buffer_.data());
    written();
    return *this;
  }
  Output& operator<<(float value) {
    used_ = static_cast<std::size_t>(float_text(value, room()) - buffer_.data());
    written();
    return *this;
  }
  void flush();

 private:
  // Where the next number text goes, with room for the longest one.
  char* room() {
    if (buffer_.size() - used_ < number_text_size) flush();
    return buffer_.data() + used_;
  }
  // Bytes that do not fit in what is left of the buffer.
  void put_long(const char* bytes, std::size_t count);
  void written() {
    if (terminal_) flush();
  }

  int fd_;
  bool terminal_;
  bool refused_ = false;
  std::size_t used_ = 0;
  std::array<char, 1 << 16> buffer_;
};

// Reads numbers and answers from a Source. A read that finds no value (also
// at the end of input) leaves its variable alone and fails the stream for
// good; from then on every read returns at once. A number right before the
// end of input is stored all the same: an int read stays good (the next read
// fails), a float read moves to at_end, which stops later reads as failed does.
class Input {
 public:
  enum class State { good, at_end, failed };

  Input(Source& source, Output& tie) : source_(source), tie_(tie) {}

  Input& operator>>(std::int32_t& value);
  Input& operator>>(char& value);
  Input& operator>>(float& value);
  State state() const { return state_; }
  bool good() const { return state_ == State::good; }
  // The bytes taken from the source and not yet handed out.
  const std::string& held() const { return held_; }

 private:
  bool begin();  // false when the stream is not good; otherwise flushes the tie
  int take();    // a held byte first, else the next byte of the source
  void hold(const std::string& bytes, int stop);  // give back, in front of the held bytes
  int skip_white_space();

  Source& source_;
  Output& tie_;
  State state_ = State::good;
  std::string held_;
};

extern Output cout;
extern Input cin;

// The next byte of standard input behind what `cin` has taken; never a byte
// that `cin` holds. Returns end_of_input at the end.
int getchar();

// Two getchar calls, their results ignored.
void closing_pause();

// 'a' to 'z' become 'A' to 'Z'; every other byte stays as it is.
char to_upper(char c);

#ifdef CONSOLE_FUZZ
// Fuzz builds only, to run a program's main again and again in one process:
// `restart` gives `cout`, `cin` and `getchar` fresh state on new descriptors,
// and from then on a write that takes the output past `output_cap` bytes
// throws OutputCap instead.
struct OutputCap {};
void restart(int input_fd, int output_fd, std::size_t output_cap);
#endif

}  // namespace console
