#include <SDL_keycode.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class ButtonTest : public WidgetTest {
 protected:
  ButtonTest() {
    Object& object = Box("Button", nullptr, {{100, 100}, {400, 200}});
    button = object.AddComponent<Button>();
    Listen(button->OnClick, [this] { ++clicks; });
    player.Frames();
  }

  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ItIsPressedByAClickAndBySubmitButNotByAPressThatLeavesIt) {
  player.Click({200, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Ui().Selected(), &button->GetObject());

  player.Press({200, 150});
  player.MoveTo({800, 800});
  player.Release({800, 800});
  EXPECT_EQ(clicks, 1);

  Ui().SetSelected(&button->GetObject());
  player.Key(SDLK_RETURN);
  EXPECT_EQ(clicks, 2);
  // A submit shows the press for a moment.
  EXPECT_EQ(button->State(), SelectionState::Pressed);
  player.Frames(10);
  EXPECT_EQ(button->State(), SelectionState::Selected);
}

TEST_F(ButtonTest, AControlThatIsNotInteractableOrInAGroupThatIsNotCannotBePressedOrSelected) {
  auto* group = canvas->AddComponent<CanvasGroup>();
  group->Interactable = false;
  player.Frames();
  player.Click({200, 150});
  Ui().SetSelected(&button->GetObject());
  player.Key(SDLK_RETURN);
  button->Press();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Ui().Selected(), nullptr);
  EXPECT_EQ(button->State(), SelectionState::Disabled);

  // A group below that ignores the groups above lets it answer again; its own switch still counts.
  Object& inner = Box("Inner", nullptr, {{0, 0}, {1920, 1080}}, false);
  inner.AddComponent<CanvasGroup>()->IgnoreParentGroups = true;
  button->GetObject().SetParent(&inner);
  player.Frames();
  player.Click({200, 150});
  EXPECT_EQ(clicks, 1);
  button->Interactable = false;
  player.Click({200, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AControlBehindAnotherGraphicOrHiddenCannotBePressed) {
  Box("Cover", nullptr, {{0, 0}, {1920, 1080}});
  player.Frames();
  player.Click({200, 150});
  EXPECT_EQ(clicks, 0);

  world.FindObject("Cover")->SetActive(false);
  Ui().SetSelected(&button->GetObject());
  button->GetObject().SetActive(false);
  // Hiding the selected control gives up the selection, and a hidden one cannot take it.
  EXPECT_EQ(Ui().Selected(), nullptr);
  Ui().SetSelected(&button->GetObject());
  EXPECT_EQ(Ui().Selected(), nullptr);
  player.Click({200, 150});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TheTargetGraphicFadesToEachStateAndStaysStillOnceThere) {
  const Graphic& graphic = *button->TargetGraphic;
  EXPECT_EQ(graphic.StateTint(), button->Colors.Normal);
  player.MoveTo({200, 150});
  EXPECT_NE(graphic.StateTint(), button->Colors.Highlighted);
  player.Frames(6);
  EXPECT_EQ(graphic.StateTint(), button->Colors.Highlighted);
  player.Press({200, 150});
  player.Frames(6);
  EXPECT_EQ(graphic.StateTint(), button->Colors.Pressed);
  // Released, it is selected, and the selection shows over the pointer's highlight.
  player.Release({200, 150});
  player.Frames(6);
  EXPECT_EQ(graphic.StateTint(), button->Colors.Selected);
  const int drawn = player.GetHost().DrawnFrames();
  player.Frames(5);
  EXPECT_EQ(player.GetHost().DrawnFrames(), drawn);
  // The tint multiplies the graphic's own colour, which stays as written.
  EXPECT_EQ(graphic.Tint, kWhite);
}

TEST_F(ButtonTest, APictureSwapShowsEachStatesPictureAndTheImagesOwnWhereThereIsNone) {
  const auto pixels = std::make_shared<const Pixels>(Pixels{1, 1, {0xFF102030U}});
  const Asset<Picture> pressed("pressed", std::make_shared<const Picture>(pixels));
  button->Transition = SelectionTransition::PictureSwap;
  button->Pictures.Pressed = pressed;
  auto* image = button->GetObject().GetComponent<Image>();
  player.Press({200, 150});
  EXPECT_EQ(image->StatePicture(), pressed);
  EXPECT_EQ(image->StateTint(), kWhite);
  EXPECT_EQ(player.GetHost().Screenshot().Data.at(540 * 960 - 75 * 960 + 100) & 0xFFFFFFU, 0x102030U);
  player.Release({200, 150});
  EXPECT_FALSE(image->StatePicture());
}

class ToggleTest : public WidgetTest {
 protected:
  ToggleTest() {
    Object& holder = Box("Group", nullptr, {{0, 0}, {1920, 1080}}, false);
    group = holder.AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      Object& object = Box("Toggle", &holder,
                           {{100.0F + 300 * static_cast<float>(i), 100}, {300.0F + 300 * static_cast<float>(i), 200}});
      Object& mark = Box("Mark", &object, {{10, 10}, {60, 60}});
      auto* toggle = object.AddComponent<Toggle>();
      toggle->Checkmark = mark.GetComponent<Graphic>();
      toggle->Group = group;
      Listen(toggle->OnValueChanged, [this, i](const bool& on) { changes.push_back(on ? i : -1 - i); });
      toggles.push_back(toggle);
    }
  }

  void ClickToggle(int i) { player.Click(Centre(toggles[static_cast<std::size_t>(i)]->GetObject())); }
  std::vector<bool> States() const {
    std::vector<bool> states;
    for (const Toggle* toggle : toggles) states.push_back(toggle->IsOn);
    return states;
  }

  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  // The index of each toggle turned on, and -1 - the index of each turned off, in order.
  std::vector<int> changes;
};

TEST_F(ToggleTest, AGroupKeepsOneOnAndTheMarkShowsWhichOne) {
  player.Frames();
  // None was on, so the group turned the first on when it started.
  EXPECT_THAT(States(), ElementsAre(true, false, false));
  ClickToggle(2);
  EXPECT_THAT(States(), ElementsAre(false, false, true));
  EXPECT_THAT(changes, ElementsAre(0, -1, 2));
  EXPECT_FALSE(toggles[0]->Checkmark->IsEnabled());
  EXPECT_TRUE(toggles[2]->Checkmark->IsEnabled());
  // The one that is on cannot be turned off where one must be on.
  ClickToggle(2);
  toggles[2]->SetIsOn(false);
  EXPECT_THAT(States(), ElementsAre(false, false, true));
  // Submit flips it as a click does.
  Ui().SetSelected(&toggles[1]->GetObject());
  player.Key(SDLK_RETURN);
  EXPECT_THAT(States(), ElementsAre(false, true, false));
}

TEST_F(ToggleTest, AGroupThatAllowsNoneLetsTheLastOneGoAndAToggleOutOfItIsFree) {
  group->AllowSwitchOff = true;
  player.Frames();
  EXPECT_THAT(States(), ElementsAre(false, false, false));
  ClickToggle(1);
  ClickToggle(1);
  EXPECT_THAT(States(), ElementsAre(false, false, false));
  EXPECT_THAT(changes, ElementsAre(1, -2));

  toggles[0]->Group.Reset();
  toggles[0]->SetIsOn(true);
  toggles[1]->SetIsOn(true);
  EXPECT_THAT(States(), ElementsAre(true, true, false));
}

class SliderTest : public WidgetTest {
 protected:
  SliderTest() {
    // A track from x 200 to 1200 with a fill and a 40 wide handle.
    Object& object = Box("Slider", nullptr, {{200, 500}, {1200, 560}});
    slider = object.AddComponent<Slider>();
    Object& fill = Box("Fill", &object, {{0, 0}, {0, 60}});
    fill.GetComponent<RectTransform>()->AnchorMax = {0, 1};
    fill.GetComponent<RectTransform>()->SizeDelta = {0, 0};
    Object& handle = Box("Handle", &object, {{0, 0}, {40, 60}});
    handle.GetComponent<RectTransform>()->Pivot = {0.5F, 0};
    slider->FillRect = fill.GetComponent<RectTransform>();
    slider->HandleRect = handle.GetComponent<RectTransform>();
    slider->MinValue = 0;
    slider->MaxValue = 10;
    Listen(slider->OnValueChanged, [this](const float& value) { values.push_back(value); });
    player.Frames();
  }

  Slider* slider = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, ItFollowsAPressAndADragAndItsFillAndHandleFollowIt) {
  player.Click({450, 530});
  EXPECT_FLOAT_EQ(slider->Value, 2.5F);
  player.Frames();
  EXPECT_FLOAT_EQ(CanvasRect(*slider->GetObject().Find("Fill")).Max.X, 450);
  EXPECT_FLOAT_EQ(Centre(*slider->GetObject().Find("Handle")).X, 450);

  // Pressed beside its middle, the handle moves with the pointer and does not jump to it.
  player.Drag({460, 530}, {760, 530});
  EXPECT_FLOAT_EQ(slider->Value, 5.5F);
  // Dragged past the end, it stops there.
  player.Drag({750, 530}, {1500, 530});
  EXPECT_FLOAT_EQ(slider->Value, 10);
  EXPECT_FLOAT_EQ(values.back(), 10);
}

TEST_F(SliderTest, KeysStepItAlongItsAxisOnlyAndWholeNumbersRound) {
  slider->WholeNumbers = true;
  slider->SetValue(4.4F);
  EXPECT_FLOAT_EQ(slider->Value, 4);
  Ui().SetSelected(&slider->GetObject());
  player.Key(SDLK_RIGHT);
  player.Key(SDLK_RIGHT);
  player.Key(SDLK_LEFT);
  EXPECT_FLOAT_EQ(slider->Value, 5);
  player.Key(SDLK_UP);
  EXPECT_FLOAT_EQ(slider->Value, 5);
  // Running the other way, right makes it smaller.
  slider->Direction = SlideDirection::RightToLeft;
  player.Key(SDLK_RIGHT);
  EXPECT_FLOAT_EQ(slider->Value, 4);
  player.Frames();
  EXPECT_FLOAT_EQ(Centre(*slider->GetObject().Find("Handle")).X, 800);
  EXPECT_THAT(values, ElementsAre(4, 5, 6, 5, 4));
}

}  // namespace
}  // namespace engine::testing
