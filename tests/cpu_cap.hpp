// The most CPU time that a program in a test may use.
#pragma once

#include <chrono>

namespace testing_support {

// A program that spins without end reaches the cap within seconds, however
// busy the machine, where the patience would take minutes. The cap is far
// above what a program in a test needs. The most that one used, over the
// quick suite on 8 cores, quiet and with 16 busy loops beside it: 0.02 s,
// 0.04 s under the sanitizers, 0.19 s under qemu-user (UNDER_EMULATOR: the
// programs of a build for another CPU).
#if defined(__SANITIZE_ADDRESS__) || defined(UNDER_EMULATOR)
inline constexpr std::chrono::seconds cpu_cap{3};
#else
inline constexpr std::chrono::seconds cpu_cap{1};
#endif

// For the few programs that read a million bytes, play a game for every draw
// value or throw a die 2^24 times: up to 0.5 s, 1.4 s under the sanitizers,
// 5.4 s under qemu-user (the die).
inline constexpr std::chrono::seconds heavy_cpu_cap = 5 * cpu_cap;

}  // namespace testing_support
