#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <ios>
#include <limits>
#include <string>

#include "console/console.hpp"

namespace {

using namespace std::string_literals;
using console::Input;
using State = console::Input::State;

// A console whose standard input holds the given bytes and then ends, and
// whose standard output is a pipe the test reads.
class Console {
 public:
  explicit Console(const std::string& bytes) {
    int in[2];
    int out[2];
    EXPECT_EQ(pipe(in), 0);
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(write(in[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(in[1]);
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    in_ = in[0];
    out_read_ = out[0];
    out_write_ = out[1];
    source_ = std::make_unique<console::Source>(in_);
    output_ = std::make_unique<console::Output>(out_write_);
    input_ = std::make_unique<Input>(*source_, *output_);
  }
  ~Console() {
    input_.reset();
    output_.reset();
    close(in_);
    close(out_read_);
    close(out_write_);
  }

  Input& in() { return *input_; }
  console::Output& out() { return *output_; }
  // What getchar would see from here on: the source behind the held bytes.
  std::string rest() {
    std::string bytes;
    for (int c = source_->take(); c != console::end_of_input; c = source_->take()) {
      bytes += static_cast<char>(c);
    }
    return bytes;
  }
  // What has reached standard output so far.
  std::string written() {
    std::string bytes;
    char buffer[256];
    for (ssize_t n; (n = read(out_read_, buffer, sizeof buffer)) > 0;)
      bytes.append(buffer, n);
    return bytes;
  }

 private:
  int in_, out_read_, out_write_;
  std::unique_ptr<console::Source> source_;
  std::unique_ptr<console::Output> output_;
  std::unique_ptr<Input> input_;
};

constexpr std::int32_t unchanged = 99;

struct IntCase {
  std::string typed;
  std::int32_t stored;
  State state;
  std::string held;
  std::string rest;
};

TEST(IntRead, NumberInputRules) {
  const IntCase cases[] = {
      {"42\n", 42, State::good, "\n", ""},
      {"  +  42;", 42, State::good, ";", ""},
      {"-\n7\n", -7, State::good, "\n", ""},
      // Typed with CR LF, and the other white space bytes 0x0B and 0x0C.
      {"\r\n\v\f42\r\n", 42, State::good, "\r", "\n"},
      {"-\r\n\v\f7 ", -7, State::good, " ", ""},
      {"12abc", 12, State::good, "a", "bc"},
      {"12.7", 12, State::good, ".", "7"},
      {"0x1A", 0, State::good, "x", "1A"},
      {"010 ", 10, State::good, " ", ""},
      {"4294967295 ", -1, State::good, " ", ""},
      {"4294967297 ", 1, State::good, " ", ""},
      {"-4294967295 ", 1, State::good, " ", ""},
      {"2147483648 ", -2147483647 - 1, State::good, " ", ""},
      {"-2147483648 ", -2147483647 - 1, State::good, " ", ""},
      {"\xfc"
       "1",
       unchanged, State::failed, "\xfc", "1"},  // no byte above 0x7F is white space
      // Nor is the NUL byte: it ends a number and stays for the next read.
      {"3\0j\n"s, 3, State::good, "\0"s, "j\n"},
      {"\0"
       "5"s,
       unchanged, State::failed, "\0"s, "5"},
      {"abc", unchanged, State::failed, "a", "bc"},
      {"-x", unchanged, State::failed, "x", ""},
      {"+-5", unchanged, State::failed, "-", "5"},
      {"7", 7, State::good, "", ""},  // the end right behind the digits is no failure
      {"", unchanged, State::failed, "", ""},
      {" \n\t", unchanged, State::failed, "", ""},
      {"- ", unchanged, State::failed, "", ""},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Console console(c.typed);
    std::int32_t value = unchanged;
    console.in() >> value;
    EXPECT_EQ(value, c.stored);
    EXPECT_EQ(console.in().state(), c.state);
    EXPECT_EQ(console.in().held(), c.held);
    EXPECT_EQ(console.rest(), c.rest);
  }
}

TEST(IntRead, DigitsOfAnyLengthKeepTheLowBits) {
  Console console("98765432109876543210\n");
  std::int32_t value = 0;
  console.in() >> value;
  EXPECT_EQ(static_cast<std::uint32_t>(value), 3844505322u);
}

struct CharCase {
  std::string typed;
  char stored;
  State state;
  const char* rest;
};

TEST(CharRead, NextByteThatIsNotWhiteSpace) {
  const CharCase cases[] = {
      {" \n\t j\n", 'j', State::good, "\n"},
      {"Nein\n", 'N', State::good, "ein\n"},
      {"\r\n\v\fj\r\n", 'j', State::good, "\r\n"},
      {"\xfc\n", '\xfc', State::good, "\n"},
      {"\0j\n"s, '\0', State::good, "j\n"},  // the NUL byte is no white space
      {"", 'x', State::failed, ""},
      {"\n \n", 'x', State::failed, ""},
  };
  for (const CharCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Console console(c.typed);
    char value = 'x';
    console.in() >> value;
    EXPECT_EQ(value, c.stored);
    EXPECT_EQ(console.in().state(), c.state);
    EXPECT_EQ(console.in().held(), "");
    EXPECT_EQ(console.rest(), c.rest);
  }
}

struct FloatCase {
  std::string typed;
  float stored;
  State state;
  std::string held;
  std::string rest;
};

constexpr float no_value = 99.0f;
constexpr float infinity = std::numeric_limits<float>::infinity();

TEST(FloatRead, NumberInputRules) {
  const FloatCase cases[] = {
      {"0.5\n", 0.5f, State::good, "\n", ""},
      {"\r\n\v\f0.5\r\n", 0.5f, State::good, "\r", "\n"},
      {".5 ", 0.5f, State::good, " ", ""},
      {"5. ", 5.0f, State::good, " ", ""},
      {"-1e-2 ", -0.01f, State::good, " ", ""},
      {"2E3 ", 2000.0f, State::good, " ", ""},
      {"+0.25 ", 0.25f, State::good, " ", ""},
      {"0,5", 0.0f, State::good, ",", "5"},
      {"0.5\0j"s, 0.5f, State::good, "\0"s, "j"},
      {"1.2.3", 1.2f, State::good, ".", "3"},
      {"1e\n", 1.0f, State::good, "e\n", ""},
      {"1e+\n", 1.0f, State::good, "e+\n", ""},
      {"1e39 ", infinity, State::good, " ", ""},
      {"-1e39 ", -infinity, State::good, " ", ""},
      {"1e-50 ", 0.0f, State::good, " ", ""},
      {"0.99999995 ", 0.99999994f, State::good, " ", ""},
      // Rounded twice: this text lies just below the point halfway between
      // 0.99999994 and 1, its nearest double on that point, which goes to the even 1.
      {"0.9999999701976776 ", 1.0f, State::good, " ", ""},
      // Text to double, then double to float: the largest float, and past the
      // halfway point to 2^128 an infinity.
      {"3.4028235e38 ", std::numeric_limits<float>::max(), State::good, " ", ""},
      {"3.4028236e38 ", infinity, State::good, " ", ""},
      {"- 5", no_value, State::failed, "- ", "5"},
      {"-x", no_value, State::failed, "-x", ""},
      {"inf", no_value, State::failed, "i", "nf"},
      {".x", no_value, State::failed, ".x", ""},
      {",5", no_value, State::failed, ",", "5"},
      {"", no_value, State::failed, "", ""},
      // The end of input right behind the number: stored, and the stream is at end.
      {"0.5", 0.5f, State::at_end, "", ""},
      {"1e", 1.0f, State::good, "e", ""},
      // At most 349 bytes: a 1 and 348 zeros, and the 5 behind stays unread.
      {std::string("1").append(348, '0') + "5", infinity, State::good, "", "5"},
      {std::string("0.").append(346, '0') + "15", 0.0f, State::good, "", "5"},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.typed.substr(0, 20));
    Console console(c.typed);
    float value = no_value;
    console.in() >> value;
    // In full: the default text of a float hides the last bits.
    EXPECT_EQ(value, c.stored) << std::hexfloat << value << " stored, not " << c.stored;
    EXPECT_EQ(std::signbit(value), std::signbit(c.stored));
    EXPECT_EQ(console.in().state(), c.state);
    EXPECT_EQ(console.in().held(), c.held);
    EXPECT_EQ(console.rest(), c.rest);
  }
}

TEST(FloatRead, NegativeUnderflowKeepsItsSign) {
  Console console("-1e-50 ");
  float value = 1.0f;
  console.in() >> value;
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(std::signbit(value));
}

TEST(FailedInput, NoLaterReadChangesAnythingOrTakesAByte) {
  struct {
    const char* typed;
    std::int32_t number;
    const char* rest;
  } const cases[] = {{"abc 5 x 1.5\n", 1, "bc 5 x 1.5\n"}, {"7", 7, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Console console(c.typed);
    std::int32_t number = 1;
    float probability = 2.0f;
    char answer = 'z';
    console.in() >> number >> number >> answer >> probability >> number;
    EXPECT_EQ(console.in().state(), State::failed);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(answer, 'z');
    EXPECT_EQ(probability, 2.0f);
    EXPECT_EQ(console.rest(), c.rest);
  }
}

TEST(FailedInput, AtEndAfterAFloatEveryLaterReadFails) {
  Console console("0.5");
  float probability = 0.0f;
  std::int32_t count = 3;
  console.in() >> probability >> count;
  EXPECT_EQ(probability, 0.5f);
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(console.in().good());
}

TEST(FailedInput, AHeldByteIsHandedToTheNextReadFirst) {
  Console console("12abc");
  std::int32_t number = 0;
  char letter = 0;
  console.in() >> number >> letter;
  EXPECT_EQ(number, 12);
  EXPECT_EQ(letter, 'a');
  EXPECT_EQ(console.rest(), "bc");
}

TEST(Tie, EverythingWrittenGoesOutBeforeARead) {
  Console console("5\n");
  console.out() << "Geben Sie ein: " << std::int32_t{3} << 0.5f;
  std::int32_t value = 0;
  console.in() >> value;
  EXPECT_EQ(console.written(), "Geben Sie ein: 30.5");
}

TEST(UpperCase, OnlyLettersAtoZChange) {
  EXPECT_EQ(console::to_upper('j'), 'J');
  EXPECT_EQ(console::to_upper('z'), 'Z');
  EXPECT_EQ(console::to_upper('J'), 'J');
  EXPECT_EQ(console::to_upper('1'), '1');
  EXPECT_EQ(console::to_upper('\xfc'), '\xfc');
  EXPECT_EQ(console::to_upper('\xe4'), '\xe4');
}

}  // namespace
