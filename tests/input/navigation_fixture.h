#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/input_map.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "input/context_settings.h"
#include "input/control_items.h"
#include "input/tirel_input_manager.h"
#include "support/player.h"

namespace input::testing {

// The game's own input map and contexts, read from the content as the game reads them.
engine::InputMap AuthoredInputMap();
TirelContextSettings AuthoredContexts();

// A headless game with the authored input map, a 1920 x 1080 canvas and an input manager, for screens built in the
// test. The player presses keys and a virtual gamepad's buttons as a person would.
class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest();

  // An input manager of its own, set up with these contexts; made by the fixture with none.
  TirelInputManager& MakeManager(const std::vector<ContextStruct>& contexts = {}, const std::string& name = "Input");
  // A button whose rectangle covers a place given in canvas units from the bottom left of its parent.
  engine::Button& MakeButton(const std::string& name, engine::Rect place, engine::Object* parent = nullptr);
  // A button that joins a context at an order index, clicked by an action when it has one.
  TirelControlItem& ItemButton(const std::string& name, const std::string& context, int orderIndex, int inputAction = 0,
                               engine::Object* parent = nullptr);
  // A column of item buttons of a context at the order indexes given, top first, linked from top to bottom.
  std::vector<TirelControlItem*> Column(const std::string& context, const std::vector<int>& orderIndexes, float x = 100,
                                        engine::Object* parent = nullptr);

  engine::Object* Selected() const { return engine::UiSystem::Of(world).Selected(); }
  static engine::Object* ObjectOf(const TirelControlItem* item) { return &item->GetObject(); }
  // Carries out what was asked in this frame and lets the items hear the selection.
  void Frame(int count = 1) { player.Frame(count); }

  testing_support::Stage stage{1280, 720};
  engine::World& world = stage.World();
  testing_support::Player& player = stage.Player();
  engine::Object* canvas = nullptr;
  TirelInputManager* manager = nullptr;

 private:
  int _made = 0;
};

}  // namespace input::testing
