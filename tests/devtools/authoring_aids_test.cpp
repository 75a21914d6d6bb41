/*
 * Checks two authoring helpers on small made-up inputs: a lister of scene files and a collector
 * that uses scene names as search patterns. The first works on a temporary folder tree, the second
 * on an authoring world with scenes registered by the test.
 */
#include "devtools/authoring_aids.h"

#include <gtest/gtest.h>

#include <fstream>

#include "devtools/authoring_world.h"
#include "engine/world/object.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace devtools {
namespace {

TEST(SceneAutoSwitcherTest, ListsFilesBeforeSubfoldersAndPassesOverTheEditorsFiles) {
  const testing_support::TempFolder folder;
  const auto touch = [&](const std::filesystem::path& path) {
    std::filesystem::create_directories((folder.Path() / path).parent_path());
    std::ofstream(folder.Path() / path) << "x";
  };
  // B is created before A, so the expected order must come from the lister and not from the order
  // of creation.
  for (const char* path : {"chapter1/B.lua", "chapter1/A.lua", "chapter1/A.lua.meta", "chapter1/.DS_Store",
                           "chapter1/deep/C.lua", "chapter1/Light.lighting", "chapter2/D.lua"}) {
    touch(path);
  }
  SceneAutoSwitcher lister;
  lister.pathes = {"chapter1", "chapter2"};
  lister.FillFilePaths(folder.Path());
  std::vector<std::string> found;
  for (const std::string& path : lister._allFiles) {
    // The lister's paths begin with the temporary folder, whose name varies, so they are cut down
    // to the part below it.
    found.push_back(std::filesystem::relative(path, folder.Path()).generic_string());
  }
  EXPECT_EQ(found,
            (std::vector<std::string>{"chapter1/A.lua", "chapter1/B.lua", "chapter1/deep/C.lua", "chapter2/D.lua"}));
}

TEST(DialogSystemTest, CollectsWhatEachSceneNameFindsAndSkipsANameThatIsNoPattern) {
  testing::AuthoringWorld authoring;
  // The bracket is never closed, which makes this name an invalid pattern. Reading must log one
  // error for it and still go on to the others.
  authoring.world.RegisterScene("Fx_(Weir", {});
  authoring.world.RegisterScene("Fx_Ford", {});
  authoring.world.RegisterScene("Fx", {});
  authoring.world.LoadScene("Fx");
  auto* dialogs = authoring.world.CreateObject("Dialogs").AddComponent<DialogSystem>();
  const testing_support::LogCapture errors;
  dialogs->Read();
  ASSERT_EQ(errors.Lines().size(), 1U);
  EXPECT_NE(errors.Lines()[0].find("Fx_(Weir"), std::string::npos);
  const std::vector<std::string>& found = dialogs->SceneTextManager.Scenes;
  EXPECT_EQ(std::count(found.begin(), found.end(), "Fx_Ford"), 1);
  EXPECT_GE(std::count(found.begin(), found.end(), "Fx"), 3) << "every term of the fixture holds Fx";
}

}  // namespace
}  // namespace devtools
