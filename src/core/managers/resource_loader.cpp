/*
 * Fetches the game's music ahead and loads single assets on demand from the World's asset store,
 * throwing when the World has none.
 */
#include "core/managers/resource_loader.h"

#include "core/story/key_chapter_parameters_controller.h"
#include "engine/world/content_access.h"

namespace core {

engine::Assets& ResourceLoader::TheAssets(engine::World& world) {
  engine::Assets* assets = engine::ContentAccess::Of(world).AssetStore;
  if (assets == nullptr) throw engine::Error("There are no assets to load");
  return *assets;
}

void ResourceLoader::PreloadResources(engine::World& world) {
  _musicStorage.PreloadResourcesByLabel(TheAssets(world), "Music");
  _firstImage = LoadAsset<engine::Picture>(world, "4k_3840x2160_Пишет_Книгув2");
  _firstSfx = LoadAsset<engine::SoundClip>(world, "eve_Door_Close");
}

// A track the cache does not hold yet is loaded on the spot and kept alive through _handles until
// ClearHandles.
engine::Asset<engine::SoundClip> ResourceLoader::LoadMusic(engine::World& world, const std::string& key) {
  return _musicStorage.LoadResource(TheAssets(world), key, _handles);
}

Objective* ResourceLoader::LoadObjective(engine::World& world, std::string_view key) {
  const engine::Asset<Objective> asset = LoadAsset<Objective>(world, key);
  if (!asset) return nullptr;
  // The loaded asset serves only for its name, which looks up the story controller's own
  // objective; without a controller the result is nullptr.
  KeyChapterParametersController* story = KeyChapterParametersController::Initiate();
  return story != nullptr ? story->GetObjectiveByName(asset->Name()) : nullptr;
}

void SceneLogger::Start() { engine::LogDebug("Loaded {} {}", _sceneName, GetWorld().RealTime()); }

}  // namespace core
