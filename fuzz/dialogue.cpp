// Fuzz target: one program's whole dialogue on any standard input, with the
// draws and clock of draws.hpp. The program's main runs in this process afresh
// for every input (its source is built with -Dmain=<name>_main). It must end
// with status 0, and its output must begin with its first text.
//
// A run ends early when its series need more draws than the budget: a long
// series is no fault. What it writes besides its drawn values is bounded by
// its input, since every pass and every message follows a read; more than
// 1024 bytes a byte of input is writing without end, a finding. So is a pass
// or game more than the letters j and J in the input can start.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/number_text.hpp"
#include "fuzz/draws.hpp"
#include "tests/memory_file.hpp"
#include "tests/program_table.hpp"

int FUZZ_PROGRAM_MAIN();

namespace {

constexpr std::size_t text_per_input_byte = 1024;

const testing_support::ProgramEntry* program = nullptr;
testing_support::MemoryFile input_file;
testing_support::MemoryFile output_file;

[[noreturn]] void broken(const char* what, const std::string& output) {
  std::fprintf(stderr, "%s: %s (%zu bytes written)\n", FUZZ_PROGRAM_NAME, what, output.size());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  program = testing_support::find_program(FUZZ_PROGRAM_NAME);
  if (program == nullptr) {
    std::fprintf(stderr, "%s has no line in tests/program_table.hpp\n", FUZZ_PROGRAM_NAME);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  input_file.fill(data, size);
  output_file.clear();
  fuzzing::restart_draws();
  // A drawn value and its tab take at most number_text_size + 1 bytes.
  // A series without draws is cut short at a few values' worth of output instead.
  const std::size_t cap = program->series_without_draws
                              ? text_per_input_byte
                              : text_per_input_byte * (size + 2) +
                                    (console::number_text_size + 1) * fuzzing::draw_budget;
  console::restart(input_file.fd(), output_file.fd(), cap);

  int status = -1;
  bool long_series = false;
  bool capped = false;
  try {
    status = FUZZ_PROGRAM_MAIN();
  } catch (const fuzzing::DrawBudget&) {
    long_series = true;
  } catch (const console::OutputCap&) {
    capped = true;
  }
  try {
    console::cout.flush();  // the cap is checked where the output goes out
  } catch (const console::OutputCap&) {
    capped = true;
  }
  const std::string output = output_file.contents();

  const auto answers = static_cast<std::size_t>(std::count(input.begin(), input.end(), 'j') +
                                                std::count(input.begin(), input.end(), 'J'));
  if (fuzzing::seedings() > answers + 1) broken("begins more passes than its answers", output);
  if (capped && !program->series_without_draws)
    broken("writes more than its input explains", output);
  if (!long_series && !capped && status != 0) broken("ends with a status other than 0", output);
  if (!output.starts_with(program->first_text))
    broken("does not begin with its first text", output);
  return 0;
}
