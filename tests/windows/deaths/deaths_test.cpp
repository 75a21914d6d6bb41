/*
 * Takes the hero to death on the ice and checks what the window shows, where its choices lead and
 * what is left behind. NewGame sets the deaths already died, WalkOutOnTheIce reads on until a
 * window appears, and the window's number follows the count. Deaths one to three return to the
 * interrupted page; the fourth offers three ways out. The page beneath stays blocked until the
 * death ends, so the tests watch both. A failed assertion leaves only the helper it is in, which
 * is why calls such as WalkOutOnTheIce are wrapped in ASSERT_NO_FATAL_FAILURE.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/image.h"
#include "narrative/deaths/death_scenes.h"
#include "narrative/events.h"
#include "narrative/text/text_controller.h"
#include "windows/deaths/death_fixture.h"
#include "windows/deaths/death_window.h"

namespace windows::testing {
namespace {

// The tint of a choice's text while it is selected; kInk is the tint of one that is not. Both are
// compared exactly, so they must equal the window's own colours.
constexpr engine::Color kRust{0.76F, 0.25F, 0, 1};
constexpr engine::Color kInk{0, 0, 0, 1};

// Needs the story scene to be loaded, as it reaches the text by its path there and uses the result
// at once.
narrative::TextController& ConsequenceText(const testing_support::Player& player) {
  return *player.Find("StoryScene/Consequence/LeftPage/Text")->GetComponent<narrative::TextController>();
}

// True once the scene is marked as shown, which is how these tests tell a scene that was passed
// from one to be taken up again.
bool SceneShown(std::string_view scene) {
  return core::GameManager::Instance()->GetSceneShowStatus(std::string(scene));
}

// No text of the window runs out of its place.
void ExpectEverythingFits(engine::Object& window, const std::string& where) {
  // The paths are gathered first and checked once, so a failure lists the overflowing labels
  // together. Inactive or disabled labels are passed over, so the check covers just what the
  // window shows at the time of the call.
  std::vector<std::string> overflowing;
  window.Visit([&](engine::Object& object) {
    for (engine::Label* label : object.GetComponents<engine::Label>()) {
      if (label->IsActiveAndEnabled() && label->Overflows()) overflowing.push_back(object.Path());
    }
  });
  EXPECT_THAT(overflowing, ::testing::IsEmpty()) << where;
}

// The near-deaths, each read in a language of its own.
struct NearDeath {
  core::Languages Language;
  // The heading to look for, written in Language; Shot is the language code that goes into the
  // picture names.
  std::string Title;
  std::string Shot;
};
// Row n - 1 belongs to death n, so the order of the rows matters.
const NearDeath kNearDeaths[] = {
    {core::Languages::Eng, "The First Dark", "en"},
    {core::Languages::Rus, "Вторая тьма", "ru"},
    {core::Languages::Jap, "三度目の闇", "ja"},
};

class NearDeathTest : public DeathTest {
 protected:
  // Dies the hero's death number n on the ice and lives through it to the page after it.
  void Die(int n) {
    // Here n runs from 1 to 3, and the count must stand at n - 1 on entry, as the walk onto the
    // ice adds the death itself. For n = 2 this picks the Russian row, and DeathWindow_2 is
    // expected.
    const NearDeath& death = kNearDeaths[n - 1];
    SCOPED_TRACE(death.Title);
    SetLanguage(death.Language);
    ASSERT_NO_FATAL_FAILURE(WalkOutOnTheIce());
    EXPECT_EQ(Deaths(), n);
    ASSERT_EQ(Window()->Name(), "DeathWindow_" + std::to_string(n));
    // The window exists before it can be used, so wait until its arrow takes presses before
    // reading it.
    ASSERT_TRUE(
        player->WaitUntil([this] { return player->Pressable(In(std::string(kStory) + "PageControlPanel/NextPage")); },
                          240, "the window"));
    EXPECT_TRUE(player->Sees(death.Title));
    EXPECT_TRUE(ConsequenceText(*player).IsTextPanelBlocked()) << "the page waits beneath the window";
    player->Wait(2);
    Shot("death_" + std::to_string(n) + "_story_" + death.Shot);
    ExpectEverythingFits(*Window(), death.Title);

    // Selecting, paging back and confirming are tried out step by step for the first death; the
    // later ones take the short way through LiveThroughANearDeath.
    if (n == 1) {
      // The story's first page: nothing to go back to, and the choices wait for its last page.
      EXPECT_FALSE(player->Pressable(In(std::string(kStory) + "PageControlPanel/PreviousPage")));
      EXPECT_FALSE(Shows(kChoices));
      ReadToTheEnd(std::string(kStory));
      EXPECT_TRUE(Shows(kChoices));
      EXPECT_FALSE(player->Pressable(In(std::string(kStory) + "PageControlPanel/NextPage")));
      ASSERT_TRUE(player->Click(In(std::string(kStory) + "PageControlPanel/PreviousPage")));
      player->Frame();
      EXPECT_FALSE(Shows(kChoices)) << "paging back puts the choices away";

      // A first press selects, a press on another moves the selection, a second press confirms.
      ReadToTheEnd(std::string(kStory));
      ASSERT_NO_FATAL_FAILURE(Press(Choice(1)));
      EXPECT_TRUE(Shows(Choice(1) + "/Confirm"));
      EXPECT_TRUE(player->Sees("Someone who would be left on the bank without you."));
      ASSERT_NO_FATAL_FAILURE(Press(Choice(2)));
      EXPECT_FALSE(Shows(Choice(1) + "/Confirm"));
      EXPECT_TRUE(Shows(Choice(2) + "/Confirm"));
      EXPECT_EQ(In(Choice(1) + "/Text").GetComponent<engine::Label>()->Tint, kInk);
      EXPECT_EQ(In(Choice(2) + "/Text").GetComponent<engine::Label>()->Tint, kRust);
      EXPECT_TRUE(player->Sees("Something owed to you that you meant to collect."));
      EXPECT_FALSE(player->Sees("Someone who would be left on the bank without you."));
      player->Wait(0.5);
      Shot("death_1_choice_en");
      // Pressing the selected choice itself again confirms it, a second way beside the seal that
      // Choose presses.
      ASSERT_NO_FATAL_FAILURE(Press(Choice(2)));
      ASSERT_TRUE(player->WaitUntil([&] { return Shows(Resolve(2) + "Text"); }, 120, "the resolve page"));
      EXPECT_FALSE(Shows(kContinue)) << "the way on comes when the page has been read";
      player->Wait(0.5);
      ReadToTheEnd(Resolve(2));
      EXPECT_TRUE(Shows(kContinue));
      player->Wait(0.5);
      Shot("death_1_resolve_en");
      ASSERT_NO_FATAL_FAILURE(Press(std::string(kContinue)));
      ASSERT_TRUE(player->WaitUntil([this] { return Windows() == 0; }, 600, "the death's end"));
    } else {
      // The formula varies the answer: death 2 takes choice 2 % 2 + 1 = 1, and death 3 takes
      // choice 3 % 2 + 1 = 2.
      ASSERT_NO_FATAL_FAILURE(
          LiveThroughANearDeath(n % 2 + 1, "death_" + std::to_string(n) + "_resolve_" + death.Shot));
    }

    // The darkness lifts, and the page goes on where it stopped: the hero under the ice.
    EXPECT_FALSE(ConsequenceText(*player).IsTextPanelBlocked());
    engine::Object& next = *player->Find(std::string(kConsequence) + "LeftPage/NextPage");
    // The text is already unblocked, but the arrow may need a little longer before it takes a
    // press.
    ASSERT_TRUE(player->WaitUntil([&] { return player->Pressable(next); }, 120, "the page after the death"));
    EXPECT_EQ(Windows(), 0);
  }
};

TEST_F(NearDeathTest, TheFirstDeathIsToldThenChosenAndThePageGoesOn) {
  NewGame();
  ASSERT_NO_FATAL_FAILURE(Die(1));
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(NearDeathTest, TheHeroComesBackTwiceMoreAndTheFourthDeathOffersOnlyWaysOut) {
  // One death is counted beforehand, so the first walk ends in the second death without playing
  // the first.
  NewGame(/*ironMan=*/false, /*deaths=*/1);
  ASSERT_NO_FATAL_FAILURE(Die(2));
  ASSERT_NO_FATAL_FAILURE(Die(3));
  // Die(3) left the game in Japanese, and the texts looked for below are English.
  SetLanguage(core::Languages::Eng);
  ASSERT_NO_FATAL_FAILURE(WalkOutOnTheIce());
  EXPECT_EQ(Deaths(), 4);
  ASSERT_EQ(Window()->Name(), "DeathWindow_4");
  ASSERT_TRUE(
      player->WaitUntil([this] { return player->Pressable(In(std::string(kStory) + "PageControlPanel/NextPage")); },
                        240, "the last window"));
  EXPECT_TRUE(player->Sees("The Last Dark"));
  ReadToTheEnd(std::string(kStory));
  // The test stops at the sight of the three choices; FourthDeathTest follows each of them.
  EXPECT_TRUE(player->Sees("Turn the page."));
  EXPECT_TRUE(player->Sees("Begin the chapter again."));
  EXPECT_TRUE(player->Sees("Let it be the end."));
  EXPECT_TRUE(player->NoErrors());
}

