// The table of programs holds every program that the build makes, and only those.
#include "tests/program_table.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

TEST(ProgramTable, HoldsEveryProgram) {
  std::set<std::string> built;
  std::istringstream names(PROGRAM_NAMES);
  for (std::string name; std::getline(names, name, ',');)
    built.insert(name);
  std::set<std::string> listed;
  for (const testing_support::ProgramEntry& entry : testing_support::program_table)
    listed.insert(entry.name);
  for (const std::string& name : built)
    EXPECT_TRUE(listed.contains(name)) << name << " needs a line in tests/program_table.hpp";
  for (const std::string& name : listed)
    EXPECT_TRUE(built.contains(name)) << name << " is listed but not built";
}

}  // namespace
