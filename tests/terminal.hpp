// A pseudo-terminal, as a console that a program runs at: the secondary side
// is the program's standard input and output, the primary side the test's.
// Echo is off, so the primary reads only what the program writes; a line end
// written comes out as \r\n. Typed input reaches the program line by line,
// and the end-of-file character at the start of a line ends the input there,
// as Ctrl-D does at a console.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

class Terminal {
 public:
  Terminal() {
    primary = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[64];
    if (primary < 0 || grantpt(primary) != 0 || unlockpt(primary) != 0 ||
        ptsname_r(primary, name, sizeof name) != 0)
      throw std::runtime_error("pseudo-terminal");
    // Set up before the program starts, so that nothing typed is ever echoed.
    secondary = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings;
    if (secondary < 0 || tcgetattr(secondary, &settings) != 0)
      throw std::runtime_error("pseudo-terminal");
    settings.c_lflag |= ICANON | ISIG;
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);
    settings.c_oflag |= OPOST | ONLCR;
    if (tcsetattr(secondary, TCSANOW, &settings) != 0) throw std::runtime_error("pseudo-terminal");
    end_of_file = static_cast<char>(settings.c_cc[VEOF]);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal() {
    close_secondary();
    if (primary >= 0) close(primary);
  }

  void close_secondary() {
    if (secondary >= 0) close(secondary);
    secondary = -1;
  }

  int primary = -1;  // -1 once someone else has taken it over
  int secondary = -1;
  char end_of_file = 0;  // Ctrl-D
};

// A text as it arrives from a terminal: each \n as \r\n.
inline std::string as_at_a_terminal(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}

}  // namespace testing_support
