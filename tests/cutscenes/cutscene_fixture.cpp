/*
 * Puts the running game into the state in which the flow would open a cutscene, then judges the
 * hand-over that follows. Open goes through the menu once per test, seeds the list of shown
 * scenes, loads the scene and drops the clicks counted so far. ArrivedOnce later reads that same
 * counter and list, so it is meant to follow an Open or a setup that does the same work by hand.
 */
#include "cutscene_fixture.h"

#include <algorithm>

#include "core/managers/sound_manager.h"
#include "core/ui/ui_manager.h"

namespace cutscenes::testing {

// The world's services hold the address of `screen`, a member that dies before the base part of
// this object, so the pointer is cleared first. The null check covers a test that ends without a
// game.
CutsceneTest::~CutsceneTest() {
  if (game != nullptr) core::GameServices::Of(game->World()).Display = nullptr;
}

void CutsceneTest::Open(const std::string& scene, core::Languages language, bool subtitles) {
  if (!_past) {
    ReachMainMenu();
    // The first chapter's book saves the game it opens.
    MakeSave("Tamsin");
  }
  _past = true;
  core::GameServices::Of(game->World()).Display = &screen;
  core::GameManager* manager = core::GameManager::Instance();
  // A cutscene plays inside a game, past the title screens and their theme.
  manager->UpdateGameState(core::GameState::RUNNING);
  manager->GameSettings.ShowSubtitlesInCutscenes = subtitles;
  SetLanguage(language);
  // The road before the first chapter's book is read, but for the cutscene itself.
  std::vector<core::ShowedScenes> shown;
  for (const char* before : {"Disclaimer", "Cutscene_1", "Intro", "Ch1_TheRiver"})
    shown.push_back({before, before != scene});
  if (std::ranges::find(shown, scene, &core::ShowedScenes::SceneName) == shown.end()) shown.push_back({scene, false});
  // Opening Ch1_TheRiver gives three entries read and its own unread. A scene outside the four,
  // such as MainMenu, is added as a fifth, unread one. MarkedShown can therefore turn true only
  // through a later change.
  manager->SetShowedScenesList(shown);
  manager->SetOpenedSceneName(scene);
  game->World().LoadScene(scene);
  // Clicks made on the way here must not count towards the single one ArrivedOnce expects.
  TakeClicks();
}

::testing::AssertionResult CutsceneTest::ArrivedOnce(const std::string& cutscene) {
  if (::testing::AssertionResult arrived = WaitForScene(kNextScene); !arrived) return arrived;
  if (::testing::AssertionResult gone = WaitForScene(cutscene, false); !gone) return gone;
  // Long enough for a second hand-over's load to have come in, had there been one.
  player->Wait(2);
  const int clicks = TakeClicks();
  if (clicks != 1) return ::testing::AssertionFailure() << "the flow heard " << clicks << " clicks";
  if (Loaded(kNextScene) != 1)
    return ::testing::AssertionFailure() << kNextScene << " is open " << Loaded(kNextScene) << " times";
  if (!MarkedShown(cutscene)) return ::testing::AssertionFailure() << cutscene << " is not marked as shown";
  return ::testing::AssertionSuccess();
}

bool CutsceneTest::MarkedShown(const std::string& scene) const {
  const auto& shown = core::GameManager::Instance()->ShowedScenesList();
  // A scene absent from the list counts as not shown.
  const auto found = std::ranges::find(shown, scene, &core::ShowedScenes::SceneName);
  return found != shown.end() && found->IsShowed;
}

int CutsceneTest::Loaded(std::string_view scene) const {
  return static_cast<int>(std::ranges::count_if(game->World().LoadedScenes(),
                                                [&](const engine::Scene* loaded) { return loaded->Name() == scene; }));
}

bool CutsceneTest::EscapeBlocked() const { return core::UIManager::Initiate()->IsEscButtonBlocked; }

std::string CutsceneTest::Music() const {
  const engine::AudioSource* music = core::SoundManager::Instance()->MusicSource.TryGet();
  return music != nullptr ? music->Clip().Name() : std::string();
}

}  // namespace cutscenes::testing
