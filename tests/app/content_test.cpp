#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/components.h"
#include "engine/content/content_files.h"
#include "engine/content/lua_content.h"
#include "engine/world/content_check.h"
#include "support/folders.h"

namespace app {
namespace {

TEST(GameContent, HasNoFault) {
  RegisterComponents();
  engine::InstallLuaContentReader();
  engine::ContentFiles files;
  files.Mount(testing_support::SourceFolder() / "content");
  // The pictures that the build drew from the content's SVGs, as the game lays them over it.
  files.Mount(testing_support::DrawnPictures());
  EXPECT_THAT(engine::ContentCheck(files).Run(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace app
