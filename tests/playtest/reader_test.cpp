#include <gtest/gtest.h>

#include <filesystem>

#include "playtest/reader.h"
#include "support/folders.h"

namespace {

// The game's own content with its flow swapped for one that opens the first scene of the story and nothing after
// it: a reader who finishes that scene must find itself stuck there, and say so.
TEST(PlaytestReader, CallsAGameStuckWhereItsSceneNeverHandsOverAndNamesTheScene) {
  const testing_support::TempFolder folder;
  const std::filesystem::path content = folder.Path() / "content";
  std::filesystem::copy(testing_support::SourceFolder() / "content", content, std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(testing_support::Fixture("playtest/flow.lua"), content / "story/flow.lua",
                             std::filesystem::copy_options::overwrite_existing);

  playtest::Options options;
  options.Content = content;
  playtest::Experience experience;
  const playtest::RunReport run = playtest::Play(options, 7, experience);

  EXPECT_TRUE(run.Failed());
  EXPECT_TRUE(run.Stuck);
  EXPECT_FALSE(run.Finished);
  EXPECT_TRUE(run.ScenesSeen.contains("Ch1_EelsAtTheWeir"));
  EXPECT_NE(run.Failure.find("Ch1_EelsAtTheWeir"), std::string::npos) << run.Failure;
  EXPECT_FALSE(run.LastPresses.empty());
}

}  // namespace
