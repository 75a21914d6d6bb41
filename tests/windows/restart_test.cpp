/*
 * Presses the chapter items on the loading screen's time line and checks what a press leads to: no
 * popup in iron man mode or for a chapter the saved game has not reached, and otherwise a popup
 * that asks whether to restart. SetUp opens the screen and waits for the time line, so the
 * fixture's tests start with it in place. They then read the items' looks, the popup and the
 * messages recorded in heard.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "windows/loading_fixture.h"
#include "windows/restart/load_chapter_item_behavior.h"
#include "windows/restart/load_previous_chapter_confirm_popup.h"
#include "windows/restart/restart_events.h"

namespace windows {
namespace {

// The loading screen of a game in its second chapter, its time line run, so that the first two items are reached.
class RestartChapterTest : public LoadingScreenTest {
 protected:
  void SetUp() override {
    LoadingScreenTest::SetUp();
    Manager().IronManMode = false;
    presses.push_back(game.World().GetMessenger().Listen(
        kLoadChapterItemPointerEnter, std::function<void(const int&, const bool&)>([this](int chapter, bool current) {
          heard.emplace_back(chapter, current);
        })));
    Open();
    // A fatal failure in SetUp keeps the test body from running, so no test presses items on a
    // time line that did not arrive.
    ASSERT_TRUE(AwaitTimeLine());
  }

  engine::Object& Item(std::string_view name) { return *game.World().FindObject(name, true); }
  std::string PictureOf(std::string_view item) {
    return Item(item).GetComponentInChildren<engine::Image>(true)->Source.Key();
  }
  engine::Color NameTint(std::string_view item) { return Item(item).GetComponentInChildren<engine::Label>(true)->Tint; }
  engine::Object* Popup() { return game.World().FindObject("LoadPreviousChapterConfirmPopup"); }

  std::vector<engine::Connection> presses;
  std::vector<std::pair<int, bool>> heard;
};

TEST_F(RestartChapterTest, InIronManModeAPressChangesNothing) {
  // Switched on after SetUp has opened the screen, so it is the press that has to look at the
  // mode.
  Manager().IronManMode = true;
  ASSERT_TRUE(player.Click("TeenItem"));
  EXPECT_EQ(PictureOf("TeenItem"), "dot");
  EXPECT_EQ(NameTint("TeenItem"), (engine::Color{0, 0, 0, 1}));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(RestartChapterTest, AChapterBeyondTheSavedGameIgnoresPressesAndThenTakesNoMore) {
  ASSERT_TRUE(player.Click("YouthItem"));
  // The click itself succeeds; after that first press the item is no longer interactable.
  EXPECT_FALSE(Item("YouthItem").GetComponent<engine::Selectable>()->Interactable);
  EXPECT_EQ(PictureOf("YouthItem"), "lock");
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(RestartChapterTest, APressAsksWhetherToRestartThatChapter) {
  ASSERT_TRUE(player.Click("TeenItem"));
  EXPECT_EQ(PictureOf("TeenItem"), "row_marker");
  EXPECT_EQ(NameTint("TeenItem"), (engine::Color{1, 1, 1, 1}));
  // TeenItem stands for chapter 2, the one this game is in, hence true.
  EXPECT_THAT(heard, ::testing::ElementsAre(std::pair{2, true}));
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(player.Sees("Restart the chapter \"Adolescence\""));
}

TEST_F(RestartChapterTest, CancellingPutsTheTimeLineBackAndKeepsThePressedLook) {
  ASSERT_TRUE(player.Click("ChildItem"));
  EXPECT_FLOAT_EQ(SliderValue(), 0);
  ASSERT_TRUE(player.Click("Cancel"));
  player.Frame();
  EXPECT_EQ(Popup(), nullptr);
  // The slider may need several frames to travel back, so the test waits. The exact comparison
  // needs the travel to end on the calculated value itself.
  ASSERT_TRUE(player.WaitUntil([this] { return SliderValue() == Screen()->CalculateSliderValue(); }, 1000,
                               "the time line back at the hero's age"));
  EXPECT_EQ(PictureOf("ChildItem"), "row_marker");
}

TEST_F(RestartChapterTest, ConfirmingRestartsTheChapterFromItsSnapshot) {
  // The snapshot has to exist before Confirm, since the chapter is restarted from it.
  save::SaveLoadManager::Instance()->SaveChapterState();
  auto* parameters = core::KeyChapterParametersController::Initiate();
  // Set to Yes by hand, so that the No at the end shows the restart cleared it.
  parameters->SetKeyChapterParameterValue("PlayerWantRestart", "Yes");
  ASSERT_TRUE(player.Click("TeenItem"));
  ASSERT_TRUE(player.Click("Confirm"));
  ASSERT_TRUE(player.WaitUntil(
      [this] { return game.World().FindScene(GameLoadingScreenBehaviour::kGameLoadingScreen) == nullptr; }, 100,
      "the loading screen gone"));
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(parameters->GetKeyChapterParameterValue("PlayerWantRestart"), "No");
}

TEST(RestartRules, TheTitleNamesTheChapterInStraightQuotationMarks) {
  EXPECT_EQ(RestartChapterTitle("Restart the chapter", "Youth"), "Restart the chapter \"Youth\"");
}

}  // namespace
}  // namespace windows
