#include "console/console.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "console/number_text.hpp"

#ifdef CONSOLE_FUZZ
#include <new>
#endif

namespace console {

namespace {

bool is_white_space(int c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// A float number is at most this many bytes long.
constexpr std::size_t float_text_limit = 349;
// A byte that a read did not take (the float read stops at its length limit).
constexpr int not_taken = -2;

// The nearest float to a double, ties to even; beyond the largest float an
// infinity of the sign (a plain cast would be undefined there).
float nearest_float(double value) {
  // Halfway between the largest float and 2^128: from here on the float is infinite.
  constexpr double overflow = 0x1.ffffffp127;
  constexpr float infinity = std::numeric_limits<float>::infinity();
  if (value >= overflow) return infinity;
  if (value <= -overflow) return -infinity;
  return static_cast<float>(value);
}

// A descriptor set not to block (by whoever started the program) has no
// byte ready, or no room: that is no end, the program waits for it.
bool would_block() {
  return errno == EAGAIN || errno == EWOULDBLOCK;
}
bool wait_until_ready(int fd, short event) {
  pollfd ready = {fd, event, 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

#ifdef CONSOLE_FUZZ
std::size_t output_left = SIZE_MAX;
#endif

}  // namespace

int Source::take() {
  if (ended_) return end_of_input;
  for (;;) {
    unsigned char byte;
    const ssize_t n = ::read(fd_, &byte, 1);
    if (n == 1) return byte;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && would_block() && wait_until_ready(fd_, POLLIN)) continue;
    ended_ = true;  // end of input, or standard input unusable (closed)
    return end_of_input;
  }
}

Output::Output(int fd) : fd_(fd), terminal_(::isatty(fd) == 1) {
  // A reader that goes away must not kill the program; the write just fails.
  std::signal(SIGPIPE, SIG_IGN);
}

void Output::put_long(const char* bytes, std::size_t count) {
  flush();
  for (std::size_t i = 0; i < count; i += buffer_.size()) {
    const std::size_t part = std::min(buffer_.size(), count - i);
    std::memcpy(buffer_.data(), bytes + i, part);
    used_ = part;
    flush();
  }
}

void Output::flush() {
#ifdef CONSOLE_FUZZ
  if (used_ > output_left) {
    used_ = 0;
    throw OutputCap{};
  }
  output_left -= used_;
#endif
  std::size_t done = 0;
  while (done < used_ && !refused_) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, used_ - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && would_block() && wait_until_ready(fd_, POLLOUT)) {
      continue;
    } else {
      refused_ = true;  // closed pipe, full disk, closed descriptor: drop from here on
    }
  }
  used_ = 0;
}

bool Input::begin() {
  if (state_ != State::good) return false;
  tie_.flush();
  return true;
}

int Input::take() {
  if (held_.empty()) return source_.take();
  const unsigned char byte = static_cast<unsigned char>(held_.front());
  held_.erase(0, 1);
  return byte;
}

void Input::hold(const std::string& bytes, int stop) {
  std::string front = bytes;
  if (stop >= 0) front += static_cast<char>(stop);
  held_.insert(0, front);
}

int Input::skip_white_space() {
  int c = take();
  while (is_white_space(c))
    c = take();
  return c;
}

Input& Input::operator>>(std::int32_t& value) {
  if (!begin()) return *this;
  int c = skip_white_space();
  const bool negative = c == '-';
  if (c == '+' || c == '-') c = skip_white_space();
  if (!is_digit(c)) {
    hold("", c);
    state_ = State::failed;
    return *this;
  }
  // Only the low 32 bits of the number count.
  std::uint32_t number = 0;
  for (; is_digit(c); c = take())
    number = number * 10u + static_cast<std::uint32_t>(c - '0');
  hold("", c);
  if (negative) number = 0u - number;
  value = static_cast<std::int32_t>(number);
  return *this;
}

Input& Input::operator>>(char& value) {
  if (!begin()) return *this;
  const int c = skip_white_space();
  if (c == end_of_input) {
    state_ = State::failed;
    return *this;
  }
  value = static_cast<char>(c);
  return *this;
}

Input& Input::operator>>(float& value) {
  if (!begin()) return *this;
  int c = skip_white_space();
  std::string text;  // the bytes of the number taken so far
  // Appends c to the text and takes the next byte, unless the text is full.
  auto accept = [&] {
    text += static_cast<char>(c);
    c = text.size() < float_text_limit ? take() : not_taken;
  };

  if (c == '+' || c == '-') accept();
  bool digits = false;
  bool point = false;
  while (is_digit(c) || (c == '.' && !point)) {
    digits = digits || c != '.';
    point = point || c == '.';
    accept();
  }
  if (!digits) {
    hold(text, c);
    state_ = State::failed;
    return *this;
  }
  if (c == 'e' || c == 'E') {
    const std::size_t mantissa = text.size();
    accept();
    if (c == '+' || c == '-') accept();
    if (is_digit(c)) {
      while (is_digit(c))
        accept();
    } else {
      // No digit behind the letter: it goes back, with its sign.
      hold(text.substr(mantissa), c);
      text.resize(mantissa);
      c = not_taken;
    }
  }
  if (c == end_of_input) {
    state_ = State::at_end;
  } else {
    hold("", c);
  }
  // Text to the nearest double, then to the nearest float. strtod reads '.' as
  // the point: no program sets a locale.
  value = nearest_float(std::strtod(text.c_str(), nullptr));
  return *this;
}

namespace {
Source standard_input{STDIN_FILENO};
}  // namespace

Output cout{STDOUT_FILENO};
Input cin{standard_input, cout};

int getchar() {
  cout.flush();
  return standard_input.take();
}

void closing_pause() {
  getchar();
  getchar();
}

char to_upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

#ifdef CONSOLE_FUZZ
void restart(int input_fd, int output_fd, std::size_t output_cap) {
  cin.~Input();
  cout.~Output();  // writes out what the old output still holds
  standard_input = Source{input_fd};
  new (&cout) Output{output_fd};
  new (&cin) Input{standard_input, cout};
  output_left = output_cap;
}
#endif

}  // namespace console
