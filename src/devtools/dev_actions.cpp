/*
 * Moves the running game to a chosen chapter or a named scene by setting the game manager's state
 * and signalling the flow, or by loading directly.
 */
#include "devtools/dev_actions.h"

#include "core/managers/game_manager.h"
#include "engine/world/flow.h"
#include "engine/world/world.h"

namespace devtools {

void StartChapter(engine::World& world, int chapter) {
  core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr)
    throw engine::NullReferenceError("[Developer tools] There is no game manager to start a chapter");
  game->SetChapter(chapter);
  game->SetTurn(1);
  if (chapter == 2) game->GameManagerSerializer.SetCurrentYear(kSecondChapterYear);
  game->UpdateGameState(core::GameState::RUNNING);
  // Sent last, so that whatever hears it finds the chapter, turn, year and running state already
  // set.
  engine::TriggerFlowEvent(world, core::FlowMachineBehavior::kFlowTag, "Click");
}

void LoadSceneAlone(engine::World& world, const std::string& sceneName) {
  world.LoadScene(sceneName, engine::LoadMode::Single);
}

}  // namespace devtools
