#include "app/game.h"

#include "app/components.h"
#include "engine/base/log.h"
#include "engine/content/lua_content.h"
#include "engine/world/content_access.h"

namespace app {

std::filesystem::path Game::ContentBeside(const std::filesystem::path& program) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::canonical(program, error).parent_path();
  return folder / "content";
}

Game::Game(const GameOptions& options, engine::Clock& clock) : _world(clock), _host(_world, options.Host) {
  RegisterComponents();
  ExposeFlowOperations(_world);
  engine::InstallLuaContentReader();
  _files.Mount(options.Content);
  _assets.Index();
  _terms = std::make_unique<engine::Terms>(_files);
  engine::ContentAccess& access = engine::ContentAccess::Of(_world);
  access.Files = &_files;
  access.AssetStore = &_assets;
  access.Trees = &_trees;
  access.Texts = _terms.get();
  _world.AddFrameStep(engine::FramePhase::Loads, [this] { _assets.Poll(); });
  _trees.RegisterScenes(_world, "screens/scenes");
}

Game::~Game() = default;

void Game::Begin() {
  if (_world.SceneCount() == 0) throw engine::Error("The content has no scenes");
  _world.LoadScene(0);
}

}  // namespace app
