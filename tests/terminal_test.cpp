// Every program at a terminal, where students use them: the dialogue typed
// line by line or all at once, and Ctrl-D, which ends the input for good.
#include "tests/terminal.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program.hpp"
#include "tests/program_table.hpp"

namespace {

using testing_support::as_at_a_terminal;
using testing_support::Child;
using testing_support::ended_well;
using testing_support::output_from_file;
using testing_support::ProgramEntry;
using testing_support::Rest;
using testing_support::Result;
using testing_support::same_output;
using testing_support::scripted;
using testing_support::Streams;

// The lines of a text, each with its line end; a last line without one
// counts too.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t line_end = text.find('\n', at);
    const std::size_t end = line_end == std::string::npos ? text.size() : line_end + 1;
    lines.push_back(text.substr(at, end - at));
    at = end;
  }
  return lines;
}

class AtATerminal : public testing::TestWithParam<ProgramEntry> {
 protected:
  std::string path() const { return scripted(GetParam().name); }
  std::string sample() const { return GetParam().sample; }

  // What the program wrote, from a terminal, is what it writes into a file
  // for the same input, and it ended with status 0.
  void expect_as_from_a_file(Child& child, const std::string& typed) {
    const Result& result = child.finish();
    EXPECT_TRUE(ended_well(result)) << result;
    EXPECT_TRUE(same_output(result.output, as_at_a_terminal(output_from_file(path(), typed))));
  }
};

// As a student types: each line when the program waits for it.
TEST_P(AtATerminal, DialogueTypedLineByLine) {
  Child child(path(), {}, Streams::terminal);
  for (const std::string& line : lines_of(sample())) {
    ASSERT_EQ(child.rest(), Rest::reading) << "before the line \"" << line << "\"";
    child.send(line);
  }
  ASSERT_EQ(child.rest(), Rest::ended);
  expect_as_from_a_file(child, sample());
}

// Typed ahead: the terminal hands the lines on one by one as they are read.
TEST_P(AtATerminal, DialogueTypedAllAtOnce) {
  Child child(path(), {}, Streams::terminal);
  child.send(sample());
  // One that waits for more where it should end is stopped at once.
  ASSERT_EQ(child.rest(), Rest::ended);
  expect_as_from_a_file(child, sample());
}

// A terminal, unlike a pipe, gives its end once: a read after Ctrl-D waits
// for new typing. Every read after it must return at once all the same.
TEST_P(AtATerminal, EndOfFileEndsTheInputForGood) {
  const std::string first_line = lines_of(sample()).front();
  for (const std::string& typed : {std::string(), first_line}) {
    SCOPED_TRACE("Ctrl-D after \"" + typed + "\"");
    Child child(path(), {}, Streams::terminal);
    if (!typed.empty()) {
      ASSERT_EQ(child.rest(), Rest::reading);
      child.send(typed);
    }
    ASSERT_EQ(child.rest(), Rest::reading);
    child.type_end_of_file();
    ASSERT_EQ(child.rest(), Rest::ended);
    expect_as_from_a_file(child, typed);
  }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, AtATerminal,
                         testing::ValuesIn(testing_support::program_table),
                         [](const testing::TestParamInfo<ProgramEntry>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
