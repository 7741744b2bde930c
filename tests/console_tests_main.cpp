// The console layer runs inside this test process, so a read or a write that
// spins without end would hold it for good: each test may use the CPU cap,
// and past it SIGXCPU ends the process with a word on why.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "tests/cpu_cap.hpp"

namespace {

char why[128];
int why_size = 0;

void say_why_and_end(int) {
  write(STDERR_FILENO, why, static_cast<std::size_t>(why_size));
  _exit(1);
}

// The limit counts the CPU time of the whole process: each test starts it
// anew from what the tests before have used.
class CpuCapPerTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    rlimit cpu{};
    getrlimit(RLIMIT_CPU, &cpu);
    // Whole seconds used, rounded up: the test gets at least the cap.
    cpu.rlim_cur = static_cast<rlim_t>(self.ru_utime.tv_sec + self.ru_stime.tv_sec + 1 +
                                       testing_support::cpu_cap.count());
    setrlimit(RLIMIT_CPU, &cpu);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  why_size = std::snprintf(why, sizeof why,
                           "\nended by SIGXCPU: the test used more than the cap of %lld s of "
                           "CPU time\n",
                           static_cast<long long>(testing_support::cpu_cap.count()));
  std::signal(SIGXCPU, say_why_and_end);
  testing::UnitTest::GetInstance()->listeners().Append(new CpuCapPerTest);
  return RUN_ALL_TESTS();
}
