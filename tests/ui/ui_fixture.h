#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/components.h"
#include "app/game.h"
#include "core/core_fixture.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/ui/popup_contracts.h"
#include "core/ui/ui_manager.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/lua_content.h"
#include "engine/content/terms.h"
#include "engine/host/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world/content_access.h"
#include "engine/world/object_builder.h"
#include "engine/world/templates.h"
#include "support/folders.h"
#include "support/player.h"
#include "ui/events.h"
#include "ui/hud.h"

namespace ui::testing {

// A HUD window as the real ones behave towards their button: it draws the button pressed while it is open.
class TestWindow : public engine::Component, public core::IButtonEvents {
 public:
  static void Describe(engine::TypeBuilder<TestWindow>& /*type*/) {}
  void OnSelect(engine::Object* button) override {
    _button = button;
    if (auto* behavior = button != nullptr ? button->GetComponent<HudButtonBehavior>() : nullptr)
      behavior->PressButton();
  }
  void OnDeselect() override {
    if (auto* behavior = _button ? _button->GetComponent<HudButtonBehavior>() : nullptr) behavior->NormalButton();
  }

 private:
  engine::Handle<engine::Object> _button;
};

// The game's own content, its drawn pictures and English texts, in a World with a window that a player presses,
// and the managers the interface asks: the game manager, the sound manager with its sources and the window manager
// with a story page and a test window for the destiny button.
class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    static const bool registered = [] {
      app::RegisterComponents();
      engine::ComponentTypes::Register<TestWindow>();
      engine::InstallLuaContentReader();
      return true;
    }();
    (void)registered;
    extra.Write("screens/windows/Window_Destiny.json",
                R"({"name": "Window_Destiny", "components": [{"type": "RectTransform"}, {"type": "TestWindow"}]})");
    files.Mount(testing_support::SourceFolder() / "content");
    files.Mount(app::Game::PicturesBeside(testing_support::BuildFolder() / "vostel"));
    files.Mount(extra.Path());
    assets.Index();
    terms = std::make_unique<engine::Terms>(files);
    terms->SetLanguage("English");
    engine::ContentAccess& access = engine::ContentAccess::Of(world);
    access.Files = &files;
    access.AssetStore = &assets;
    access.Trees = &trees;
    access.Texts = terms.get();
    world.RegisterScene("Main", {});
    world.LoadScene("Main");
    services.Store = &store;

    game = world.CreateObject("GameManager").AddComponent<core::GameManager>();
    MakeSoundManager();
    MakeWindowManager();
  }

  // The HUD of the content, as a story scene shows it.
  HudController& MakeHud() {
    engine::Object& made = trees.Instantiate(world, "screens/hud/Hud");
    player.Frame(2);
    return *made.GetComponent<HudController>();
  }

  engine::Object& Button(std::string_view name) const {
    return *player.Find(std::string("Hud/Bar/Buttons/") + std::string(name));
  }
  HudButtonBehavior& Behavior(std::string_view name) const { return *Button(name).GetComponent<HudButtonBehavior>(); }

  // A tap where a control lies, whether it takes taps or not, as a finger would.
  void TapAt(const engine::Object& target) {
    const engine::Vec2 centre = engine::UiSystem::Of(world).WindowRect(target).Centre();
    ASSERT_TRUE(player.ClickAt(centre));
  }

  // Saves what the window shows when VOSTEL_SCREENSHOTS names a folder, for a person to look at.
  void Keep(const std::string& name) const {
    if (const char* shots = std::getenv("VOSTEL_SCREENSHOTS")) {
      ASSERT_TRUE(player.SaveScreenshot(std::filesystem::path(shots) / (name + ".png")));
    }
  }

  // The clip the sound manager's click source was last asked to play.
  std::string LastClick() const {
    const engine::AudioSource& click = *sound->ClickSound;
    return click.Clip().Name();
  }

  // Counts a messenger event for as long as the test runs.
  template <class... Args>
  int& Count(const engine::Message<Args...>& message) {
    int& count = counts.emplace_back(0);
    connections.push_back(world.GetMessenger().Listen(
        message, std::function<void(const Args&...)>([&count](const Args&...) { ++count; })));
    return count;
  }

  testing_support::TempFolder folder;
  testing_support::TempFolder extra;
  engine::ManualClock clock;
  engine::PrefsStore store{folder.Path() / "prefs.sqlite", clock};
  engine::ContentFiles files;
  engine::Assets assets{files};
  engine::ContentTrees trees{files, assets};
  std::unique_ptr<engine::Terms> terms;
  engine::World world{clock};
  engine::Host host{world, {.Width = 1280, .Height = 720, .Headless = true, .DrawOnlyForPictures = true}};
  testing_support::Player player{world, host, clock};
  core::GameServices& services = core::GameServices::Of(world);
  core::GameManager* game = nullptr;
  core::SoundManager* sound = nullptr;
  core::UIManager* windows = nullptr;
  engine::Object* page = nullptr;
  std::deque<int> counts;
  std::vector<engine::Connection> connections;

 private:
  void MakeSoundManager() {
    engine::Object& object = world.CreateObject("SoundManager");
    const engine::World::HookHold hold(world);
    sound = object.AddComponent<core::SoundManager>();
    for (engine::Handle<engine::AudioSource>* source :
         {&sound->EfxSource, &sound->MusicSource, &sound->ClickSound, &sound->PageTurnSource, &sound->PopupSource,
          &sound->ParameterSource, &sound->SituationMusicSource, &sound->SFXMusicSource, &sound->SFXPointerEnter,
          &sound->SFXPointerExit}) {
      *source = world.CreateObject("Source", &object).AddComponent<engine::AudioSource>();
    }
    sound->HUDButtonsClickSoundSFX = Clip("hud_click");
    sound->BlokedButtonSFX = Clip("blocked");
  }

  void MakeWindowManager() {
    engine::Object& canvas = world.CreateObject("Story");
    canvas.AddComponent<engine::Canvas>();
    page = &world.CreateObject("Page", &canvas);
    page->AddComponent<engine::RectTransform>()->Stretch();
    engine::Object& object = world.CreateObject("UIManager");
    const engine::World::HookHold hold(world);
    windows = object.AddComponent<core::UIManager>();
    engine::Object& dialogs = world.CreateObject("DialogCanvas", &object);
    windows->DialogCanvas = dialogs.AddComponent<engine::Canvas>();
    windows->DialogCanvas->SortOrder = 10;
    windows->PauseWindow = &world.CreateObject("PauseWindow", &object);
    windows->DevWindow = &world.CreateObject("DevWindow", &object);
    windows->CurrentScenePrefab = page;
    *engine::DescriptionOf<core::UIManager>().FindField("_destinyWindow")->In<std::string>(windows) =
        "screens/windows/Window_Destiny";
  }

  static engine::Asset<engine::SoundClip> Clip(std::string name) {
    return {name, std::make_shared<const engine::SoundClip>(
                      engine::SoundClip::FromSamples(std::vector<float>(4800, 0.1F), 1, 48000, name))};
  }
};

}  // namespace ui::testing
