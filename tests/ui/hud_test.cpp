/*
 * Checks what the HUD shows and does: chapter names, locked and unlocked buttons, windows, the
 * look of the work button and the fading page effect. The tests set the game's state first and
 * then make the HUD, because it takes its chapter from that state when it is made. They press
 * buttons through the simulated player or call handlers directly, then read the outcome from
 * tints, pictures, active flags and the last click sound. The page effect is driven by messages
 * broadcast in the World instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/events.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/log_capture.h"
#include "ui/hud.h"
#include "ui/page_effect.h"
#include "ui_fixture.h"

namespace ui {
namespace {

using testing::UiTest;

// These rules are plain functions, so the test needs no World or HUD.
TEST(HudRules, TheFirstChapterNameStandsForEveryChapterOutsideTwoToFive) {
  const struct {
    int Chapter;
    // The cases take both ends of the range, 2 and 5, and numbers outside it on either side, a
    // negative one included.
    const char* Term;
  } kCases[] = {{0, "Chapter1"}, {1, "Chapter1"}, {2, "Chapter2"}, {5, "Chapter5"}, {6, "Chapter1"}, {-1, "Chapter1"}};
  for (const auto& c : kCases) EXPECT_EQ(HudChapterTerm(c.Chapter), c.Term) << c.Chapter;
  EXPECT_EQ(WorkLooksFor("Inquisitor"), WorkLooks::Cleric);
  EXPECT_EQ(WorkLooksFor("Rebelion"), WorkLooks::Rebel);
  EXPECT_EQ(WorkLooksFor("Judge"), WorkLooks::Prefect);
  // An occupation without looks of its own gets the prefect's, the same as "Judge".
  EXPECT_EQ(WorkLooksFor("Baker"), WorkLooks::Prefect);
}

class HudTest : public UiTest {};

// No chapter is set here, so the HUD is made with the one the game starts in. The year is set
// before MakeHud so that the new HUD can show it.
TEST_F(HudTest, InChapterZeroTheHudShowsTheFirstChapterAndUnlocksOnlyTheButtonsOfChapterZero) {
  game->GameManagerSerializer.SetCurrentYear(1121);
  MakeHud();
  EXPECT_TRUE(player.Sees("Childhood"));
  EXPECT_TRUE(player.Sees("1121"));
  EXPECT_TRUE(Behavior("DestinyButton").Unlocked());
  EXPECT_FALSE(Behavior("RelationsButton").Unlocked());
  EXPECT_FALSE(Button("BackButton").IsActiveSelf()) << "no window is open";

  // A locked button differs in two ways, a grey tint and a control that is not interactable, while
  // an unlocked one keeps the plain white tint.
  const auto& locked = *Button("RelationsButton").GetComponent<engine::Image>();
  EXPECT_EQ(locked.Tint, (engine::Color{0.4F, 0.4F, 0.4F, 1}));
  EXPECT_FALSE(Button("RelationsButton").GetComponent<engine::Button>()->Interactable);
  EXPECT_EQ(Button("DestinyButton").GetComponent<engine::Image>()->Tint, engine::kWhite);
}

// The chapter is changed before the HUD is made, since a HUD takes its chapter's name when it is
// made. Chapter 3 opens the work button but not yet the map.
TEST_F(HudTest, ALaterChapterUnlocksItsButtonsInTheNextHud) {
  game->SetChapter(3);
  MakeHud();
  EXPECT_TRUE(player.Sees("Youth"));
  EXPECT_TRUE(Behavior("WorkButton").Unlocked());
  EXPECT_FALSE(Behavior("MapButton").Unlocked());
}

TEST_F(HudTest, ALockedButtonAnswersATapWithTheLockedClickAndOpensNothing) {
  MakeHud();
  // The tap goes through TapAt, whereas unlocked buttons are pressed with player.Click, whose
  // success the tests assert.
  TapAt(Button("RelationsButton"));
  EXPECT_EQ(LastClick(), "blocked");
  EXPECT_EQ(windows->OpenedWindow(), nullptr);
}

TEST_F(HudTest, PressingAButtonTwiceOpensItsWindowDrawnPressedThenClosesIt) {
  MakeHud();
  // The size is noted before the press, so that the growth of 20 each way can be measured and the
  // return to exactly this size checked afterwards.
  const engine::Vec2 size = Button("DestinyButton").GetComponent<engine::RectTransform>()->SizeDelta;
  ASSERT_TRUE(player.Click(Button("DestinyButton")));
  ASSERT_NE(windows->OpenedWindow(), nullptr);
  EXPECT_EQ(LastClick(), "hud_click");
  EXPECT_TRUE(Behavior("DestinyButton").IsButtonClicked());
  EXPECT_EQ(Button("DestinyButton").GetComponent<engine::RectTransform>()->SizeDelta, (size + engine::Vec2{20, 20}));
  EXPECT_EQ(Button("DestinyButton").GetComponent<engine::Image>()->Source.Key(), "hud_ring_current");
  EXPECT_TRUE(Button("BackButton").IsActiveSelf());
  // The story page gives way while a window is open and comes back when it closes.
  EXPECT_FALSE(page->IsActiveSelf());
  Keep("hud_window_open");

  // The second press goes to the same button, which now closes its own window instead of opening
  // it again.
  ASSERT_TRUE(player.Click(Button("DestinyButton")));
  EXPECT_EQ(windows->OpenedWindow(), nullptr);
  EXPECT_FALSE(Behavior("DestinyButton").IsButtonClicked());
  EXPECT_EQ(Button("DestinyButton").GetComponent<engine::RectTransform>()->SizeDelta, size);
  EXPECT_FALSE(Button("BackButton").IsActiveSelf());
  EXPECT_TRUE(page->IsActiveSelf());
}

TEST_F(HudTest, TheBackButtonReturnsToTheStoryAndRunsTheArmedCallbackOnce) {
  HudController& hud = MakeHud();
  ASSERT_TRUE(player.Click(Button("DestinyButton")));
  int runs = 0;
  // The callback is armed only once the window is open, so the press that opened it cannot be the
  // one that runs it.
  hud.backPressedCallback = [&runs] { ++runs; };
  ASSERT_TRUE(player.Click(Button("BackButton")));
  EXPECT_EQ(windows->OpenedWindow(), nullptr);
  EXPECT_TRUE(page->IsActiveSelf());
  EXPECT_FALSE(Button("BackButton").IsActiveSelf());
  EXPECT_FALSE(Behavior("DestinyButton").IsButtonClicked());
  // One more press on the HUD shows that the callback was used up: the count stays at 1.
  ASSERT_TRUE(player.Click(Button("ChapterButton")));
  EXPECT_EQ(runs, 1);
}

TEST_F(HudTest, ABlockedHudDoesNothingAtAllNotEvenTheSoundOrTheCallback) {
  HudController& hud = MakeHud();
  int runs = 0;
  hud.backPressedCallback = [&runs] { ++runs; };
  windows->BlockHudButtons(true);
  // The clicks themselves must succeed, so what is tested is that the HUD ignores them, not that
  // they fail to land.
  ASSERT_TRUE(player.Click(Button("DestinyButton")));
  ASSERT_TRUE(player.Click(Button("ChapterButton")));
  ASSERT_TRUE(player.Click(*player.Find("Hud/Bar/MenuButton")));
  EXPECT_EQ(windows->OpenedWindow(), nullptr);
  EXPECT_EQ(LastClick(), "");
  EXPECT_EQ(runs, 0);
}

TEST_F(HudTest, TheMenuButtonTogglesThePauseWindow) {
  MakeHud();
  // The pause window is hidden first, so that one press has a known state to turn round.
  windows->PauseWindow->SetActive(false);
  ASSERT_TRUE(player.Click(*player.Find("Hud/Bar/MenuButton")));
  EXPECT_TRUE(windows->PauseWindow->IsActiveSelf());
  EXPECT_EQ(LastClick(), "hud_click");
}

TEST_F(HudTest, AHoveredButtonShowsItsHighlightUnlessItIsPressedOrLocked) {
  MakeHud();
  HudButtonBehavior& destiny = Behavior("DestinyButton");
  // The handlers are called directly with a default event, so hover is tested without moving a
  // pointer.
  const engine::PointerEvent event;
  destiny.OnPointerEnter(event);
  EXPECT_EQ(Button("DestinyButton").GetComponent<engine::Image>()->Source.Key(), "hud_ring_current");
  destiny.OnPointerExit(event);
  EXPECT_EQ(Button("DestinyButton").GetComponent<engine::Image>()->Source.Key(), "hud_ring");
  // A locked button keeps its normal ring under the pointer.
  Behavior("RelationsButton").OnPointerEnter(event);
  EXPECT_EQ(Button("RelationsButton").GetComponent<engine::Image>()->Source.Key(), "hud_ring");
  destiny.PressButton();
  // Once pressed, the button keeps the highlighted ring even after the pointer leaves.
  destiny.OnPointerExit(event);
  EXPECT_EQ(Button("DestinyButton").GetComponent<engine::Image>()->Source.Key(), "hud_ring_current");
  // Deselecting restores the normal picture but leaves the clicked flag set, so the two states
  // must be read separately.
  destiny.DeselectButton();
  EXPECT_EQ(Button("DestinyButton").GetComponent<engine::Image>()->Source.Key(), "hud_ring");
  EXPECT_TRUE(destiny.IsButtonClicked()) << "only the look goes back";
}

TEST_F(HudTest, WithoutAGameManagerTheHudKeepsItsTextsAndSaysWhatItLacks) {
  world.Destroy(game->GetObject());
  // The frame lets the removal take effect before the HUD looks for a manager. The capture starts
  // after it, so it holds only what is logged from then on. The fixture's game pointer must not be
  // used past this point.
  player.Frame();
  testing_support::LogCapture errors(engine::LogLevel::Error);
  MakeHud();
  EXPECT_THAT(errors.Lines(), ::testing::Contains(::testing::HasSubstr("no game manager")));
}

// The work button as the HUD's template would carry it: its looks, and the changer that picks them by occupation.
class WorkButtonTest : public UiTest {
 protected:
  engine::Object& MakeWorkButton() {
    engine::Object& object = world.CreateObject("WorkButton", page);
    // The hold lasts until the function returns, so the components' start-up hooks wait until the
    // fields below are filled in. Without it they could run on empty pictures.
    const engine::World::HookHold hold(world);
    auto* image = object.AddComponent<engine::Image>();
    auto* behavior = object.AddComponent<HudButtonBehavior>();
    auto* changer = object.AddComponent<WorkButtonChanger>();
    Author(behavior, "_btnPctr", engine::Handle<engine::Image>(image));
    Author(behavior, "_normalButton", assets.Load<engine::Picture>("hud_ring"));
    // Only the rebel's look gets the "seal" picture; the other two share "dot". Finding "seal" on
    // the button therefore proves that the rebel look was chosen.
    for (const char* field : {"_normalPrefectButton", "_normalClericButton", "_normalRebelButton"}) {
      const std::string key = std::string(field) == "_normalRebelButton" ? "seal" : "dot";
      Author(changer, field, assets.Load<engine::Picture>(key));
    }
    return object;
  }

  // Sets a component's field by name through its type description, as a template would. The name
  // must be one that the description has, as the result is used unchecked, and the type of the
  // value must be the field's own.
  template <class T, class C>
  static void Author(C* component, std::string_view field, T value) {
    *engine::DescriptionOf<C>().FindField(field)->template In<T>(component) = std::move(value);
  }
};

TEST_F(WorkButtonTest, ARebelsWorkButtonShowsTheRebelLooksAndAMissingOccupationKeepsTheScenes) {
  auto* story = world.CreateObject("Story").AddComponent<core::KeyChapterParametersController>();
  player.Frame();
  testing_support::LogCapture errors(engine::LogLevel::Error);
  engine::Object& unknown = MakeWorkButton();
  player.Frame();
  EXPECT_EQ(unknown.GetComponent<engine::Image>()->Source.Key(), "") << "the scene's look stays";
  EXPECT_THAT(errors.Lines(), ::testing::Contains(::testing::HasSubstr("CharactersActivities")));

  // A second button is made after the occupation is set, so that its changer starts with the
  // parameter in place.
  story->AllKeyParameters = {{"CharactersActivities", "Rebelion"}};
  engine::Object& rebel = MakeWorkButton();
  player.Frame();
  EXPECT_EQ(rebel.GetComponent<engine::Image>()->Source.Key(), "seal");
}

// ---- The page effect

class PageEffectTest : public UiTest {
 protected:
  // Instantiates a small screen written for the test, so the effect comes from the same Lua
  // library as the HUD's screens. The script must be written before it is instantiated, and the
  // frame at the end lets the components start before a test broadcasts to them.
  PageEffectTest() {
    extra.Write("screens/tests/EffectSample.lua", R"(
      local hud = include("screens/lib/hud.lua")
      local theme = include("screens/lib/theme.lua")
      return theme.Canvas { name = "EffectSample", children = { hud.PageEffect {} } })");
    engine::Object& made = trees.Instantiate(world, "screens/tests/EffectSample");
    effect = made.GetComponentInChildren<PageEffectController>(true);
    image = &effect->PageEffectImage->GetObject();
    group = image->GetComponent<engine::CanvasGroup>();
    player.Frame();
  }

  // Starts the effect by broadcasting the text block's message with an effect built in memory.
  void Show() {
    auto blood = std::make_shared<core::HudVisualEffect>();
    blood->VisualEffectSprite = assets.Load<engine::Picture>("seal");
    world.GetMessenger().Broadcast(kTextBlockChangeHUDEvent, engine::Asset<core::HudVisualEffect>("blood", blood));
  }

  PageEffectController* effect = nullptr;
  engine::Object* image = nullptr;
  engine::CanvasGroup* group = nullptr;
};

TEST_F(PageEffectTest, TheEffectFadesInAndOutAndAWindowHidesItUntilThePageReturns) {
  Show();
  EXPECT_TRUE(image->IsActiveSelf());
  EXPECT_EQ(effect->PageEffectImage->Source.Key(), "seal");
  // Half a second in, the fade should be about halfway; the wide bounds allow for whole frames.
  // After 1.1 seconds in all it must be complete.
  player.Wait(0.5);
  EXPECT_GT(group->Alpha, 0.3F);
  EXPECT_LT(group->Alpha, 0.7F);
  player.Wait(0.6);
  EXPECT_EQ(group->Alpha, 1.0F);

  world.GetMessenger().Broadcast(core::kPlayHideAnimationEventHandler);
  EXPECT_FALSE(image->IsActiveSelf()) << "a window hides it at once";
  world.GetMessenger().Broadcast(core::kPlayShowAnimationEvent);
  EXPECT_TRUE(image->IsActiveSelf());

  // This message comes from the story and ends the effect for good, after a fade. The hiding above
  // was only for a window, so there the page's return brought the effect back.
  world.GetMessenger().Broadcast(kTextBlockHideChangeHUDEvent);
  player.Wait(1.1);
  EXPECT_FALSE(image->IsActiveSelf());
  world.GetMessenger().Broadcast(core::kPlayShowAnimationEvent);
  EXPECT_FALSE(image->IsActiveSelf()) << "once the story took it away it does not come back";
}

TEST_F(PageEffectTest, AFadeThatCutsAnotherShortEndsAtOnce) {
  Show();
  player.Wait(1.1);
  world.GetMessenger().Broadcast(kTextBlockHideChangeHUDEvent);
  player.Wait(0.5);
  // These two checks make sure that the fade-out is still under way, or the next call would cut
  // nothing short.
  ASSERT_GT(group->Alpha, 0.0F);
  ASSERT_LT(group->Alpha, 1.0F);
  image->GetComponent<PageEffectorAnimator>()->StartFadeAnimation();
  // A single frame is enough: the interrupting fade jumps to full opacity instead of taking
  // another second.
  player.Frame();
  EXPECT_EQ(group->Alpha, 1.0F);
}

}  // namespace
}  // namespace ui