// The three ways out of the fourth death, in both modes.
enum class Way { On, Restart, End };

// The parameter is a pair: the way to take, and whether the game is in iron-man mode.
class FourthDeathTest : public DeathTest, public ::testing::WithParamInterface<std::tuple<Way, bool>> {};

TEST_P(FourthDeathTest, EachWayOutLeavesTheSceneAsItSaysAndNoWindowBehind) {
  const auto [way, ironMan] = GetParam();
  // With three deaths counted beforehand, the walk ends in the fourth.
  NewGame(ironMan, /*deaths=*/3);
  // Each way is read in a language of its own, and looked at.
  const std::string language = way == Way::On ? "ru" : (ironMan ? "ja" : "en");
  // Going on is read in Russian in both modes; the other two ways are read in Japanese in iron-man
  // mode and in English otherwise.
  SetLanguage(language == "ru" ? core::Languages::Rus
                               : (language == "ja" ? core::Languages::Jap : core::Languages::Eng));
  ASSERT_NO_FATAL_FAILURE(WalkOutOnTheIce());
  ASSERT_EQ(Window()->Name(), "DeathWindow_4");
  ASSERT_TRUE(
      player->WaitUntil([this] { return player->Pressable(In(std::string(kStory) + "PageControlPanel/NextPage")); },
                        240, "the last window"));
  ReadToTheEnd(std::string(kStory));
  player->Wait(0.5);
  // A restart shares its languages with the true end, so its picture would carry the same name,
  // death_4_story_en for one. Going on has one language for both modes, and there the suffix keeps
  // the two pictures apart.
  if (way != Way::Restart) Shot("death_4_story_" + language + (ironMan ? "_ironman" : ""));
  (void)TakeClicks();
  auto* window = Window()->GetComponent<DeathWindowBehaviour>();

  switch (way) {
    case Way::On: {
      ASSERT_NO_FATAL_FAILURE(Choose(1));
      // Read at once, while the window that owns the flag is still there; no window may be left by
      // the end of the test.
      EXPECT_FALSE(window->RestartChapter);
      // The page goes dark and the story goes on past the scene, which counts as read.
      ASSERT_TRUE(WaitForScene("Ch1_GrandfathersSeal"));
      EXPECT_TRUE(SceneShown(kScene));
      // The count was emptied before the choice, so this 1 belongs to going on alone. A restart,
      // below, leaves it at 0.
      EXPECT_EQ(TakeClicks(), 1);
      break;
    }
    case Way::Restart: {
      ASSERT_NO_FATAL_FAILURE(Choose(2));
      ASSERT_TRUE(WaitForScene("GameLoadingScreen"));
      // The loading screen can stand beside the old scene for a while, so wait until it is alone
      // before checking what is left.
      ASSERT_TRUE(player->WaitUntil([this] { return game->World().LoadedScenes().size() == 1; }, 100'000,
                                    "the loading screen alone"));
      EXPECT_FALSE(SceneShown(kScene)) << "the chapter is taken up again, not passed";
      EXPECT_EQ(TakeClicks(), 0);
      break;
    }
    case Way::End: {
      // Unlike the first two choices, this one leads to a page of its own in the window, which is
      // read to its end before Continue is pressed.
      ASSERT_NO_FATAL_FAILURE(Choose(3));
      ASSERT_TRUE(player->WaitUntil([&] { return Shows(Resolve(3) + "Text"); }, 120, "the end's page"));
      player->Wait(0.5);
      ReadToTheEnd(Resolve(3));
      player->Wait(0.5);
      Shot("death_4_end_" + language);
      ASSERT_NO_FATAL_FAILURE(Press(std::string(kContinue)));
      EXPECT_FALSE(player->Pressable(In(std::string(kContinue)))) << "the end is asked for once";
      // The true death's objective is told, and its popup leads into the finals.
      ASSERT_TRUE(WaitFor("AchievementPopup", 120));
      engine::Object& next = *player->Find("AchievementPopup")->Find("Content/Card/Content/Next");
      ASSERT_TRUE(player->WaitUntil([&] { return player->Pressable(next); }, 240, "the objective's Next"));
      ASSERT_TRUE(player->Click(next));
      ASSERT_TRUE(player->WaitUntil([this] { return Windows() == 0; }, 600, "the window's close"));
      // By the time the window has closed, the story has to be marked for the finals.
      EXPECT_EQ(core::KeyChapterParametersController::Initiate()->GetKeyChapterParameterValue("GoToFinals"), "Yes");
      EXPECT_EQ(TakeClicks(), 1);
      break;
    }
  }
  // A way that has already left the scene may still have its window closing, so it gets time
  // before the last checks.
  ASSERT_TRUE(player->WaitUntil([this] { return Windows() == 0; }, 600, "no window left"));
  EXPECT_EQ(core::GameManager::Instance()->IronManMode, ironMan);
  EXPECT_TRUE(player->NoErrors());
}

