#include <SDL_keycode.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/ui/ui_system.h"
#include "support/ui_driver.h"
#include "support/widget_gallery.h"

namespace engine::testing {
namespace {

class GalleryTest : public ::testing::Test {
 protected:
  GalleryTest() {
    world.RegisterScene("Main", {});
    world.LoadScene("Main");
    gallery = testing_support::BuildWidgetGallery(world);
    UiSystem& ui = UiSystem::Of(world);
    ui.StartTextInput = [this](const Rect&) { textInput = true; };
    ui.StopTextInput = [this] { textInput = false; };
    player.Frames(2);
  }

  // Where an object's rectangle lies on the canvas.
  static Vec2 Centre(const Object& object) {
    const auto corners = object.GetComponent<RectTransform>()->CanvasCorners();
    return (corners[0] + corners[2]) * 0.5F;
  }
  static std::string Shown(const Object* label) { return label->GetComponent<Label>()->Text; }
  Object* Selected() const { return UiSystem::Of(const_cast<World&>(world)).Selected(); }

  // Saves what the window shows when VOSTEL_SCREENSHOTS names a folder, for a person to look at.
  void Keep(const std::string& name) {
    if (const char* folder = std::getenv("VOSTEL_SCREENSHOTS")) {
      player.GetHost().SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
  }

  ManualClock clock;
  World world{clock};
  testing_support::UiDriver player{world, clock, 1920, 1080};
  testing_support::WidgetGallery gallery;
  bool textInput = false;
};

TEST_F(GalleryTest, EveryControlShowsAndAStillScreenDrawsNothing) {
  gallery.Buttons[0]->Select();
  player.Frames(10);
  Keep("gallery");
  EXPECT_EQ(gallery.Choice->CaptionText->Text, "1920 x 1080");
  EXPECT_TRUE(gallery.Toggles[1]->IsOn);
  EXPECT_FALSE(gallery.Toggles[0]->IsOn);
  EXPECT_LT(gallery.ListScrollbar->Size, 1);
  const int drawn = player.GetHost().DrawnFrames();
  player.Frames(10);
  EXPECT_EQ(player.GetHost().DrawnFrames(), drawn);
}

TEST_F(GalleryTest, ADropdownOpensItsListOverEverythingAndClosesOnAChoiceACancelOrAPressOutside) {
  std::vector<int> chosen;
  const Connection listening = gallery.Choice->OnValueChanged.AddListener([&](const int& v) { chosen.push_back(v); });
  player.Click(Centre(gallery.Choice->GetObject()));
  ASSERT_TRUE(gallery.Choice->IsExpanded());
  const std::vector<Object*> items = gallery.Choice->Items();
  ASSERT_EQ(items.size(), 6U);
  EXPECT_EQ(Shown(items[2]->Find("Label")), "1600 x 900");
  // The chosen option's item takes the selection, and keys move through the list alone.
  EXPECT_EQ(Selected(), items[3]);
  player.Key(SDLK_DOWN);
  player.Frames(10);
  Keep("gallery_dropdown");
  EXPECT_EQ(Selected(), items[4]);
  player.Key(SDLK_RETURN);
  EXPECT_FALSE(gallery.Choice->IsExpanded());
  EXPECT_EQ(gallery.Choice->Value, 4);
  EXPECT_EQ(Selected(), &gallery.Choice->GetObject());
  player.Frames();
  EXPECT_EQ(gallery.Choice->CaptionText->Text, "2560 x 1440");

  // A press on the button beside it only closes the list: the list's blocker takes it.
  int clicks = 0;
  const Connection clicking = gallery.Buttons[0]->OnClick.AddListener([&] { ++clicks; });
  player.Click(Centre(gallery.Choice->GetObject()));
  ASSERT_TRUE(gallery.Choice->IsExpanded());
  player.Click(Centre(gallery.Buttons[0]->GetObject()));
  EXPECT_FALSE(gallery.Choice->IsExpanded());
  EXPECT_EQ(clicks, 0);
  player.Click(Centre(gallery.Choice->GetObject()));
  player.Key(SDLK_ESCAPE);
  EXPECT_FALSE(gallery.Choice->IsExpanded());
  // A click on the chosen item closes the list and changes nothing.
  player.Click(Centre(gallery.Choice->GetObject()));
  player.Click(Centre(*gallery.Choice->Items()[4]));
  EXPECT_FALSE(gallery.Choice->IsExpanded());
  EXPECT_THAT(chosen, ::testing::ElementsAre(4));
}

TEST_F(GalleryTest, ANameFieldTakesTypingKeysAndACompositionWhileSelected) {
  TextField& field = *gallery.Name;
  std::vector<std::string> submitted;
  std::vector<std::string> ended;
  const Connection a = field.OnSubmitText.AddListener([&](const std::string& text) { submitted.push_back(text); });
  const Connection b = field.OnEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
  EXPECT_TRUE(field.Placeholder->IsActiveSelf());
  player.Click(Centre(field.GetObject()));
  EXPECT_TRUE(field.IsEditing());
  EXPECT_TRUE(textInput);
  player.Type("anna");
  player.Type(" lee-2");
  // A name takes capitals at each word and no digits.
  EXPECT_EQ(field.Text, "Anna Lee-");
  EXPECT_FALSE(field.Placeholder->IsActiveSelf());
  player.Key(SDLK_BACKSPACE);
  player.Key(SDLK_LEFT, KMOD_SHIFT);
  player.Key(SDLK_LEFT, KMOD_SHIFT);
  player.Key(SDLK_LEFT, KMOD_SHIFT);
  player.Type("ё");
  EXPECT_EQ(field.Text, "Anna Ё");
  // What an input method composes shows at the caret until it is committed.
  player.Compose("ли", 2);
  EXPECT_EQ(field.Text, "Anna Ё");
  EXPECT_EQ(field.TextLabel->Text, "Anna Ёли");
  player.Frames(10);
  Keep("gallery_name");
  player.Type("ли");
  EXPECT_EQ(field.Text, "Anna Ёли");
  player.Key(SDLK_RETURN);
  EXPECT_FALSE(field.IsEditing());
  EXPECT_FALSE(textInput);
  EXPECT_THAT(submitted, ::testing::ElementsAre("Anna Ёли"));

  // Escape puts back what the editing began with; the limit holds whatever is typed.
  player.Key(SDLK_RETURN);
  player.Type(" the second of that name");
  EXPECT_EQ(field.Text, "Anna Ёли The Second Of T");
  player.Key(SDLK_ESCAPE);
  EXPECT_EQ(field.Text, "Anna Ёли");
  EXPECT_THAT(ended, ::testing::ElementsAre("Anna Ёли", "Anna Ёли"));

  // Where an input map drives navigation, its moves across and its submit with the Enter that ends the editing
  // leave the field alone.
  UiSystem& ui = UiSystem::Of(world);
  ui.KeyboardNavigation = false;
  player.Key(SDLK_RETURN);
  ui.Move(MoveDirection::Left);
  EXPECT_EQ(Selected(), &field.GetObject());
  player.Key(SDLK_RETURN);
  ui.Submit();
  EXPECT_FALSE(field.IsEditing());
  ui.Move(MoveDirection::Up);
  EXPECT_NE(Selected(), &field.GetObject());
}

}  // namespace
}  // namespace engine::testing
