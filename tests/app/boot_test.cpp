#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/base/clock.h"
#include "platform/platform_managers.h"
#include "platform/pquorv.h"
#include "platform/pquorv_service.h"
#include "save/save_load_manager.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace app {
namespace {

// The game's own boot scene, loaded as the preparation scene loads it: its managers come up, find each other, apply
// the stored settings and survive the scene's unloading.
TEST(BootScene, BringsUpTheManagersThatOutliveIt) {
  testing_support::TempFolder folder;
  engine::ManualClock clock;
  Game game({.Content = testing_support::SourceFolder() / "content",
             .Store = folder.Path() / "prefs.sqlite",
             .Host = {.Width = 640, .Height = 360, .Headless = true}},
            clock);
  EXPECT_EQ(game.World().BuildIndexOf("Boot"), 2);
  testing_support::LogCapture errors(engine::LogLevel::Error);
  // Beside a scene of its own, as the preparation scene holds it while the boot scene loads.
  game.World().RegisterScene("Preparation", {});
  game.World().LoadScene("Preparation");
  const auto load = game.World().LoadSceneAsync(2, engine::LoadMode::Additive);
  // The scene is read on a loading thread; its managers start in the frame after it is in.
  for (int frame = 0; frame < 10'000 && !load->IsDone(); ++frame) {
    clock.Advance(1.0 / 60);
    game.Host().Step();
  }
  ASSERT_TRUE(load->IsDone());
  clock.Advance(1.0 / 60);
  game.Host().Step();
  core::GameManager* manager = core::GameManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->CurrentGameState(), core::GameState::PAUSE);
  EXPECT_NE(core::SoundManager::Instance(), nullptr);
  ASSERT_NE(core::UIManager::Initiate(), nullptr);
  EXPECT_TRUE(core::UIManager::Initiate()->IsEscButtonBlocked);
  EXPECT_NE(save::SaveLoadManager::Instance(), nullptr);
  EXPECT_NE(game.World().FindWithTag("DovezuriDariVezevez"), nullptr);
  EXPECT_TRUE(game.Store().HasKey("GameSettings"));
  EXPECT_TRUE(platform::PQuorvService::Exists());
  EXPECT_TRUE(platform::PQuorvService::Instance().IsInitialized());
  EXPECT_NE(platform::TirelPlatformManager::Instance(), nullptr);

  game.World().UnloadSceneAsync("Boot");
  for (int frame = 0; frame < 2; ++frame) {
    clock.Advance(1.0 / 60);
    game.Host().Step();
  }
  EXPECT_EQ(core::GameManager::Instance(), manager);
  EXPECT_NE(game.World().FindWithTag("DovezuriDariVezevez"), nullptr);
  // The desktop's SDK has answered: the player is signed in as a guest.
  EXPECT_TRUE(platform::PQuorvService::Exists());
  EXPECT_FALSE(platform::PQuorvService::Instance().IsUserAuthorized());
  EXPECT_TRUE(platform::PQuorv::GetInstance().GetToken().has_value());

  // A new game starts from the authored defaults that the scene names.
  save::SaveLoadManager::Instance()->CreateSaveLoadSlot(false, false);
  EXPECT_EQ(core::ParametersManager::Instance()->Parameters.Will, 2);
  const core::ParametersManager& hero = *core::ParametersManager::Instance();
  ASSERT_TRUE(hero.RelationsDefault());
  EXPECT_GE(hero.RelationsDefault()->Characters.size(), 10U);
  EXPECT_EQ(core::CharacterParametersSerializeHelper::Initiate()->Characters.size(),
            hero.RelationsDefault()->Characters.size());
  EXPECT_THAT(core::KeyChapterParametersController::Initiate()->AllKeyParameters,
              ::testing::Contains(::testing::Field(&core::KeyChapterParameterModel::Name, "Post")));
  EXPECT_THAT(errors.Lines(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace app
