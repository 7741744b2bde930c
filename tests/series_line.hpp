// Reading the series line out of a program's output.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/program.hpp"

namespace testing_support {

struct SeriesLine {
  std::vector<std::string> values;  // each written followed by a tab
  std::string summary;              // what follows the last tab
};

// The values of a series line and what follows its last tab (all of it when
// there is no tab).
inline SeriesLine split_series_line(const std::string& line) {
  const std::size_t last_tab = line.rfind('\t');
  if (last_tab == std::string::npos) return {{}, line};
  return {tab_fields(line), line.substr(last_tab + 1)};
}

// The series written behind the last occurrence of `prompt`, in an output
// that ends with `end`.
inline SeriesLine series_line(const std::string& output, const std::string& prompt,
                              const std::string& end) {
  const std::size_t prompt_at = output.rfind(prompt);
  // What went otherwise, in its first bytes.
  if (prompt_at == std::string::npos) return {{}, "(no prompt) " + output.substr(0, 200)};
  if (!output.ends_with(end)) return {{}, "(another end) " + output.substr(prompt_at, 200)};
  const std::size_t from = prompt_at + prompt.size();
  return split_series_line(output.substr(from, output.size() - end.size() - from));
}

// The series line of the first pass of `output`, which begins with `head`
// (the intro and the prompts); the line ends at the first line feed behind it.
inline SeriesLine first_line(const std::string& output, const std::string& head) {
  EXPECT_EQ(output.substr(0, head.size()), head);
  const std::size_t end = output.find('\n', head.size());
  return split_series_line(output.substr(head.size(), end - head.size()));
}

// How often each value was written.
inline std::map<std::string, int> counts(const std::vector<std::string>& values) {
  std::map<std::string, int> result;
  for (const std::string& value : values)
    ++result[value];
  return result;
}

// {"1 2 3", 5461}: each of the values 1, 2 and 3 written 5461 times.
inline std::map<std::string, int> outcomes(
    std::initializer_list<std::pair<const char*, int>> groups) {
  std::map<std::string, int> result;
  for (const auto& [values, count] : groups) {
    std::istringstream list(values);
    for (std::string value; list >> value;)
      result[value] = count;
  }
  return result;
}

}  // namespace testing_support
