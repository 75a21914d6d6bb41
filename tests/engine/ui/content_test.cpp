/*
 * Builds a small screen from JSON and checks that layout, navigation, toggle group and value
 * binding work together on the result. The fixture registers the component types, the builder
 * turns the text into objects under the canvas, and frames are stepped before sizes are read. Keys
 * then move the selection and submit, and the effect is read from the toggle and the slider.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/content/json.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/size_fitter.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_fixture.h"
#include "engine/world/object_builder.h"

namespace engine::testing {
namespace {

class ContentTest : public WidgetTest {
 protected:
  // Covers the component types that kScreen names, and runs before the test body builds from it.
  ContentTest() {
    ComponentTypes::Register<RectTransform>();
    ComponentTypes::Register<Image>();
    ComponentTypes::Register<Toggle>();
    ComponentTypes::Register<ToggleGroup>();
    ComponentTypes::Register<Slider>();
    ComponentTypes::Register<VerticalLayoutGroup>();
    ComponentTypes::Register<LayoutElement>();
    ComponentTypes::Register<ContentSizeFitter>();
  }
};

// A column of two toggles in a group and a slider, as a screen would write it: the second toggle sets the slider
// through a binding.
constexpr const char* kScreen = R"({
  "name": "Column",
  "components": [
    {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0, 0], "Pivot": [0, 0],
     "AnchoredPosition": [100, 100], "SizeDelta": [400, 0]},
    {"type": "VerticalLayoutGroup", "Padding": [10, 10, 10, 10], "Spacing": 20, "ChildAlignment": "UpperCenter"},
    {"type": "ContentSizeFitter", "VerticalFit": "PreferredSize"},
    {"type": "ToggleGroup", "AllowSwitchOff": false}
  ],
  "children": [
    {"name": "Easy", "components": [
      {"type": "RectTransform"}, {"type": "Image"},
      {"type": "LayoutElement", "PreferredHeight": 64, "FlexibleWidth": 1},
      {"type": "Toggle", "Group": "..", "IsOn": true, "Navigation": "Explicit", "SelectOnDown": "../Hard",
       "Colors": {"Selected": "#c24000", "FadeDuration": 0}}
    ]},
    {"name": "Hard", "components": [
      {"type": "RectTransform"}, {"type": "Image"},
      {"type": "LayoutElement", "PreferredHeight": 64, "FlexibleWidth": 1},
      {"type": "Toggle", "Group": "..", "Transition": "None",
       "OnValueChanged": [{"target": "../Volume", "method": "Slider.SetValue", "args": [7]}]}
    ]},
    {"name": "Volume", "components": [
      {"type": "RectTransform"}, {"type": "Image"},
      {"type": "LayoutElement", "PreferredHeight": 64, "PreferredWidth": 300},
      {"type": "Slider", "MaxValue": 10, "WholeNumbers": true, "Value": 3, "Direction": "LeftToRight"}
    ]}
  ]
})";

TEST_F(ContentTest, ControlsAndLayoutsReadFromContentWorkTogether) {
  ReadContext context;
  Object* column = ObjectBuilder::Build(world, ParseJson(kScreen), canvas, nullptr, context);
  // Stops the test here on a fault, since the lines below dereference objects and components found
  // by name.
  ASSERT_FALSE(context.HasFaults()) << context.Summary();
  player.Frames();
  auto* easy = column->Find("Easy")->GetComponent<Toggle>();
  auto* volume = column->Find("Volume")->GetComponent<Slider>();
  // 10 + 64 + 20 + 64 + 20 + 64 + 10, and the slider centred.
  EXPECT_FLOAT_EQ(CanvasRect(*column).Size().Y, 252);
  // The column spans 100 to 500, and 110 to 490 inside its padding. A slider 300 wide centred on
  // 300 starts at 150.
  EXPECT_FLOAT_EQ(CanvasRect(volume->GetObject()).Min.X, 150);

  easy->Select();
  player.Frames();
  // This is #c24000 from the content, reached at once because its FadeDuration is 0.
  EXPECT_EQ(easy->TargetGraphic->StateTint(), (Color{194 / 255.0F, 64 / 255.0F, 0, 1}));
  // Down follows the explicit SelectOnDown link from Easy to Hard, and Return then submits Hard.
  // Turning Hard on turns Easy off through their shared group, and Hard's binding passes 7 to the
  // slider, which started at 3.
  player.Key(SDLK_DOWN);
  player.Key(SDLK_RETURN);
  EXPECT_FALSE(easy->IsOn);
  EXPECT_FLOAT_EQ(volume->Value, 7);
}

}  // namespace
}  // namespace engine::testing
