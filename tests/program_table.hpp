// Every program, for the tests that run all of them alike (output faults) and
// for the fuzz targets of their dialogues: one line a program.
#pragma once

#include <ostream>
#include <string_view>

namespace testing_support {

struct ProgramEntry {
  const char* name;
  // What the program writes before its first read, when its first draw is 0
  // (as in the scripted twin with its default script, and in the fuzz targets).
  const char* first_text;
  const char* sample;  // an input that runs a short dialogue to its end
  // An input that draws one series of 200000 values and ends (the draw
  // programs only).
  const char* long_series = nullptr;
  // Its series come from a recurrence, not from draws: the fuzz target's
  // draw budget does not bound them, so its output cap is no finding.
  bool series_without_draws = false;
};

inline constexpr const char* raw_intro =
    "\n\nDas Programm ermittelt ganzzahlige Zufallszahlen aus dem Bereich 0 bis RAND_MAX (32.767)";
inline constexpr const char* unit_intro =
    "\n\nDas Programm ermittelt Zufallszahlen aus dem Bereich [0 ; 1]";
inline constexpr const char* coin_intro =
    "\n\nDas Programm ermittelt Zufallszahlen 0 oder 1 (z.B. Muenzwurf)";
inline constexpr const char* dice_intro =
    "\n\nDas Programm ermittelt Zufallszahlen zwischen 1 und 6 (z.B. Wuerfelexperiment)";
inline constexpr const char* walk_intro =
    "\n\nDas Programm ermittelt die Zufallszahlen -1 und 1 (z.B. symmetrische Irrfahrt)";
inline constexpr const char* biased_intro =
    "\n\nDas Programm ermittelt die Zufallszahlen  1 mit der Wahrscheinlichkeit p ";
inline constexpr const char* range_intro =
    "\n\nEin Programm, das Ihnen Zufallszahlen innerhalb gewuenschter Grenzen ausgibt.\n\n";
// The count prompt as every repeating program writes it, behind two line
// feeds; dice_faces_once and affine_mod begin with it, without them.
inline constexpr const char* count_prompt =
    "\n\nGeben Sie die Anzahl der gewuenschten Zufallszahlen ein: ";
inline constexpr const char* first_count_prompt = count_prompt + 2;
// The draw 0 gives the number 0 in both games.
inline constexpr const char* game_head =
    "0\t\n\nRaten Sie nun eine Zufallsziffer aus dem Intervall von 0 bis 100.\t";

inline constexpr const char* two_passes = "3\nj\n12\nn\n\n";
inline constexpr const char* long_pass = "200000\nn\n\n";

inline constexpr ProgramEntry program_table[] = {
    {"raw_integers", raw_intro, two_passes, long_pass},
    {"unit_interval", unit_intro, two_passes, long_pass},
    {"coin_scaled", coin_intro, two_passes, long_pass},
    {"coin_modulo", coin_intro, two_passes, long_pass},
    {"dice_scaled", dice_intro, two_passes, long_pass},
    {"dice_modulo", dice_intro, two_passes, long_pass},
    {"walk_scaled", walk_intro, two_passes, long_pass},
    {"walk_modulo", walk_intro, two_passes, long_pass},
    {"biased_coin", biased_intro, "0.5\n3\nj\n0.25\n12\nn\n\n", "0.5\n200000\nn\n\n"},
    {"range_scaled", range_intro, "1\n6\n3\nj\n-3\n3\n2\nn\n\n", "1\n6\n200000\nn\n\n"},
    {"range_modulo", range_intro, "1\n6\n3\nj\n5\n4\n2\nn\n\n", "1\n6\n200000\nn\n\n"},
    {"dice_faces_once", first_count_prompt, "5\n6\n\n\n", "200000\n6\n\n\n"},
    {"dice_faces_repeat", count_prompt, "3\n6\nj\n12\n-6\nn\n\n", "200000\n6\nn\n\n"},
    {"affine_mod", first_count_prompt, "3\n65536\n-9\n-5\n32768\n\n\n",
     "200000\n1103515245\n12345\n32768\n1\n\n\n", true},
    {"guess_hint", game_head, "50\n30\n70\n0\nj\n0\nn\n"},
    {"guess_bounds", game_head, "30\n20\n0\nj\n5\n-1\n0\nn\n"},
};

// A test with a line as its parameter shows its name.
inline void PrintTo(const ProgramEntry& entry, std::ostream* out) {
  *out << entry.name;
}

// The line of the program called `name`, or nullptr.
inline const ProgramEntry* find_program(std::string_view name) {
  for (const ProgramEntry& entry : program_table) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace testing_support
