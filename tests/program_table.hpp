// Every program, for the tests that run all of them alike (output faults) and
// for the fuzz targets of their dialogues: one line a program.
#pragma once

#include <string_view>

namespace testing_support {

struct ProgramEntry {
  const char* name;
  // What the program writes before its first read, when its first draw is 0
  // (as in the scripted twin with its default script, and in the fuzz targets).
  const char* first_text;
  const char* sample;  // an input that runs a short dialogue to its end
};

inline constexpr const char* dice_intro =
    "\n\nDas Programm ermittelt Zufallszahlen zwischen 1 und 6 (z.B. Wuerfelexperiment)";

inline constexpr ProgramEntry program_table[] = {
    {"dice_scaled", dice_intro, "3\nj\n12\nn\n\n"},
    {"dice_modulo", dice_intro, "3\nj\n12\nn\n\n"},
};

// The line of the program called `name`, or nullptr.
inline const ProgramEntry* find_program(std::string_view name) {
  for (const ProgramEntry& entry : program_table) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace testing_support
