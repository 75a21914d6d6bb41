#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "save/save_load_manager.h"
#include "windows/deaths/page_turners.h"
#include "windows/menus/menu_fixture.h"

namespace windows::testing {

// A game that walks out onto the thin ice, where the hero dies, and reads the death's windows as a player does.
class DeathTest : public MenuTest {
 protected:
  static constexpr std::string_view kScene = "Ch1_ThinIce";
  static constexpr std::string_view kConsequence = "StoryScene/Consequence/";

  // A new game at the menu, in iron-man mode or not, whose hero has died `deaths` times already.
  void NewGame(bool ironMan = false, int deaths = 0) {
    ReachMainMenu();
    core::ParametersManager::Instance()->SetHeroName("Anselm");
    save::SaveLoadManager::Instance()->CreateSaveLoadSlot(false, ironMan);
    core::GameManager& manager = *core::GameManager::Instance();
    manager.SetChapter(1);
    // The road read so far, as far as the ice.
    for (const char* scene : {"Disclaimer", "Cutscene_1", "Intro", "Ch1_TheRiver", "Ch1_ChapterStart",
                              "Ch1_EelsAtTheWeir", "Ch1_DrownedClerksGirl"}) {
      manager.ShowedScenesList().push_back({scene, true});
    }
    manager.UpdateGameState(core::GameState::RUNNING);
    SetDeaths(deaths);
  }

  static void SetDeaths(int deaths) {
    core::ParametersManager& hero = *core::ParametersManager::Instance();
    hero.SetParameterValuePermanently(*hero.GetParameterByName(core::ParametersList::Death), deaths);
  }
  static int Deaths() { return core::ParametersManager::Instance()->GetParameterValue(core::ParametersList::Death); }

  // Opens the thin ice as the flow does (unless a loaded game has opened it already), reads to the answers, walks out
  // to the sled and reads on until the death's first window comes.
  void WalkOutOnTheIce(bool open = true) {
    if (open) core::GameManager::Instance()->LoadScene(std::string(kScene));
    ASSERT_TRUE(player->WaitUntil(
        [this] {
          engine::Object* next = player->Find("StoryScene/Main/LeftPage/NextPage");
          return game->World().LoadedScenes().size() == 1 && game->World().FindScene(kScene) != nullptr &&
                 next != nullptr && player->Pressable(*next) && !player->Find("StoryScene/Book")->IsActiveInHierarchy();
        },
        100'000, kScene));
    const engine::Handle<engine::Object> first(player->Find("StoryScene/Main/RightPage/Answers/Rows/Answer1"));
    ASSERT_TRUE(first);
    engine::Object& answer = *first;
    ASSERT_TRUE(player->WaitUntil(
        [&] {
          if (!first) return true;
          if (player->Pressable(answer)) return true;
          if (engine::Object* next = player->Find("StoryScene/Main/LeftPage/NextPage"); player->Pressable(*next)) {
            (void)player->Click(*next);
          }
          player->Wait(0.3);
          return false;
        },
        400, "the answers"));
    ASSERT_TRUE(first) << "the scene was opened again beneath the reader";
    ASSERT_TRUE(player->Click(answer));
    engine::Object& seal = *answer.Find("Confirm");
    ASSERT_TRUE(player->WaitUntil([&] { return player->Pressable(seal); }, 60, "the confirm seal"));
    ASSERT_TRUE(player->Click(seal));
    ASSERT_TRUE(player->WaitUntil(
        [this] {
          if (Window() != nullptr) return true;
          engine::Object* next = player->Find(std::string(kConsequence) + "LeftPage/NextPage");
          if (next != nullptr && player->Pressable(*next)) (void)player->Click(*next);
          return false;
        },
        3000, "the death"));
  }

  // The death window on screen, whichever it is, or nullptr.
  engine::Object* Window() const {
    for (int n = 1; n <= 4; ++n) {
      if (engine::Object* window = game->World().FindObject("DeathWindow_" + std::to_string(n), true)) return window;
    }
    return nullptr;
  }
  int Windows() const {
    int count = 0;
    game->World().VisitObjects(
        [&](engine::Object& object) {
          if (object.Name().starts_with("DeathWindow_") || object.Name() == "DeathReturn") ++count;
        },
        /*includeHidden=*/true);
    return count;
  }
  engine::Object& In(std::string_view path) const {
    engine::Object* window = Window();
    engine::Object* found = window != nullptr ? window->Find(path) : nullptr;
    if (found == nullptr) throw std::runtime_error("no " + std::string(path) + " in the death window");
    return *found;
  }
  bool Shows(std::string_view path) const {
    engine::Object* window = Window();
    engine::Object* found = window != nullptr ? window->Find(path) : nullptr;
    return found != nullptr && found->IsActiveInHierarchy();
  }
  std::string Text(std::string_view path) const { return In(path).GetComponent<engine::Label>()->ShownText(); }

  static constexpr std::string_view kStory = "Content/Setup/Book/LeftPage/Story/Page/";
  static constexpr std::string_view kChoices = "Content/Setup/Book/RightPage/Choices";
  static std::string Choice(int k) { return std::string(kChoices) + "/Rows/Choice" + std::to_string(k); }
  static std::string Resolve(int k) { return "Content/Resolve/Book/RightPage/Choice" + std::to_string(k) + "/Page/"; }
  static constexpr std::string_view kContinue = "Content/Resolve/Book/LeftPage/Continue";

  // Presses when a person could, waiting for the window to let them.
  void Press(const std::string& path) {
    ASSERT_TRUE(player->WaitUntil([&] { return Window() != nullptr && player->Pressable(In(path)); }, 240, path));
    ASSERT_TRUE(player->Click(In(path)));
  }

  // Turns the pages of a paged text of the window to its last, by its arrow, as soon as the arrow takes presses.
  void ReadToTheEnd(const std::string& page) {
    const auto& turner = *In(page + "..").GetComponent<windows::SimplePageTurner>();
    engine::Object& next = In(page + "PageControlPanel/NextPage");
    while (turner.PageIndex() < turner.PageCount - 1) {
      ASSERT_TRUE(player->WaitUntil([&] { return player->Pressable(next); }, 120, "the next page"));
      ASSERT_TRUE(player->Click(next));
      player->Frame();
    }
  }

  // Chooses a choice of the window: selects it, then confirms it by its seal.
  void Choose(int k) {
    ASSERT_NO_FATAL_FAILURE(Press(Choice(k)));
    ASSERT_NO_FATAL_FAILURE(Press(Choice(k) + "/Confirm"));
  }

  // Reads a near-death through: its story, a choice, the page it leads to and the way back to the page.
  void LiveThroughANearDeath(int choice, const std::string& shot = {}) {
    ASSERT_TRUE(
        player->WaitUntil([this] { return player->Pressable(In(std::string(kStory) + "PageControlPanel/NextPage")); },
                          240, "the death's story"));
    ReadToTheEnd(std::string(kStory));
    ASSERT_NO_FATAL_FAILURE(Choose(choice));
    ASSERT_TRUE(player->WaitUntil([&] { return Shows(Resolve(choice) + "Text"); }, 120, "the resolve page"));
    player->Wait(0.5);
    ReadToTheEnd(Resolve(choice));
    if (!shot.empty()) {
      player->Wait(0.5);
      Shot(shot);
    }
    ASSERT_NO_FATAL_FAILURE(Press(std::string(kContinue)));
    ASSERT_TRUE(player->WaitUntil([this] { return Windows() == 0; }, 600, "the death's end"));
  }
};

}  // namespace windows::testing
