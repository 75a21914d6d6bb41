#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/terms.h"
#include "engine/store/prefs_store.h"
#include "engine/world/event.h"
#include "engine/world/messenger.h"
#include "save/save_load_manager.h"
#include "support/folders.h"
#include "support/player.h"

namespace narrative::testing {

// A headless game with the managers a story scene leans on (the game manager, the window manager, the save manager
// with a game in a slot, and the hero's state), English texts of the test's choosing, and a flow that counts the
// "Click"s it hears. The player presses and reads the screen as a person would.
class StoryTest : public ::testing::Test {
 protected:
  StoryTest();

  // Writes the English texts and the flow, then makes the managers; call once, before anything else is made, and
  // after writing any other content files into the folder.
  void Start(const std::map<std::string, std::string>& terms = {});
  void Frames(int count = 1) { player.Frame(count); }

  // A call of a component's method, as content binds it.
  static engine::Binding Call(engine::Object& target, std::string method, std::vector<engine::Value> arguments = {});
  // Remembers the names of the messenger events it is told to hear, in the order they come.
  void Hear(const engine::Message<>& message);

  // The registry of objectives, each unlocked or not; the sword nobility's is always there.
  void Register(std::map<core::ObjectiveEnum, bool> objectives);
  core::CharacterModel& Record(core::CharacterList character, core::CharacterStatus status, int relation = 0);

  testing_support::Stage stage{1280, 720};
  engine::World& world = stage.World();
  testing_support::Player& player = stage.Player();
  testing_support::TempFolder folder;
  std::optional<engine::ContentFiles> files;
  std::unique_ptr<engine::Assets> assets;
  std::unique_ptr<engine::Terms> terms;
  engine::PrefsStore store{folder.Path() / "prefs.sqlite", stage.Clock()};
  save::SaveLoadManager* saves = nullptr;
  core::GameManager* game = nullptr;
  core::UIManager* ui = nullptr;
  core::ParametersManager* hero = nullptr;
  core::CharacterParametersSerializeHelper* characters = nullptr;
  core::KeyChapterParametersController* story = nullptr;
  int clicks = 0;
  std::vector<std::string> heard;

 private:
  std::vector<engine::Connection> _listening;
};

}  // namespace narrative::testing
