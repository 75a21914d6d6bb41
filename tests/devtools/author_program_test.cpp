/*
 * Runs the built authoring program as a separate process and compares its exit status and printed
 * text with a table of command lines. RunAuthor does the running and the single test walks the
 * table, with one more case added when the scene it needs exists. The commands run against the
 * source tree's own content, so a fault there fails the `check` case.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "support/folders.h"

namespace devtools {
namespace {

struct Outcome {
  // Stays -1 when the program could not be started, and is also -1 when it did not exit normally,
  // so it matches no expected status.
  int Status = -1;
  std::string Output;
};

// Runs the authoring program with the arguments, its two outputs together.
Outcome RunAuthor(const std::string& arguments) {
  // A shell reads this string, so arguments are split at spaces.
  const std::string command = (testing_support::BuildFolder() / "vostel-author").string() + " " + arguments + " 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  // A longer line arrives in several pieces, which are joined again in Output.
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) outcome.Output += buffer.data();
  const int status = pclose(pipe);
  outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(AuthorProgramTest, SaysWhatWentWrongAndFailsWithItsStatus) {
  const testing_support::TempFolder folder;
  const std::string content = "--content " + (testing_support::SourceFolder() / "content").string();
  const struct {
    std::string Arguments;
    // 2 marks a command line that is wrong in itself, 1 a well-formed command that could not be
    // carried out, 0 success.
    int Status;
    const char* Says;
  } cases[] = {
      {"--help", 0, "Usage: vostel-author COMMAND"},
      {"", 2, "Usage: vostel-author COMMAND"},
      {"frob", 2, "unknown command frob"},
      {"export --language", 2, "--language needs a value"},
      {"--content " + (folder.Path() / "none").string() + " export", 1, "there is no content folder"},
      {content + " export Nowhere --folder " + folder.Path().string(), 1, "There is no scene Nowhere."},
      {content + " --language Klingon export", 2, "the content has no language Klingon"},
      {content + " bake Nowhere", 1, "there is no story scene Nowhere"},
      {content + " bake", 2, "bake takes one scene"},
      {content + " scenes chapter9", 1, "there is no scene folder"},
      {content + " check", 0, "The content has no fault."},
  };
  // The table's struct has no name, so its type is taken from an element, stripped of const and
  // reference. The copy can grow, which the array cannot.
  std::vector<std::remove_cvref_t<decltype(cases[0])>> all(std::begin(cases), std::end(cases));
  // A scene of the book is written the short way, with nothing on its objects to bake.
  if (std::filesystem::exists(testing_support::SourceFolder() / "content/story/chapter1/Ch1_ThinIce.lua")) {
    all.push_back({content + " bake Ch1_ThinIce", 1, "carries no content on its objects"});
  }
  for (const auto& entry : all) {
    const Outcome outcome = RunAuthor(entry.Arguments);
    EXPECT_EQ(outcome.Status, entry.Status) << entry.Arguments << "\n" << outcome.Output;
    EXPECT_NE(outcome.Output.find(entry.Says), std::string::npos) << entry.Arguments << "\n" << outcome.Output;
  }
}

}  // namespace
}  // namespace devtools
