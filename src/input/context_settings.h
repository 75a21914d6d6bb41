#pragma once

#include <string>
#include <vector>

#include "engine/content/description.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/references.h"

namespace input {

// How a context chooses its current item when it is activated.
VOSTEL_ENUM(SelectOnSwitch, Nothing, Default, Last, Specify)
// Which links a link request builds between two order indexes of a context.
VOSTEL_ENUM(TirelNavigationConnection, All, Both, FromTo, ToFrom)

// NOLINTBEGIN(readability-identifier-naming): the names the authored settings use

// One authored context: its name, the position its Default activation selects, and its flags. Contexts that only
// screens name need no entry; an entry is for one whose flags matter or that must survive ClearAllContexts.
struct ContextStruct {
  // Kept for the authors' reference; controls join contexts through their control items.
  std::vector<engine::Handle<engine::Object>> contextItems;
  bool isScrollView = false;
  engine::Handle<engine::ScrollView> scrollRect;
  std::string contextName;
  int defaultSelectedItemIndex = 0;
  // Stored and readable, with no effect of its own.
  bool isActivatedContext = false;
  // The context counts for ContextInStackAndReachable.
  bool isButtonsControlled = false;
  // Selecting an item also clicks it.
  bool clickOnSelect = false;
  // ClearAllContexts leaves the context as it is.
  bool doNotDestroyOnClear = false;
  int upInputAction = 0;
  int downInputAction = 0;

  static void Describe(engine::TypeBuilder<ContextStruct>& type);
};

// The authored contexts, made when the input manager is set up: assets/input/navigation_contexts.lua.
struct TirelContextSettings {
  std::vector<ContextStruct> contextSettings;

  static void Describe(engine::TypeBuilder<TirelContextSettings>& type);
};

// NOLINTEND(readability-identifier-naming)

}  // namespace input