// Turns a parameter into a test name such as TrueDeath_IronMan. The enum's number picks the word,
// so kNames must keep the order of Way. The test framework needs the names to be unique and made
// of letters, digits and underscores.
std::string WayName(const ::testing::TestParamInfo<std::tuple<Way, bool>>& info) {
  constexpr std::string_view kNames[] = {"GoOn", "RestartTheChapter", "TrueDeath"};
  return std::string(kNames[static_cast<int>(std::get<0>(info.param))]) + (std::get<1>(info.param) ? "_IronMan" : "");
}

// Three ways by two modes make six tests.
INSTANTIATE_TEST_SUITE_P(Ways, FourthDeathTest,
                         ::testing::Combine(::testing::Values(Way::On, Way::Restart, Way::End), ::testing::Bool()),
                         WayName);

TEST_F(DeathTest, TheSameDeathAfterGoingBackToAnOlderSaveIsToldWholeAgain) {
  NewGame();
  ASSERT_NO_FATAL_FAILURE(WalkOutOnTheIce());
  ASSERT_TRUE(player->WaitUntil(
      [this] { return player->Pressable(In(std::string(kStory) + "PageControlPanel/NextPage")); }, 240, "the window"));

  // The pause window opened and closed over a death frees nothing beneath it.
  ASSERT_TRUE(player->PressKey("Escape"));
  ASSERT_TRUE(WaitFor("PauseWindow", 10));
  ASSERT_TRUE(player->PressKey("Escape"));
  player->Frame(2);
  EXPECT_TRUE(ConsequenceText(*player).IsTextPanelBlocked());

  // Away to the menu in the middle of the death: no window is left behind.
  ASSERT_TRUE(player->PressKey("Escape"));
  ASSERT_TRUE(WaitFor("PauseWindow", 10));
  ASSERT_TRUE(player->Click(*player->Find("PauseWindow")->Find("Card/Content/Exit")));
  ASSERT_TRUE(WaitFor("ExitConfirmationPopup", 10));
  ASSERT_TRUE(player->Click(*player->Find("ExitConfirmationPopup")->Find("Card/Content/Confirm")));
  ReachMainMenu();
  EXPECT_EQ(Windows(), 0);

  // The game saved as the scene opened, before the hero died.
  ASSERT_TRUE(player->Click("Menu/Desk/Book/RightPage/Buttons/Continue"));
  ASSERT_TRUE(WaitFor("LoadCanvas"));
  player->Frame();
  ASSERT_TRUE(player->Click("LoadCanvas/Load/Card/Content/Slots/Slot1/View"));
  ASSERT_TRUE(WaitFor("ContinueStory", 100'000));
  ASSERT_TRUE(
      player->WaitUntil([this] { return player->Pressable(*player->Find("ContinueStory")); }, 600, "the way on"));
  // The save was made before the death, so the count is back at 0 and the next death is the first
  // again.
  EXPECT_EQ(Deaths(), 0);
  ASSERT_TRUE(player->Click("ContinueStory"));
  ASSERT_TRUE(WaitForScene(kScene));
  // The loaded game has opened the scene itself; loading it here as well would open it a second
  // time under the reader.
  ASSERT_NO_FATAL_FAILURE(WalkOutOnTheIce(/*open=*/false));
  EXPECT_EQ(Window()->Name(), "DeathWindow_1");
  // The death is lived through to its end, not just seen to begin, so leftovers of the one broken
  // off earlier would show as a step that never comes.
  ASSERT_NO_FATAL_FAILURE(LiveThroughANearDeath(1));
  EXPECT_FALSE(ConsequenceText(*player).IsTextPanelBlocked()) << "the whole sequence ran again and freed the page";
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(DeathTest, AfterARestartOfTheGameADeathIsHandledOnceByTheLiveLoader) {
  NewGame();
  core::GameManager::Instance()->RestartGame();
  ReachMainMenu();
  // The second new game follows the restart in the same process, so a loader or handler left over
  // from the first would show up as a 2 in the counts below.
  NewGame();
  EXPECT_EQ(game->World().FindComponents<narrative::DeathScenesLoader>(true).size(), 1U);
  EXPECT_EQ(game->World().FindComponents<narrative::DeathEventHandler>(true).size(), 1U);
  // No walk onto the ice counts this death, so the number is set by hand before the message goes
  // out.
  SetDeaths(1);
  // As a text block that holds a death announces it.
  game->World().GetMessenger().Broadcast(narrative::kDeathEvent);
  player->Frame(2);
  // Two live handlers would both answer the one message. Windows counts hidden windows too, so a
  // second one could not go unnoticed behind the first.
  EXPECT_EQ(Windows(), 1);
  EXPECT_TRUE(player->NoErrors());
}

}  // namespace
}  // namespace windows::testing
