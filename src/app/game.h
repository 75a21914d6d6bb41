#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/clock.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/terms.h"
#include "engine/host/host.h"
#include "engine/world/templates.h"
#include "engine/world/world.h"

namespace app {

struct GameOptions {
  // The content folder or archive; beside the program when empty.
  std::filesystem::path Content;
  engine::HostOptions Host;
};

// Everything the running game is made of, in the order it is made and the reverse order it goes: the content, the
// World with its scenes, and the host that shows it.
class Game {
 public:
  explicit Game(const GameOptions& options, engine::Clock& clock);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Loads the first scene.
  void Begin();
  engine::World& World() { return _world; }
  engine::Host& Host() { return _host; }
  engine::Assets& Assets() { return _assets; }
  engine::ContentTrees& Trees() { return _trees; }
  engine::Terms& Terms() { return *_terms; }
  const engine::ContentFiles& Files() const { return _files; }

  // The content folder beside a program.
  static std::filesystem::path ContentBeside(const std::filesystem::path& program);

 private:
  engine::ContentFiles _files;
  engine::Assets _assets{_files};
  engine::ContentTrees _trees{_files, _assets};
  std::unique_ptr<engine::Terms> _terms;
  engine::World _world;
  engine::Host _host;
};

}  // namespace app
