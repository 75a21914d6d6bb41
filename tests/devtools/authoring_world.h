#pragma once

#include <filesystem>
#include <memory>

#include "app/components.h"
#include "engine/base/clock.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/lua_content.h"
#include "engine/content/terms.h"
#include "engine/world/content_access.h"
#include "engine/world/templates.h"
#include "engine/world/world.h"
#include "support/folders.h"

namespace devtools::testing {

// The game's content with the authoring fixture laid over it, in English, in a World that runs no hook: what the
// authoring tools read and write, without a window or a game.
struct AuthoringWorld {
  AuthoringWorld() {
    app::RegisterComponents();
    engine::InstallLuaContentReader();
    files.Mount(testing_support::SourceFolder() / "content");
    files.Mount(testing_support::BuildFolder() / "pictures");
    files.Mount(Fixture());
    assets.Index();
    terms = std::make_unique<engine::Terms>(files);
    terms->SetLanguage("English");
    engine::ContentAccess& access = engine::ContentAccess::Of(world);
    access.Files = &files;
    access.AssetStore = &assets;
    access.Trees = &trees;
    access.Texts = terms.get();
    world.SetHooksEnabled(false);
  }

  static std::filesystem::path Fixture() { return testing_support::SourceFolder() / "tests/fixtures/authoring"; }

  engine::ContentFiles files;
  engine::Assets assets{files};
  std::unique_ptr<engine::Terms> terms;
  engine::ContentTrees trees{files, assets};
  engine::ManualClock clock;
  engine::World world{clock};
};

}  // namespace devtools::testing
