// Checks the content the way the game reads it and lists every fault, one a line; the build runs it and fails on
// any. The folders after the content are laid over it in order, as the game lays the drawn pictures over it.
// Usage: vostel-check CONTENT_FOLDER_OR_ARCHIVE [OVERLAY...]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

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
  check.AddRecordKind(std::move(folder), [&assets](const engine::Value& record, engine::ReadContext& context) {
    context.SetService(&assets);
    T scratch{};
    engine::DescriptionOf<T>().Read(record, &scratch, context);
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("Usage: vostel-check CONTENT_FOLDER_OR_ARCHIVE [OVERLAY...]\n", stderr);
    return 2;
  }
  try {
    app::RegisterComponents();
    engine::InstallLuaContentReader();
    engine::ContentFiles files;
    for (int i = 1; i < argc; ++i) files.Mount(argv[i]);
    engine::ContentCheck check(files);
    engine::Assets assets(files);
    try {
      assets.Index();
    } catch (const std::exception&) {
      // Keys that clash are one of the faults the check itself lists.
    }
    AddAssetKind<core::Parameter>(check, assets, "assets/parameters");
    AddAssetKind<core::Character>(check, assets, "assets/characters");
    AddAssetKind<core::Objective>(check, assets, "assets/objectives");
    AddAssetKind<core::GameEvent>(check, assets, "assets/events");
    AddAssetKind<core::HudVisualEffect>(check, assets, "assets/effects");
    AddAssetKind<core::ParametersDefault>(check, assets, "assets/defaults/ParametersDefault.lua");
    AddAssetKind<core::RelationsDefault>(check, assets, "assets/defaults/RelationsDefault.lua");
    AddAssetKind<core::KeyChapterParametersDefault>(check, assets, "assets/defaults/KeyChapterParametersDefault.lua");
    AddAssetKind<input::TirelContextSettings>(check, assets, "assets/input/navigation_contexts.lua");
    check.AddRecordKind("assets/input/input_map.lua", [](const engine::Value& record, engine::ReadContext& context) {
      engine::InputMap::Read(record, context);
    });
    std::vector<std::string> faults = check.Run();
    // A story scene's file holds its record beside its objects.
    for (std::string& fault : narrative::ScenesDatabase::CheckScenes(files, &assets))
      faults.push_back(std::move(fault));
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    if (!faults.empty()) {
      std::fprintf(stderr, "The content has %zu fault(s).\n", faults.size());
      return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The content cannot be checked: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
