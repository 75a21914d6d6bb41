/*
 * Checks content by reading it: the folders are mounted as one set of files, each kind of record
 * gets a reader, and every reader's faults end up in one list. Component registration and the Lua
 * reader come first, before any file is read. The readers share a single asset index, so it is
 * built before they run. Story scenes are checked last, through their own database.
 */
#include "app/content_check.h"

#include "app/components.h"
#include "core/hero/character.h"
#include "core/hero/model_parameters.h"
#include "core/hero/parameter.h"
#include "core/story/key_chapter_parameters.h"
#include "core/story/objective.h"
#include "core/text_block.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/lua_content.h"
#include "engine/world/content_check.h"
#include "input/context_settings.h"
#include "input/input_package.h"
#include "narrative/text/scenes_database.h"

namespace {

// Record assets name other assets by key; the check loads those through the content's assets, as the game does.
template <engine::DescribedType T>
void AddAssetKind(engine::ContentCheck& check, engine::Assets& assets, std::string folder) {
  // The reader keeps a reference to the assets, so they must outlive the check's run; CheckContent
  // holds both as locals.
  check.AddRecordKind(std::move(folder), [&assets](const engine::Value& record, engine::ReadContext& context) {
    context.SetService(&assets);
    // Nothing keeps the object filled here; the reading itself is the test.
    T scratch{};
    engine::DescriptionOf<T>().Read(record, &scratch, context);
  });
}

}  // namespace

namespace app {

std::vector<std::string> CheckContent(const std::vector<std::string>& folders) {
  RegisterComponents();
  engine::InstallLuaContentReader();
  engine::ContentFiles files;
  for (const std::string& folder : folders) files.Mount(folder);
  engine::ContentCheck check(files);
  engine::Assets assets(files);
  try {
    // When indexing throws, the check still goes on, so that one clash doesn't hide the other
    // faults.
    assets.Index();
  } catch (const std::exception&) {
    // Keys that clash are one of the faults the check itself lists.
  }
  AddAssetKind<core::Parameter>(check, assets, "assets/parameters");
  AddAssetKind<core::Character>(check, assets, "assets/characters");
  AddAssetKind<core::Objective>(check, assets, "assets/objectives");
  AddAssetKind<core::GameEvent>(check, assets, "assets/events");
  AddAssetKind<core::HudVisualEffect>(check, assets, "assets/effects");
  // This path and the others ending in .lua name a single file rather than a folder.
  AddAssetKind<core::ParametersDefault>(check, assets, "assets/defaults/ParametersDefault.lua");
  AddAssetKind<core::RelationsDefault>(check, assets, "assets/defaults/RelationsDefault.lua");
  AddAssetKind<core::KeyChapterParametersDefault>(check, assets, "assets/defaults/KeyChapterParametersDefault.lua");
  AddAssetKind<input::TirelContextSettings>(check, assets, "assets/input/navigation_contexts.lua");
  // The input map has its own Read and no asset service is set for it, so it bypasses
  // AddAssetKind.
  check.AddRecordKind("assets/input/input_map.lua", [](const engine::Value& record, engine::ReadContext& context) {
    engine::InputMap::Read(record, context);
  });
  std::vector<std::string> faults = check.Run();
  // A story scene's file holds its record beside its objects.
  for (std::string& fault : narrative::ScenesDatabase::CheckScenes(files, &assets)) faults.push_back(std::move(fault));
  return faults;
}

}  // namespace app
