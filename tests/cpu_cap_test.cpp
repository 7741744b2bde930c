// A program that spins without end is ended by its cap of CPU time, and the
// test stops at once, wherever it waits on the program.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "tests/memory_file.hpp"
#include "tests/program.hpp"

namespace {

using testing_support::Child;
using testing_support::cpu_cap;
using testing_support::MemoryFile;
using testing_support::OverCpuCap;
using testing_support::Streams;

const std::string spin = testing_support::scripted("spin");

std::string over_cap(std::chrono::seconds cpu) {
  // The message carries the cap in whole seconds, so a run ended under the wrong cap gives a
  // different text.
  return "ended by SIGXCPU: the program used more than the cap of " + std::to_string(cpu.count()) +
         " s of CPU time";
}

// What the wait threw.
std::string thrown_by(const std::function<void()>& wait) {
  // Only OverCpuCap is caught, so any other exception escapes and fails the test. A wait that
  // returns yields "(nothing)", which never matches over_cap.
  try {
    wait();
  } catch (const OverCpuCap& over) {
    return over.what();
  }
  return "(nothing)";
}

TEST(CpuCap, AChildThatSpinsStopsTheTestWhereverItWaits) {
  // This cap lies one second above the default, so the message shows that the child's own cap was
  // applied.
  const std::chrono::seconds own_cap = cpu_cap + std::chrono::seconds(1);
  const struct {
    const char* name;
    Streams streams;
    bool rests;  // else it waits for the end
    std::chrono::seconds cpu;
  } cases[] = {
      {"rest at pipes", Streams::pipes, true, cpu_cap},
      {"rest at a terminal", Streams::terminal, true, cpu_cap},
      {"end, with a cap of its own", Streams::pipes, false, own_cap},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Child child(spin, {}, c.streams, testing_support::output_cap, c.cpu);
    EXPECT_EQ(thrown_by([&] {
                // rest waits until the program pauses, while finish waits for its end. The
                // spinning program reaches neither, so each wait must throw.
                if (c.rests) {
                  child.rest();
                } else {
                  child.finish();
                }
              }),
              over_cap(c.cpu));
  }
}

TEST(CpuCap, AStartedProgramThatSpinsStopsTheTestWhereverItWaits) {
  for (const bool waits_for_a_rest : {true, false}) {
    SCOPED_TRACE(waits_for_a_rest ? "rest" : "end");
    MemoryFile output;
    // start is given no cap, so the expected message names the default cpu_cap.
    const pid_t pid = testing_support::start(spin, -1, output.fd());
    EXPECT_EQ(thrown_by([&] {
                // If wait_for_rest throws, wait_for is never reached. The false case tests
                // wait_for alone.
                if (waits_for_a_rest) testing_support::wait_for_rest(pid);
                testing_support::wait_for(pid);
              }),
              over_cap(cpu_cap));
  }
}

}  // namespace
