#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/game_services.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/terms.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/folders.h"
#include "support/player.h"

namespace narrative::testing {

// What the game manager asks of the save manager: the settings it starts with.
class FakeSaves final : public core::SaveLoadService {
 public:
  core::Settings Stored;
  core::Settings LoadSettings() override { return Stored; }
  engine::DeviceLanguage GetSystemLanguage() override { return engine::DeviceLanguage::English; }
  void SetSystemLanguage(engine::DeviceLanguage /*language*/) override {}
  void ResetForRestart() override {}
};

class SavesHolder : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SavesHolder>& /*type*/) {}
  FakeSaves Saves;
};

// Counts the broadcasts of messenger events and keeps their arguments as text.
class Heard {
 public:
  template <class... Args>
  void Count(engine::World& world, const engine::Message<Args...>& message) {
    _connections.push_back(world.GetMessenger().Listen(
        message, std::function<void(const Args&...)>(
                     [this, name = std::string(message.Name)](const Args&...) { ++_counts[name]; })));
  }
  int operator[](std::string_view name) const {
    const auto found = _counts.find(std::string(name));
    return found != _counts.end() ? found->second : 0;
  }
  void Clear() { _counts.clear(); }

 private:
  std::map<std::string, int> _counts;
  std::vector<engine::Connection> _connections;
};

// A headless game with the managers a story page needs, a content folder of its own with texts in English, Russian
// and Japanese, and the active scene "Chapter1.Mill".
class TextTest : public ::testing::Test {
 protected:
  TextTest();

  engine::World& World() { return stage.World(); }
  testing_support::Player& Player() { return stage.Player(); }
  void Frames(int count = 1) { Player().Frame(count); }

  // Content files; Mount opens them as the game's, with the texts of each language given.
  void Write(const std::string& path, const std::string& text) { folder.Write(path, text); }
  void WriteTexts(const std::string& code, const std::map<std::string, std::string>& terms);
  void Mount(const std::string& language = "English");

  // An object with a rectangle of the size under the canvas, or under a parent.
  engine::Object& Place(const std::string& name, engine::Vec2 size, engine::Object* parent = nullptr,
                        engine::Vec2 at = {});
  // A page button: a picture with a button on it.
  engine::Image* PageButton(const std::string& name, engine::Vec2 at);

  testing_support::Stage stage;
  testing_support::TempFolder folder;
  std::optional<engine::ContentFiles> files;
  std::unique_ptr<engine::Assets> assets;
  std::unique_ptr<engine::Terms> terms;
  engine::Object* canvas = nullptr;
  core::GameManager* game = nullptr;
  core::ParametersManager* hero = nullptr;
  core::KeyChapterParametersController* story = nullptr;
};

}  // namespace narrative::testing
