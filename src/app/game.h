#pragma once

#include <filesystem>
#include <memory>

#include "core/managers/game_services.h"
#include "engine/base/clock.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/terms.h"
#include "engine/host/host.h"
#include "engine/store/prefs_store.h"
#include "engine/world/templates.h"
#include "engine/world/world.h"
#include "platform/advertising.h"

namespace app {

struct GameOptions {
  // The content folder or archive; beside the program when empty.
  std::filesystem::path Content;
  // The pictures that the build drew from the content's SVGs, laid over the content; when empty, those beside the
  // running program, if it has any.
  std::filesystem::path Pictures;
  // The player's store; the user's data folder when empty.
  std::filesystem::path Store;
  engine::HostOptions Host;
  // The advertising package's key and ad unit; a desktop build has none, and then no advert is ever ready.
  platform::AdSettings Ads;
  // Where the expansion file comes from; a build without an address has none.
  std::string ExpansionUrl;
  std::string ExpansionSha256;
  // The device's shared storage; on a desktop a folder inside the user's data folder when empty.
  std::filesystem::path SharedStorage;
};

// The host's window as the managers see the screen.
class HostScreen final : public core::Screen {
 public:
  explicit HostScreen(engine::Host& host) : _host(host) {}
  core::ScreenSize CurrentResolution() const override;
  void SetResolution(core::ScreenSize size, engine::WindowMode mode) override;
  void SetVSyncCount(int count) override { _host.SetVSync(count > 0); }
  void SetTargetFrameRate(int framesPerSecond) override { _host.SetFrameRateLimit(framesPerSecond); }
  void ShowCursor() override { _host.SetCursorVisible(true); }
  void HideCursor() override { _host.SetCursorVisible(false); }

 private:
  engine::Host& _host;
};

// Everything the running game is made of, in the order it is made and the reverse order it goes: the content, the
// player's store, the World with its scenes, and the host that shows it.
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
  engine::PrefsStore& Store() { return _store; }
  const engine::ContentFiles& Files() const { return _files; }

  // The content folder beside a program.
  static std::filesystem::path ContentBeside(const std::filesystem::path& program);
  // The drawn pictures beside a program: the build puts them beside the game, its check and its tests.
  static std::filesystem::path PicturesBeside(const std::filesystem::path& program);
  // The content file that lists the scenes whose build index is fixed, from 0; the rest follow in path order.
  static constexpr std::string_view kBuildOrder = "build_order.json";
  // The first scene of a build with an expansion file, in place of the order's first.
  static constexpr std::string_view kExpansionScene = "ExpansionLoader";

 private:
  engine::ContentFiles _files;
  engine::Assets _assets{_files};
  engine::ContentTrees _trees{_files, _assets};
  std::unique_ptr<engine::Terms> _terms;
  engine::PrefsStore _store;
  engine::World _world;
  engine::Host _host;
  HostScreen _screen{_host};

  void RegisterScenes();
  void RegisterSceneFiles();
  void MountExpansion(const std::filesystem::path& file, const std::string& digest);

  std::string _mountedDigest;
};

}  // namespace app
