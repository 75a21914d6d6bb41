#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game.h"
#include "core/managers/game_manager.h"
#include "engine/base/clock.h"
#include "engine/text/label.h"
#include "support/folders.h"
#include "support/log_capture.h"
#include "support/player.h"
#include "ui/hud.h"

namespace ui {
namespace {

// The HUD over the first screen's book, as the game shows it. Every label fits in every language, and with
// VOSTEL_SCREENSHOTS naming a folder each language is kept there for a person to judge, drawn in a real window when
// there is a display. Otherwise it is drawn in memory: a window brings the display's drivers into the process,
// whose threads the leak checker cannot account for.
TEST(HudLook, EveryLabelFitsInEveryLanguage) {
  testing_support::TempFolder folder;
  engine::ManualClock clock;
  const bool display = std::getenv("DISPLAY") != nullptr && std::getenv("VOSTEL_SCREENSHOTS") != nullptr;
  app::Game game({.Content = testing_support::SourceFolder() / "content",
                  .Store = folder.Path() / "prefs.sqlite",
                  .Host = {.Width = 1920, .Height = 1080, .Headless = !display}},
                 clock);
  testing_support::Player player(game.World(), game.Host(), clock);
  game.Begin();
  // Start-up brings the managers up and hands over to the main menu, which the HUD is laid over.
  ASSERT_TRUE(player.WaitUntil(
      [&] { return game.World().ActiveScene()->Name() == "MainMenu" && core::GameManager::Instance() != nullptr; },
      10'000, "the main menu"));
  player.Frame(2);
  core::GameManager* manager = core::GameManager::Instance();
  ASSERT_NE(manager, nullptr);
  manager->SetChapter(2);
  manager->GameManagerSerializer.SetCurrentYear(1124);
  testing_support::LogCapture errors(engine::LogLevel::Error);
  game.Trees().Instantiate(game.World(), "screens/hud/Hud");
  player.Frame(3);

  const struct {
    core::Languages Language;
    const char* Name;
    const char* Chapter;
  } kLanguages[] = {
      {core::Languages::Eng, "en", "Adolescence"}, {core::Languages::Rus, "ru", "Отрочество"},
      {core::Languages::Ko, "ko", "소년 시절"},    {core::Languages::Pt_Br, "pt-BR", "Adolescência"},
      {core::Languages::Jap, "ja", "少年期"},      {core::Languages::Chin, "zh-Hans", "少年"},
  };
  for (const auto& language : kLanguages) {
    manager->SetGameLanguage(language.Language);
    // The chapter's name is set when a HUD is made, as each story scene makes its own.
    for (HudController* old : game.World().FindComponents<HudController>()) game.World().Destroy(old->GetObject());
    player.Frame();
    game.Trees().Instantiate(game.World(), "screens/hud/Hud");
    player.Frame(3);
    EXPECT_TRUE(player.Sees(language.Chapter)) << language.Name;
    EXPECT_TRUE(player.Sees("1124")) << language.Name;
    HudController* hud = HudController::Find(game.World());
    ASSERT_NE(hud, nullptr);
    for (engine::Label* label : hud->GetObject().GetComponentsInChildren<engine::Label>()) {
      EXPECT_FALSE(label->Overflows()) << language.Name << ": " << label->GetObject().Path() << " \"" << label->Text
                                       << "\"";
    }
    if (const char* shots = std::getenv("VOSTEL_SCREENSHOTS")) {
      ASSERT_TRUE(player.SaveScreenshot(std::filesystem::path(shots) / (std::string("hud_") + language.Name + ".png")));
    }
  }
  EXPECT_THAT(errors.Lines(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace ui
