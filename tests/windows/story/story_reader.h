#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "engine/text/label.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/answers/scene_controller.h"
#include "narrative/state/scene_state_machine.h"
#include "windows/menus/menu_fixture.h"

namespace windows::testing {

inline constexpr std::string_view kMain = "StoryScene/Main/";
inline constexpr std::string_view kConsequence = "StoryScene/Consequence/";

// The book read as a player reads it: from the menu, through the pages of each scene and its answers, to the next
// scene; the game may be quit and loaded again wherever it was saved.
class StoryReader : public MenuTest {
 protected:
  // A new game from the menu, named, through the disclaimer and the intro to the first scene; `beforeTheStory` runs
  // as the intro is left.
  void StartNewGame(core::Languages language = core::Languages::Eng, const std::function<void()>& beforeTheStory = {}) {
    ReachMainMenu();
    SetLanguage(language);
    ASSERT_TRUE(player->Click("Menu/Desk/Book/RightPage/Buttons/NewGame"));
    ASSERT_TRUE(WaitFor("NameRequestPopup"));
    ASSERT_TRUE(player->Click(*player->Find("NameRequestPopup")->Find("Card/Content/Name")));
    player->Type("Anselm");
    player->Frame();
    ASSERT_TRUE(player->Click(*player->Find("NameRequestPopup")->Find("Card/Content/Next")));
    ASSERT_TRUE(WaitForScene("Disclaimer", true, 100'000));
    ASSERT_TRUE(player->WaitUntil([this] { return player->Pressable(*player->Find("DisclaimerCanvas/Tap")); }, 600,
                                  "the disclaimer"));
    for (int page = 0; page < 3; ++page) {
      ASSERT_TRUE(player->Click("DisclaimerCanvas/Tap"));
      player->Wait(1);
    }
    ASSERT_NO_FATAL_FAILURE(SkipTheCutscene("Cutscene_1", "IntroCutsceneCanvas"));
    ASSERT_TRUE(WaitFor("IntroCanvas/Desk/Book/RightPage/Content/GoOn", 100'000));
    if (beforeTheStory) beforeTheStory();
    ASSERT_TRUE(player->Click("IntroCanvas/Desk/Book/RightPage/Content/GoOn"));
    // A reader who has read the first chapter already goes past its film.
    const auto& shown = core::GameManager::Instance()->ShowedScenesList();
    const auto river = std::ranges::find(shown, std::string("Ch1_TheRiver"), &core::ShowedScenes::SceneName);
    if (river == shown.end() || !river->IsShowed) {
      ASSERT_NO_FATAL_FAILURE(SkipTheCutscene("Ch1_TheRiver", "RiverCanvas"));
    }
  }

  // A key let go brings up a cutscene's skip button, which a press takes.
  void SkipTheCutscene(const std::string& scene, const std::string& canvas) {
    ASSERT_TRUE(WaitForScene(scene, true, 100'000));
    const std::string skip = canvas + "/SkipButton/Group/Skip";
    ASSERT_TRUE(WaitFor(skip, 100'000));
    ASSERT_TRUE(player->WaitUntil(
        [&] {
          if (engine::Object* button = player->Find(skip); button != nullptr && player->Pressable(*button)) return true;
          (void)player->PressKey("Space");
          player->Wait(0.5);
          return false;
        },
        600, "the skip button of " + scene));
    ASSERT_TRUE(player->Click(skip));
  }

  // Leafs through a chapter's book to its last page and goes on from there; keeps each page's look under `shots`
  // when named.
  void PassTheBook(const std::string& scene, const std::string& shots = "") {
    ASSERT_TRUE(player->WaitUntil(
        [&] {
          return game->World().LoadedScenes().size() == 1 && game->World().FindScene(scene) != nullptr &&
                 player->Find("NextPage") != nullptr && player->Pressable(*player->Find("NextPage"));
        },
        100'000, scene));
    for (int page = 0; page < 12; ++page) {
      if (!shots.empty()) Shot(scene + "_" + std::to_string(page) + "_" + shots);
      engine::Object* go = player->Find("Go");
      if (go != nullptr && player->Pressable(*go)) break;
      ASSERT_TRUE(player->WaitUntil([&] { return player->Pressable(*player->Find("NextPage")); }, 120, "a page on"));
      ASSERT_TRUE(player->Click("NextPage"));
      player->Wait(0.6);
    }
    ASSERT_TRUE(player->WaitUntil([&] { return player->Pressable(*player->Find("Go")); }, 120, "the way on"));
    ASSERT_TRUE(player->Click("Go"));
    EXPECT_FALSE(player->Click("Go")) << "the book goes on once";
  }

  // Goes on from a story popup that is shown over the page (a game event, an objective), as a reader presses its
  // Next; false when none can be pressed.
  bool PressPopupNext() {
    for (const std::string_view popup : {"EventPopup", "AchievementPopup"}) {
      engine::Object* shown = player->Find(popup);
      engine::Object* next = shown != nullptr ? shown->Find("Content/Card/Content/Next") : nullptr;
      if (next != nullptr && player->Pressable(*next)) {
        ++popupsPressed;
        return player->Click(*next);
      }
    }
    return false;
  }

  // Frames until the scene's text can be read: the page has turned and the cover is gone. A popup that the scene
  // opens first is read and closed on the way.
  void ReachScene(const std::string& scene) {
    ASSERT_TRUE(player->WaitUntil(
        [&] {
          (void)PressPopupNext();
          engine::Object* next = player->Find(std::string(kMain) + "LeftPage/NextPage");
          return game->World().LoadedScenes().size() == 1 && game->World().FindScene(scene) != nullptr &&
                 next != nullptr && player->Pressable(*next) && !player->Find("StoryScene/Book")->IsActiveInHierarchy();
        },
        // Scenes load on a thread of their own, which a busy machine may keep waiting for many frames.
        100'000, scene));
    // A scene with answers is the one a loaded game reopens.
    if (game->World().FindComponent<narrative::SceneController>() != nullptr) {
      EXPECT_EQ(core::GameManager::Instance()->LastOpenScene(), scene);
    }
  }

  std::string Shown(std::string_view page) const {
    return player->Find(std::string(page) + "LeftPage/Text")->GetComponent<engine::Label>()->ShownText();
  }

  // No text of the screen runs out of its place.
  void ExpectEverythingFits(const std::string& where) {
    std::vector<std::string> overflowing;
    game->World().VisitObjects(
        [&](engine::Object& object) {
          for (engine::Label* label : object.GetComponents<engine::Label>()) {
            if (label->IsActiveAndEnabled() && label->Overflows()) overflowing.push_back(object.Path());
          }
        },
        /*includeHidden=*/false);
    EXPECT_THAT(overflowing, ::testing::IsEmpty()) << where;
  }

  // Turns the pages of the text forwards to its end, and once back and on again, until `done` is shown (the
  // answers, by default) or the text has no page left.
  std::vector<std::string> ReadToTheAnswers(std::string_view page = kMain,
                                            const std::string& done = std::string(kMain) + "RightPage/Answers") {
    std::vector<std::string> pages{Shown(page)};
    const std::string next = std::string(page) + "LeftPage/NextPage";
    const auto finished = [&] {
      engine::Object* shown = player->Find(done);
      return shown != nullptr && shown->IsActiveInHierarchy();
    };
    for (int turn = 0; turn < 40 && !finished(); ++turn) {
      ExpectEverythingFits(pages.back());
      if (!player->WaitUntil([&] { return finished() || player->Pressable(*player->Find(next)); }, 90,
                             "the next page") ||
          finished()) {
        break;
      }
      EXPECT_TRUE(player->Click(next));
      player->Wait(0.4);
      if (Shown(page) != pages.back()) pages.push_back(Shown(page));
      if (pages.size() == 3 && turn < 3) {
        EXPECT_TRUE(player->Click(std::string(page) + "LeftPage/PreviousPage"));
        player->Wait(0.4);
        EXPECT_EQ(Shown(page), pages[1]) << "a page back shows the page before";
        EXPECT_TRUE(player->Click(next));
        player->Wait(0.4);
        EXPECT_EQ(Shown(page), pages[2]);
      }
    }
    return pages;
  }

  narrative::ParameterButtonChanger& Answer(int k) const {
    return *player->Find(std::string(kMain) + "RightPage/Answers/Rows/Answer" + std::to_string(k))
                ->GetComponent<narrative::ParameterButtonChanger>();
  }

  void WaitForTheAnswers() {
    ASSERT_TRUE(player->WaitUntil([this] { return player->Pressable(Answer(1).GetObject()); }, 600, "the answers"));
  }

  // Selects an answer, then confirms it with its seal.
  void Choose(int k) {
    ASSERT_TRUE(player->Click(Answer(k).GetObject()));
    engine::Object& seal = *Answer(k).GetObject().Find("Confirm");
    ASSERT_TRUE(player->WaitUntil([&] { return player->Pressable(seal); }, 60, "the confirm seal"));
    ASSERT_TRUE(player->Click(seal));
  }

  // Reads an answer's consequence text, then presses Next on every frame, as fast as a hand can, until the next
  // scene comes; or, with `untilSaved`, only until the consequence has been saved.
  void ReadTheConsequences(const std::string& nextScene, bool untilSaved = false, const std::string& shots = "") {
    ASSERT_TRUE(player->WaitUntil(
        [this] { return player->Find(std::string(kConsequence) + "RightPage/Panels/Next")->IsActiveInHierarchy(); },
        600, "the consequence pages"));
    ReadToTheAnswers(kConsequence, "nothing");
    if (!shots.empty()) Shot("story_consequence_" + shots);
    PressNextUntil(std::string(kConsequence) + "RightPage/Panels/Next", nextScene, untilSaved);
  }

  void PressNextUntil(const std::string& next, const std::string& nextScene, bool untilSaved) {
    ASSERT_TRUE(player->WaitUntil(
        [&] {
          if (untilSaved && Machine() != nullptr &&
              Machine()->GetCurrentState() == core::SceneStates::SceneState_POSTGAME) {
            return true;
          }
          if (game->World().FindScene(nextScene) != nullptr) return true;
          if (PressPopupNext()) return false;
          if (engine::Object* button = player->Find(next); button != nullptr && player->Pressable(*button)) {
            (void)player->Click(*button);
          }
          return false;
        },
        100'000, "the pages read through"));
  }

  narrative::SceneStateMachine* Machine() const { return game->World().FindComponent<narrative::SceneStateMachine>(); }

  // Quits the game and starts it again on the same store, then goes on with the last game from the load window.
  void QuitAndLoad() {
    Launch();
    ReachMainMenu();
    ASSERT_TRUE(player->Click("Menu/Desk/Book/RightPage/Buttons/Continue"));
    ASSERT_TRUE(WaitFor("LoadCanvas"));
    player->Frame();
    ASSERT_TRUE(player->Click("LoadCanvas/Load/Card/Content/Slots/Slot1/View"));
    ASSERT_TRUE(WaitFor("ContinueStory", 100'000));
    ASSERT_TRUE(
        player->WaitUntil([this] { return player->Pressable(*player->Find("ContinueStory")); }, 600, "the way on"));
    ASSERT_TRUE(player->Click("ContinueStory"));
  }

  // How many story popups the reader has gone on from.
  int popupsPressed = 0;

  static int Value(core::ParametersList parameter) {
    return core::ParametersManager::Instance()->GetParameterValue(parameter);
  }
  static const core::CharacterModel& Person(core::CharacterList character) {
    return *core::FindRecord(core::CharacterParametersSerializeHelper::Initiate()->Characters, character);
  }
};

}  // namespace windows::testing
