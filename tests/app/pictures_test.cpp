#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "app/components.h"
#include "app/game.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/lua_content.h"
#include "engine/ui/picture.h"
#include "engine/world/content_check.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace app {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The size an SVG declares on its root, which its drawn picture must have.
engine::Vec2 DeclaredSize(const std::string& svg) {
  std::smatch match;
  const std::regex root(R"re(<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)")re");
  if (!std::regex_search(svg, match, root)) return {};
  return {std::stof(match[1].str()), std::stof(match[2].str())};
}

// Every SVG of the game's art, drawn by the build, is found by its key and shows at the size it declares; an
// opaque one became a JPEG and one with transparency a PNG.
TEST(Pictures, EveryDrawnPictureOfTheGameIsFoundByItsKeyAtItsSize) {
  engine::ContentFiles files;
  files.Mount(testing_support::SourceFolder() / "content");
  files.Mount(testing_support::DrawnPictures());
  engine::Assets assets(files);
  assets.Index();
  testing_support::LogCapture errors;
  int drawn = 0;
  for (const std::string& path : files.List("art")) {
    if (!path.ends_with(".svg")) continue;
    SCOPED_TRACE(path);
    const std::string key = std::filesystem::path(path).stem().string();
    const engine::Asset<engine::Picture> picture = assets.Load<engine::Picture>(key);
    ASSERT_TRUE(picture);
    const auto pixels = picture->Decoded();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(picture->Size(), DeclaredSize(files.Read(path)));
    const bool opaque = std::ranges::all_of(pixels->Data, [](std::uint32_t pixel) { return (pixel >> 24U) == 0xFFU; });
    EXPECT_EQ(picture->Path(), path.substr(0, path.size() - 4) + (opaque ? ".jpg" : ".png"));
    ++drawn;
  }
  EXPECT_GT(drawn, 0);
  EXPECT_THAT(errors.Lines(), IsEmpty());
}

// Writes a small opaque PNG, as the build would have drawn it.
void WritePng(const std::filesystem::path& file, int width, int height) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, 0xFF204060U);
  ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(surface);
}

// An SVG is a picture's source, never the picture: a screen that names a picture of which only the SVG exists is a
// fault of the content, and loading it is a logged error with nothing shown, until the drawn picture is laid over.
TEST(Pictures, TheSvgSourceIsNotTakenForThePicture) {
  RegisterComponents();
  engine::InstallLuaContentReader();
  testing_support::TempFolder content;
  content.Write("art/scenes/weir.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"/>)");
  content.Write("screens/scenes/Shown.lua",
                "return { Object { name = \"Canvas\", components = { Canvas {} }, children = {\n"
                "  Object { name = \"Weir\", components = { RectTransform {}, Image { Source = \"weir\" } } } } } }\n");
  testing_support::TempFolder drawn;

  struct Case {
    const char* name;
    bool drawnLaidOver;
  };
  for (const Case& each : {Case{"the source alone", false}, Case{"with the drawn picture over it", true}}) {
    SCOPED_TRACE(each.name);
    engine::ContentFiles files;
    files.Mount(content.Path());
    if (each.drawnLaidOver) {
      WritePng(drawn.Path() / "art/scenes/weir.png", 8, 4);
      files.Mount(drawn.Path());
    }
    engine::Assets assets(files);
    assets.Index();
    testing_support::LogCapture errors;
    const engine::Asset<engine::Picture> picture = assets.Load<engine::Picture>("weir");
    const std::vector<std::string> faults = engine::ContentCheck(files).Run();
    if (each.drawnLaidOver) {
      ASSERT_TRUE(picture);
      EXPECT_EQ(picture->Size(), (engine::Vec2{8, 4}));
      EXPECT_THAT(faults, IsEmpty());
      EXPECT_THAT(errors.Lines(), IsEmpty());
    } else {
      EXPECT_FALSE(picture);
      EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no asset weir of the kind Picture")));
      EXPECT_THAT(faults, ElementsAre(HasSubstr("there is no asset weir of the kind Picture")));
    }
  }
}

}  // namespace
}  // namespace app
