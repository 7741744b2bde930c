#include "tests/program.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "tests/memory_file.hpp"
#include "tests/terminal.hpp"

extern char** environ;

namespace testing_support {

using namespace std::chrono_literals;

namespace {

// Writing to a child that has ended must not kill the test.
const bool sigpipe_ignored = [] {
  std::signal(SIGPIPE, SIG_IGN);
  return true;
}();

std::string file_text(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

bool is_poll(long call) {
#ifdef SYS_poll
  if (call == SYS_poll) return true;
#endif
  return call == SYS_ppoll;
}

// A program or twin of the build under test.
bool of_the_build(std::string_view path) {
  return path.starts_with(PROGRAM_DIR "/") || path.starts_with(SCRIPTED_DIR "/");
}

// One look at the process in /proc: its rest, or nothing while it is busy.
std::optional<Rest> rest_of(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  const std::string stat = file_text(proc + "/stat");
  // The state follows the name in parentheses, which may hold anything.
  const std::size_t name_end = stat.rfind(')');
  // No such process any more: it has been waited for.
  if (name_end == std::string::npos || name_end + 2 >= stat.size()) return Rest::ended;
  const char state = stat[name_end + 2];
  if (state == 'Z' || state == 'X') return Rest::ended;
  if (state != 'S') return std::nullopt;
  // The system call it sleeps in: its number, then its arguments ("running" while it runs).
  std::istringstream call(file_text(proc + "/syscall"));
  long number = -1;
  std::string first_argument;
  call >> number >> first_argument;
  if (number == SYS_read && first_argument == "0x0") return Rest::reading;
  if (is_poll(number)) return Rest::polling;
  return std::nullopt;
}

// The end that waitpid reported in `wait_status`.
void note_end(Ending& e, int wait_status) {
  e.exited = WIFEXITED(wait_status);
  e.status = e.exited ? WEXITSTATUS(wait_status) : -1;
  e.signal = WIFSIGNALED(wait_status) ? WTERMSIG(wait_status) : 0;
}

// Whether SIGXCPU ended the program `pid`, an ended child not yet waited for.
bool ended_by_cpu_cap(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid &&
         info.si_code != CLD_EXITED && info.si_status == SIGXCPU;
}

// How many read calls the process has made, or nothing once it has gone.
std::optional<std::uint64_t> read_calls(pid_t pid) {
  std::istringstream io(file_text("/proc/" + std::to_string(pid) + "/io"));
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "syscr:") return value;
  }
  return std::nullopt;
}

// As wait_for_rest; with `reads_before`, a sleep in a read counts only once
// the process has made more read calls than that: the read it slept in
// before has returned.
Rest wait_for_rest_after(pid_t pid, const std::function<void()>& meanwhile,
                         std::optional<std::uint64_t> reads_before, std::chrono::seconds cpu) {
  const auto until = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (meanwhile) meanwhile();
    // Counted before the look, so a sleep seen after a new count is a new one.
    const bool same_read = reads_before && read_calls(pid) == reads_before;
    const std::optional<Rest> rest = rest_of(pid);
    if (rest == Rest::ended && ended_by_cpu_cap(pid)) throw OverCpuCap(cpu);
    if (rest && !(*rest == Rest::reading && same_read)) return *rest;
    if (std::chrono::steady_clock::now() >= until) return Rest::busy;
    usleep(1000);
  }
}

}  // namespace

OverCpuCap::OverCpuCap(std::chrono::seconds cpu)
    : std::runtime_error("ended by SIGXCPU: the program used more than the cap of " +
                         std::to_string(cpu.count()) + " s of CPU time") {}

std::ostream& operator<<(std::ostream& out, Rest rest) {
  switch (rest) {
    case Rest::reading:
      return out << "asleep in a read of its standard input";
    case Rest::polling:
      return out << "asleep in poll";
    case Rest::ended:
      return out << "ended";
    case Rest::busy:
      return out << "still busy after " << patience.count() << " s";
  }
  return out;
}

Rest wait_for_rest(pid_t pid, const std::function<void()>& meanwhile) {
  return wait_for_rest_after(pid, meanwhile, std::nullopt, cpu_cap);
}

std::string shipped(const std::string& name) {
  return std::string(PROGRAM_DIR) + "/" + name;
}
std::string scripted(const std::string& name) {
  return std::string(SCRIPTED_DIR) + "/" + name;
}

