/*
 * Checks how object trees described in Lua files become live objects, either as copies of a
 * template or as whole scenes. The fixture writes the files, mounts and indexes them, and the
 * tests build from them by path without extension. A faulty field is logged and skipped, while a
 * missing template throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/lua_content.h"
#include "engine/ui/image.h"
#include "engine/world/object_builder.h"
#include "engine/world/templates.h"
#include "engine/world/world.h"
#include "engine/world/world_fixture.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Templates : public WorldTest {
 protected:
  Templates() {
    // The scripts name these component types, so they are registered before anything is built.
    ComponentTypes::Register<RectTransform>();
    ComponentTypes::Register<Image>();
    InstallLuaContentReader();
    folder.Write("screens/popups/confirm.lua", R"(
      return Object { name = "Confirm", children = {
        Object { name = "Yes", components = { RectTransform { SizeDelta = { 200, 64 } }, Image { Tint = "#c24000" } } },
      } }
    )");
    folder.Write("screens/popups/faulty.lua", R"(
      return Object { name = "Faulty", components = { Image { Tint = 7 } } }
    )");
    folder.Write("screens/scenes/Story.lua", R"(return { Object { name = "Page" }, Object { name = "Picture" } })");
    files.Mount(folder.Path());
    assets.Index();
  }

  testing_support::TempFolder folder;
  ContentFiles files;
  // Each member uses those above it, so the order of declaration matters: files, then assets, then
  // trees.
  Assets assets{files};
  ContentTrees trees{files, assets};
};

TEST_F(Templates, EachCopyOfATemplateIsAFreshTreeUnderItsParent) {
  Object& parent = world.CreateObject("Dialogs");
  Object& first = trees.Instantiate(world, "screens/popups/confirm", &parent);
  Object& second = trees.Instantiate(world, "screens/popups/confirm", &parent);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(parent.ChildCount(), 2U);
  // Recolours one copy. The other keeps #c24000, that is 0xc2 = 194, 0x40 = 64 and 0, each divided
  // by 255.
  first.Find("Yes")->GetComponent<Image>()->Tint = kWhite;
  EXPECT_EQ(second.Find("Yes")->GetComponent<Image>()->Tint, (Color{194 / 255.0F, 64 / 255.0F, 0, 1}));
  EXPECT_THROW(trees.Instantiate(world, "screens/popups/missing"), Error);
}

TEST_F(Templates, AFaultMetWhilePlayingIsALoggedErrorAndTheRestIsBuilt) {
  testing_support::LogCapture log;
  Object& faulty = trees.Instantiate(world, "screens/popups/faulty");
  EXPECT_NE(faulty.GetComponent<Image>(), nullptr);
  EXPECT_THAT(log.Take(),
              ElementsAre(HasSubstr("screens/popups/faulty.lua:2: Faulty/(Image).Tint: expected a colour")));
}

TEST_F(Templates, AContentSceneIsReadOnTheLoadingThreadAndBuiltWhenItLoads) {
  trees.RegisterScenes(world, "screens/scenes");
  const auto load = world.LoadSceneAsync("Story");
  // Reading happens on another thread, so the number of frames is not known. The limit turns a
  // load that hangs into a failure, and yielding gives that thread time.
  for (int i = 0; i < 100000 && !load->IsDone(); ++i) {
    Frames();
    std::this_thread::yield();
  }
  ASSERT_TRUE(load->IsDone());
  // The file returns a list of two objects; they become two roots in the same order.
  EXPECT_EQ(load->LoadedScene()->RootCount(), 2U);
  EXPECT_EQ(load->LoadedScene()->Roots()[1]->Name(), "Picture");
}

}  // namespace
}  // namespace engine::testing
