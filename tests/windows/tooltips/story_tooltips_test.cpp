#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/booted_game.h"
#include "engine/ui/ui_system.h"
#include "narrative/answers/parameter_button_changer.h"
#include "save/save_load_manager.h"

namespace windows {
namespace {

// The first scene of the story in the game itself, read to its answers.
class StoryTooltipsTest : public app::testing::BootedGame {
 protected:
  virtual std::string Scene() const { return "Ch1_EelsAtTheWeir"; }

  void SetUp() override {
    BootedGame::SetUp();
    save::SaveLoadManager::Instance()->CreateSaveLoadSlot(false, false);
    Manager().LoadScene(Scene());
    ASSERT_TRUE(player.WaitUntil([this] { return Find("ClickPanel") != nullptr; }, 100'000, "the scene"));
    // Read the text, a page at a time, until the answers take the picture's place.
    ASSERT_TRUE(ReadUntil([this] { return Find("Answer1")->IsActiveInHierarchy(); }));
    player.Wait(2);
  }

  // Turns the pages that can be turned, as a reader does, until the condition holds.
  ::testing::AssertionResult ReadUntil(const std::function<bool()>& condition) {
    for (int page = 0; page < 60 && !condition(); ++page) {
      player.Wait(1);
      std::vector<engine::Object*> arrows;
      game.World().VisitObjects(
          [&](engine::Object& object) {
            if (object.Name() == "NextPage" && player.Pressable(object)) arrows.push_back(&object);
          },
          false);
      // A spread may have an arrow on each page; each is tried in turn.
      if (!arrows.empty()) (void)player.Click(*arrows[static_cast<std::size_t>(page) % arrows.size()]);
    }
    if (condition()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the pages ran out first";
  }

  engine::Object* Find(std::string_view name) { return game.World().FindObject(name, true); }
  engine::Rect OnScreen(const engine::Object& object) { return engine::UiSystem::Of(game.World()).WindowRect(object); }
  void Keep(const std::string& name) const {
    if (const char* shots = std::getenv("VOSTEL_SCREENSHOTS")) {
      ASSERT_TRUE(player.SaveScreenshot(std::filesystem::path(shots) / (name + ".png")));
    }
  }
};

TEST_F(StoryTooltipsTest, AnAnswerShowsWhatItWillChangeAndTheStoryGoesOn) {
  ASSERT_TRUE(player.Click(*Find("Answer1")));
  player.Wait(0.5);
  Keep("story_answer_tooltip");
  engine::Object& tooltip = *Find("BigConsequenceTooltip");
  ASSERT_TRUE(tooltip.IsActiveInHierarchy());
  EXPECT_TRUE(player.Sees("What will change"));
  const engine::Rect shown = OnScreen(tooltip);
  for (const char* free : {"Answer1", "Answer2", "Answer3", "ChoiseDescription"}) {
    const engine::Rect control = OnScreen(*Find(free));
    EXPECT_TRUE(shown.Max.X <= control.Min.X || control.Max.X <= shown.Min.X || shown.Max.Y <= control.Min.Y ||
                control.Max.Y <= shown.Min.Y)
        << free;
  }
  // The same in the languages whose words run longest and whose letters are widest.
  for (const core::Languages language : {core::Languages::Rus, core::Languages::Jap, core::Languages::Eng}) {
    Manager().SetGameLanguage(language);
    ASSERT_TRUE(player.Click(*Find("Answer2")));
    ASSERT_TRUE(player.Click(*Find("Answer1")));
    player.Wait(0.5);
    EXPECT_TRUE(tooltip.IsActiveInHierarchy());
    Keep("story_answer_tooltip_" + engine::EnumName(language));
  }
  engine::Object& confirm = *Find("Answer1")->Find("Confirm");
  ASSERT_TRUE(player.Pressable(confirm));
  ASSERT_TRUE(player.Click(confirm));
  player.Wait(1);
  EXPECT_FALSE(tooltip.IsActiveInHierarchy()) << "choosing the answer closes its tooltips";

  EXPECT_TRUE(player.NoErrors());
}

// The dare on the ice: holding the rope needs a curious child, which the hero is not yet.
class LockedAnswerTest : public StoryTooltipsTest {
 protected:
  std::string Scene() const override { return "Ch1_ThinIce"; }
};

TEST_F(LockedAnswerTest, ALockedAnswerSaysWhatItNeedsBesideWhatItWouldChange) {
  for (const core::Languages language : {core::Languages::Rus, core::Languages::Jap, core::Languages::Eng}) {
    Manager().SetGameLanguage(language);
    ASSERT_TRUE(player.Click(*Find("Answer1")));
    ASSERT_TRUE(player.Click(*Find("Answer2")));
    player.Wait(0.5);
    Keep("story_locked_answer_" + engine::EnumName(language));
    engine::Object& conditions = *Find("ConditionTooltip");
    engine::Object& consequences = *Find("BigConsequenceTooltip");
    ASSERT_TRUE(conditions.IsActiveInHierarchy());
    ASSERT_TRUE(consequences.IsActiveInHierarchy());
    const engine::Rect needs = OnScreen(conditions);
    const engine::Rect changes = OnScreen(consequences);
    EXPECT_LE(needs.Max.X, changes.Min.X) << "side by side";
    for (const char* free : {"Answer1", "Answer2", "Answer3"}) {
      EXPECT_LE(changes.Max.X, OnScreen(*Find(free)).Min.X) << free;
    }
  }
  EXPECT_TRUE(player.Sees("You cannot choose this yet"));
  EXPECT_TRUE(player.Sees("Curiosity at least "));
  EXPECT_FALSE(player.Pressable(*Find("Answer2")->Find("Confirm"))) << "a locked answer cannot be chosen";
}

// A locked button of the HUD says when it opens while a finger rests on it, below the bar and inside the window.
TEST_F(StoryTooltipsTest, ALockedHudButtonSaysWhenItOpens) {
  engine::Object& map = *player.Find("Hud/Bar/Buttons/MapButton");
  const engine::Vec2 at = OnScreen(map).Centre();
  game.Host().Inject({.Kind = engine::InputKind::PointerMove, .Position = at});
  game.Host().Inject({.Kind = engine::InputKind::PointerDown, .Position = at, .Pointer = 1, .Button = 1});
  player.Wait(0.3);
  Keep("story_hud_tooltip");
  engine::Object& tooltip = *Find("Simple_tooltip");
  ASSERT_TRUE(tooltip.IsActiveInHierarchy());
  const engine::Rect shown = OnScreen(tooltip);
  const engine::Vec2 window = engine::UiSystem::Of(game.World()).WindowSize();
  EXPECT_GT(shown.Min.Y, OnScreen(*player.Find("Hud/Bar")).Max.Y - 1) << "below the bar";
  EXPECT_TRUE(shown.Min.X >= 0 && shown.Max.X <= window.X && shown.Max.Y <= window.Y);
  EXPECT_TRUE(player.Sees("Opens in Peace"));
  game.Host().Inject({.Kind = engine::InputKind::PointerUp, .Position = at, .Pointer = 1, .Button = 1});
  game.Host().Inject({.Kind = engine::InputKind::PointerMove, .Position = {at.X, 600}});
  player.Wait(2.5);
  EXPECT_FALSE(tooltip.IsActiveInHierarchy()) << "it stays a moment after the finger lifts, then goes";
}

}  // namespace
}  // namespace windows