Child::Child(const std::string& path, const Script& script, Streams streams, std::uint64_t cap,
             std::chrono::seconds cpu)
    : cap_(cap), cpu_(cpu) {
  if (streams == Streams::terminal) {
    Terminal terminal;
    end_of_file_ = terminal.end_of_file;
    pid_ = start(path, terminal.secondary, terminal.secondary, script, cpu);
    // The primary side is both ends here; the program holds the secondary.
    out_ = terminal.primary;
    terminal.primary = -1;
    in_ = fcntl(out_, F_DUPFD_CLOEXEC, 0);
  } else {
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    pid_ = start(path, in[0], out[1], script, cpu);
    close(in[0]);
    close(out[1]);
    in_ = in[1];
    out_ = out[0];
  }
  if (pid_ < 0) throw std::runtime_error("fork");
  fcntl(in_, F_SETFL, O_NONBLOCK);
  fcntl(out_, F_SETFL, O_NONBLOCK);
}

Child::~Child() {
  close_input();
  if (out_ >= 0) close(out_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void Child::close_input() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

// Moves bytes both ways until the deadline, the end of the output, or (with
// input) until all of it is sent. Returns false when the output has ended.
bool Child::pump(std::chrono::steady_clock::time_point until, const std::string* input,
                 std::size_t* sent) {
  while (out_ >= 0) {
    const bool sending = input != nullptr && *sent < input->size() && in_ >= 0;
    if (input != nullptr && !sending) return true;
    // Past the deadline, what is ready is still taken.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    pollfd fds[2] = {{out_, POLLIN, 0}, {sending ? in_ : -1, POLLOUT, 0}};
    const int ready = poll(fds, 2, static_cast<int>(std::max(left, 0ms).count()));
    if (ready == 0 || (ready < 0 && errno != EINTR)) return true;
    if (fds[0].revents != 0) {
      char buffer[1 << 16];
      const ssize_t n = read(out_, buffer, sizeof buffer);
      if (n > 0) {
        keep(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EAGAIN) {
        close(out_);
        out_ = -1;
        return false;
      }
    }
    if (sending && fds[1].revents != 0) {
      const ssize_t n = write(in_, input->data() + *sent, input->size() - *sent);
      if (n > 0) {
        *sent += static_cast<std::size_t>(n);
      } else if (n < 0 && errno != EAGAIN) {
        close_input();  // the child has closed its input: the rest is not read
      }
    }
  }
  return false;
}

// Takes bytes of its output, up to the cap; what comes after is dropped.
void Child::keep(const char* bytes, std::size_t size) {
  if (result_.output_capped) return;
  std::string& kept = result_.output;
  // A long output gets room up to the cap at once, not a copy at each doubling.
  const std::uint64_t room = std::min(cap_, output_cap) + (1 << 16);
  if (kept.size() >= (1 << 20) && kept.capacity() < room) kept.reserve(room);
  kept.append(bytes, size);
  result_.output_size += size;
  if (kept.size() / 2 > tail_) kept.erase(0, kept.size() - tail_);
  if (result_.output_size > cap_) {
    result_.output_capped = true;
    stop_over_cap(pid_, cap_);
  }
}

bool Child::reap(bool block) {
  if (pid_ <= 0) return true;
  int status = 0;
  const pid_t done = waitpid(pid_, &status, block ? 0 : WNOHANG);
  if (done != pid_) return false;
  pid_ = -1;
  note_end(result_, status);
  if (result_.signal == SIGXCPU) throw OverCpuCap(cpu_);
  return true;
}

void Child::send(const std::string& bytes, EarlyStop early_stop) {
  if (end_of_file_ && !read_calls_) read_calls_ = read_calls(pid_);
  const bool closed_before = in_ < 0;
  std::size_t sent = 0;
  const bool output_open = pump(std::chrono::steady_clock::now() + patience, &bytes, &sent);
  if (sent == bytes.size()) return;
  const bool stopped = in_ < 0 || !output_open;
  if (stopped && early_stop == EarlyStop::allowed) return;
  ADD_FAILURE() << "sent " << sent << " of " << bytes.size() << " bytes: "
                << (closed_before  ? "its input was closed before"
                    : in_ < 0      ? "the program has ended or closed its input"
                    : !output_open ? "the program has ended"
                                   : "the program did not take the rest within " +
                                         std::to_string(patience.count()) + " s");
}

void Child::type_end_of_file() {
  send(std::string(1, end_of_file_.value()));
}

Rest Child::rest() {
  const auto take_output = [this] { pump(std::chrono::steady_clock::now(), nullptr, nullptr); };
  // A terminal hands typed bytes on after send() has returned: until then
  // the program still sleeps in the read that they end.
  const Rest rest = wait_for_rest_after(pid_, take_output, read_calls_, cpu_);
  read_calls_.reset();
  // What it wrote before it fell asleep is in the pipe by now.
  take_output();
  if (rest == Rest::ended) finish();
  return rest;
}

const Result& Child::finish(std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  if (pump(until, nullptr, nullptr) && !result_.output_capped) {
    // Output still open at the deadline: the program hangs or writes without end.
    result_.timed_out = !reap(false);
  }
  if (pid_ > 0 && (result_.timed_out || result_.output_capped)) kill(pid_, SIGKILL);
  // Its output has ended: the end follows, on a busy machine not at once.
  const auto end_by = std::chrono::steady_clock::now() + patience;
  while (!reap(false)) {
    if (std::chrono::steady_clock::now() >= end_by) {
      result_.timed_out = true;
      kill(pid_, SIGKILL);
      reap(true);
      break;
    }
    usleep(1000);
  }
  return result_;
}

const Result& Child::drain(std::size_t tail, std::uint64_t cap) {
  tail_ = tail;
  cap_ = cap;
  std::uint64_t before = 0;
  do {
    before = result_.output_size;
    if (!pump(std::chrono::steady_clock::now() + patience, nullptr, nullptr)) break;
  } while (result_.output_size != before);
  finish(0ms);
  if (result_.output.size() > tail) result_.output.erase(0, result_.output.size() - tail);
  return result_;
}

pid_t start(const std::string& path, int input, int output, const Script& script,
            std::chrono::seconds cpu) {
  // Made before the fork: the child only sets up its streams and calls exec.
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    env.emplace_back(*e);
  env.push_back("SCRIPT_DRAWS=" + script.draws);
  env.push_back("SCRIPT_CLOCK=" + script.clock);
  std::vector<char*> envp;
  for (std::string& e : env)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  // The programs of a build for another CPU start through its emulator
  // (qemu-user); a tool of this machine, such as /bin/sh, starts as it is.
  const char* const emulator = PROGRAM_EMULATOR;
  std::vector<char*> argv;
  if (*emulator != '\0' && of_the_build(path)) argv.push_back(const_cast<char*>(emulator));
  argv.push_back(const_cast<char*>(path.c_str()));
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    // The test ignores SIGPIPE; the program starts as from a shell, without that.
    std::signal(SIGPIPE, SIG_DFL);
    // A file it writes ends at the cap: the write past it raises SIGXFSZ,
    // which ends the program (and leaves no core).
    std::signal(SIGXFSZ, SIG_DFL);
    // Past its CPU time SIGXCPU ends it; a second later SIGKILL, should it
    // have set that signal aside.
    std::signal(SIGXCPU, SIG_DFL);
    const rlimit file_size{output_cap, output_cap};
    const auto seconds = static_cast<rlim_t>(cpu.count());
    const rlimit cpu_time{seconds, seconds + 1};
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_FSIZE, &file_size);
    setrlimit(RLIMIT_CPU, &cpu_time);
    setrlimit(RLIMIT_CORE, &no_core);
    if (input >= 0 && isatty(input)) {
      // At a terminal: a session of its own, with the terminal as its
      // controlling terminal, as a shell starts a program at a console.
      setsid();
      ioctl(input, TIOCSCTTY, 0);
    }
    if (input < 0) close(STDIN_FILENO);
    if (input >= 0) dup2(input, STDIN_FILENO);
    if (output < 0) close(STDOUT_FILENO);
    if (output >= 0) dup2(output, STDOUT_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

void stop_over_cap(pid_t pid, std::uint64_t cap) {
  kill(pid, SIGKILL);
  ADD_FAILURE() << "stopped: the program wrote more than the cap of " << cap << " bytes";
}

void read_into(std::string& bytes, int fd, pid_t pid, std::uint64_t cap) {
  char buffer[1 << 16];
  while (bytes.size() <= cap) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  stop_over_cap(pid, cap);
}

std::ostream& operator<<(std::ostream& out, const Ending& e) {
  if (e.timed_out) return out << "still running after the time limit";
  if (e.signal == SIGXFSZ)
    return out << "ended by SIGXFSZ: it wrote more than the cap of " << output_cap
               << " bytes into a file";
  if (e.exited) return out << "exit status " << e.status;
  return out << "killed by signal " << e.signal;
}

Ending wait_for(pid_t pid, std::chrono::seconds cpu) {
  Ending e;
  const auto until = std::chrono::steady_clock::now() + patience;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      note_end(e, status);
      e.timed_out = true;
      return e;
    }
    usleep(1000);
  }
  note_end(e, status);
  if (e.signal == SIGXCPU) throw OverCpuCap(cpu);
  if (e.signal == SIGXFSZ) ADD_FAILURE() << e;
  return e;
}

std::string output_from_file(const std::string& path, const std::string& input,
                             const Script& script) {
  MemoryFile file;
  file.fill(input);
  MemoryFile output;
  const Ending e = wait_for(start(path, file.fd(), output.fd(), script));
  EXPECT_TRUE(ended_well(e)) << path << ": " << e;
  return output.contents();
}

Result run(const std::string& path, const std::string& input, const Script& script,
           std::uint64_t cap, std::chrono::seconds cpu, EarlyStop early_stop) {
  Child child(path, script, Streams::pipes, cap, cpu);
  child.send(input, early_stop);
  child.close_input();
  return child.finish();
}

void expect_ends_after_lines(Child& child, int lines) {
  for (int line = 1; line <= lines; ++line) {
    EXPECT_EQ(child.rest(), Rest::reading) << "before line end " << line << " of " << lines;
    child.send("\n");
  }
  // Otherwise the Child kills it: the pause that waits on needs no patience.
  ASSERT_EQ(child.rest(), Rest::ended) << "after " << lines << " line ends";
  const Result result = child.finish();
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.status, 0);
}

void expect_ends_at_every_byte(const std::string& path, const std::string& input,
                               const Script& script, std::uint64_t cap) {
  for (std::size_t length = 0; length <= input.size(); ++length) {
    const std::string prefix = input.substr(0, length);
    const Result result = run(path, prefix, script, cap);
    EXPECT_TRUE(ended_well(result) && !result.output_capped)
        << path << " on input \"" << prefix << "\": " << result << ", output "
        << result.output.size() << " bytes";
  }
}

namespace {

// The bytes in quotes, with line ends, tabs and the bytes outside printable
// ASCII escaped.
std::string quoted(std::string_view bytes) {
  std::ostringstream shown;
  shown << '"';
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    if (c == '\n') {
      shown << "\\n";
    } else if (c == '\t') {
      shown << "\\t";
    } else if (c == '"' || c == '\\') {
      shown << '\\' << byte;
    } else if (c < 0x20 || c >= 0x7f) {
      shown << "\\x"
            << "0123456789ABCDEF"[c >> 4] << "0123456789ABCDEF"[c & 15];
    } else {
      shown << byte;
    }
  }
  shown << '"';
  return shown.str();
}

// A few bytes of the text from `at` on.
std::string from_here(std::string_view text, std::size_t at) {
  if (at >= text.size()) return "(its end)";
  return quoted(text.substr(at, 60)) + (at + 60 < text.size() ? "..." : "");
}

}  // namespace

testing::AssertionResult same_output(std::string_view written, std::string_view expected) {
  const auto parted =
      std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
  if (parted.first == written.end() && parted.second == expected.end())
    return testing::AssertionSuccess();
  const auto at = static_cast<std::size_t>(parted.first - written.begin());
  const auto line = 1 + std::count(written.begin(), parted.first, '\n');
  const std::size_t before = std::min<std::size_t>(at, 40);
  return testing::AssertionFailure()
         << written.size() << " bytes written, " << expected.size()
         << " expected. They part at byte " << at << " (line " << line << "), "
         << (at == 0 ? "at the start"
                     : "behind " + std::string(at > before ? "..." : "") +
                           quoted(written.substr(at - before, before)))
         << "\n  written:  " << from_here(written, at)
         << "\n  expected: " << from_here(expected, at);
}

std::vector<std::string> tab_fields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (std::size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', at)) {
    fields.push_back(text.substr(at, tab - at));
    at = tab + 1;
  }
  return fields;
}

}  // namespace testing_support
