#include "app/game.h"

#include "app/components.h"
#include "app/startup/expansion.h"
#include "engine/base/device_language.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/content/lua_content.h"
#include "engine/world/content_access.h"
#include "narrative/text/scenes_database.h"
#include "platform/advertising.h"
#include "ui/labels.h"

namespace app {

std::filesystem::path Game::ContentBeside(const std::filesystem::path& program) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::canonical(program, error).parent_path();
  return folder / "content";
}

std::filesystem::path Game::PicturesBeside(const std::filesystem::path& program) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::canonical(program, error).parent_path();
  return folder / "pictures";
}

namespace {

// The pictures to lay over the content, or nothing: a content without SVGs needs none.
std::filesystem::path PicturesFor(const GameOptions& options) {
  if (!options.Pictures.empty()) return options.Pictures;
  // The running program rather than its first argument, so that tests, which have none, find them too.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  std::filesystem::path beside = Game::PicturesBeside(program);
  return std::filesystem::is_directory(beside, error) ? beside : std::filesystem::path();
}

}  // namespace

core::ScreenSize HostScreen::CurrentResolution() const {
  const engine::Vec2 size = _host.DisplaySize();
  return {static_cast<int>(size.X), static_cast<int>(size.Y)};
}

void HostScreen::SetResolution(core::ScreenSize size, engine::WindowMode mode) {
  _host.SetWindowMode(mode, size.Width, size.Height);
}

Game::Game(const GameOptions& options, engine::Clock& clock)
    : _store(options.Store.empty() ? engine::PrefsStore::DefaultPath() : options.Store, clock),
      _world(clock),
      _host(_world, options.Host) {
  RegisterComponents();
  ExposeFlowOperations(_world);
  engine::InstallLuaContentReader();
  _files.Mount(options.Content);
  if (const std::filesystem::path pictures = PicturesFor(options); !pictures.empty()) _files.Mount(pictures);
  _assets.Index();
  _terms = std::make_unique<engine::Terms>(_files);
  engine::ContentAccess& access = engine::ContentAccess::Of(_world);
  access.Files = &_files;
  access.AssetStore = &_assets;
  access.Trees = &_trees;
  access.Texts = _terms.get();
  _world.AddFrameStep(engine::FramePhase::Loads, [this] { _assets.Poll(); });
  core::GameServices& services = core::GameServices::Of(_world);
  services.Store = &_store;
  services.Display = &_screen;
  services.QuitApplication = [this] { _host.RequestQuit(); };
  services.Language = engine::CurrentDeviceLanguage();
  services.Culture = &engine::DeviceCulture();
  ui::Browser::Of(_world).Open = [this](std::string_view url) { _host.OpenUrl(url); };
  platform::Advertising::Of(_world).Configure(options.Ads);
  if (!options.ExpansionUrl.empty()) {
    ExpansionSource& expansion = ExpansionSource::Of(_world);
    expansion.Url = options.ExpansionUrl;
    expansion.Sha256 = options.ExpansionSha256;
    expansion.StorageFolder = options.SharedStorage.empty() ? DesktopSharedStorage() : options.SharedStorage;
    expansion.Mount = [this](const std::filesystem::path& file, const std::string& digest) {
      MountExpansion(file, digest);
    };
  }
  RegisterScenes();
}

Game::~Game() {
  // The screen goes before the World's objects do.
  core::GameServices::Of(_world).Display = nullptr;
  core::GameServices::Of(_world).QuitApplication = nullptr;
}

namespace {
constexpr std::string_view kSceneFolder = "screens/scenes";
}  // namespace

void Game::RegisterScenes() {
  const bool expansion = ExpansionSource::Of(_world).IsConfigured();
  if (_files.Exists(kBuildOrder)) {
    const engine::Value order = engine::ReadRecordFile(_files, std::string(kBuildOrder));
    bool first = true;
    for (const engine::Value& entry : order.AsList()) {
      // With an expansion file the loader comes first; the order's own first scene follows with the others.
      const std::string name = std::exchange(first, false) && expansion ? std::string(kExpansionScene) : entry.AsText();
      const std::string file = fmt::format("{}/{}.lua", kSceneFolder, name);
      if (_files.Exists(file)) {
        _trees.RegisterScene(_world, name, file);
      } else {
        // Its place in the order is kept for the scene that is still to be written.
        engine::LogDebug("The scene {} has no file yet", name);
        _world.RegisterScene(name, {});
      }
    }
  }
  RegisterSceneFiles();
}

void Game::RegisterSceneFiles() {
  for (const std::string& file : _files.List(kSceneFolder)) {
    if (!file.ends_with(".lua")) continue;
    const std::size_t slash = file.rfind('/');
    const std::string name = file.substr(slash + 1, file.size() - slash - 1 - 4);
    if (_world.BuildIndexOf(name) < 0) _trees.RegisterScene(_world, name, file);
  }
  // Each story scene is a file named after it; its record is read when the scene first needs it.
  narrative::ScenesDatabase& database = narrative::ScenesDatabase::Of(_world);
  database.SetFiles(&_files);
  database.GenerateKeyIds();
  for (const std::string& file : narrative::ScenesDatabase::ScenePaths(_files)) {
    _trees.RegisterScene(_world, narrative::ScenesDatabase::SceneName(file), file);
  }
}

void Game::MountExpansion(const std::filesystem::path& file, const std::string& digest) {
  // A restart runs the loader again over the same file; it is laid over the content once.
  if (digest == _mountedDigest) return;
  _files.Mount(file);
  _assets.Index();
  _mountedDigest = digest;
  RegisterSceneFiles();
  engine::LogInfo("The expansion file {} is laid over the content", file.string());
}

void Game::Begin() {
  if (_world.SceneCount() == 0) throw engine::Error("The content has no scenes");
  _world.LoadScene(0);
}

}  // namespace app
