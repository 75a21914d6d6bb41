#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/world/world.h"

namespace testing_support {

// One screen with every control of the interface, on a page laid out by layout groups: buttons (one of them
// disabled), a group of toggles and a lone one, a slider, a dropdown, a name field, a scroll view of rows with its
// scrollbar, and a grid of toggles. Tests drive it, and a screenshot of it shows what the controls look like.
struct WidgetGallery {
  engine::Object* Canvas = nullptr;
  std::vector<engine::Button*> Buttons;
  std::vector<engine::Toggle*> Toggles;
  engine::ToggleGroup* Group = nullptr;
  engine::Toggle* Lone = nullptr;
  engine::Slider* Volume = nullptr;
  engine::Dropdown* Choice = nullptr;
  engine::TextField* Name = nullptr;
  engine::ScrollView* List = nullptr;
  engine::Scrollbar* ListScrollbar = nullptr;
  std::vector<engine::Button*> Rows;
  std::vector<engine::Toggle*> Grid;
};

// Builds the gallery under a new canvas in the active scene of the World.
WidgetGallery BuildWidgetGallery(engine::World& world);

}  // namespace testing_support
