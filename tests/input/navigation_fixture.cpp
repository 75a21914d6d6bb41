/*
 * Sets up the game world that the navigation tests run in and supplies the buttons, items and
 * columns they are built from. The constructor registers the components, installs the authored
 * input map, then makes the canvas and the manager, in that order. The helpers build on one
 * another: a button is placed on the canvas or a given parent, joined to a context through the
 * current manager and, in a column, linked to its neighbours.
 */
#include "input/navigation_fixture.h"

#include "app/components.h"
#include "engine/content/content_files.h"
#include "engine/content/lua_content.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "input/input_package.h"
#include "support/folders.h"

namespace input::testing {
namespace {

engine::Value ReadContent(const std::string& path) {
  engine::InstallLuaContentReader();
  engine::ContentFiles files;
  files.Mount(testing_support::SourceFolder() / "content");
  return engine::ReadRecordFile(files, path);
}

}  // namespace

engine::InputMap AuthoredInputMap() {
  engine::ReadContext context;
  engine::InputMap map = engine::InputMap::Read(ReadContent("assets/input/input_map.lua"), context);
  // A fault in the content fails the running test but does not stop it; the map is returned all
  // the same.
  EXPECT_FALSE(context.HasFaults()) << context.Summary();
  return map;
}

TirelContextSettings AuthoredContexts() {
  engine::ReadContext context;
  TirelContextSettings settings;
  engine::DescriptionOf<TirelContextSettings>().Read(ReadContent("assets/input/navigation_contexts.lua"), &settings,
                                                     context);
  EXPECT_FALSE(context.HasFaults()) << context.Summary();
  return settings;
}

NavigationTest::NavigationTest() {
  app::RegisterComponents();
  InputPackage::UseMap(world, AuthoredInputMap());
  canvas = &world.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  manager = &MakeManager();
}

TirelInputManager& NavigationTest::MakeManager(const std::vector<ContextStruct>& contexts, const std::string& name) {
  engine::Object& object = world.CreateObject(name);
  TirelInputManager* made = nullptr;
  {
    // The settings are in place before the manager sets itself up.
    const engine::World::HookHold hold(world);
    // The contexts are copied into a settings asset of this manager's own, so the caller's vector
    // need not outlive the call.
    made = object.AddComponent<TirelInputManager>();
    made->conSettings = engine::Asset<TirelContextSettings>(
        "contexts", std::make_shared<TirelContextSettings>(TirelContextSettings{contexts}));
  }
  return *made;
}

engine::Button& NavigationTest::MakeButton(const std::string& name, engine::Rect place, engine::Object* parent) {
  engine::Object& object = world.CreateObject(name, parent != nullptr ? parent : canvas);
  auto* rect = object.AddComponent<engine::RectTransform>();
  // With both anchors at the parent's bottom left corner and the pivot in the middle, the position
  // is the rectangle's centre and the size delta its full size. {100, 100} to {300, 180} gives
  // position 200, 140 and size 200 by 80.
  rect->AnchorMin = rect->AnchorMax = {0, 0};
  rect->Pivot = {0.5F, 0.5F};
  rect->AnchoredPosition = place.Centre();
  rect->SizeDelta = place.Size();
  object.AddComponent<engine::Image>();
  return *object.AddComponent<engine::Button>();
}

TirelControlItem& NavigationTest::ItemButton(const std::string& name, const std::string& context, int orderIndex,
                                             int inputAction, engine::Object* parent) {
  // Places run down the screen in steps of 110, from 900 to 130, and the ninth button starts at
  // 900 again. It then covers the first if both have the same parent.
  const float y = 900.0F - 110 * static_cast<float>(_made++ % 8);
  engine::Button& button = MakeButton(name, {{100, y}, {400, y + 80}}, parent);
  return *TirelInputManager::Instance()->CreateTirelControlItemForButton(button.GetObject(), context, orderIndex,
                                                                         inputAction);
}

std::vector<TirelControlItem*> NavigationTest::Column(const std::string& context, const std::vector<int>& orderIndexes,
                                                      float x, engine::Object* parent) {
  std::vector<TirelControlItem*> items;
  float y = 900;
  for (const int order : orderIndexes) {
    engine::Button& button = MakeButton(context + std::to_string(order), {{x, y}, {x + 300, y + 80}}, parent);
    items.push_back(
        TirelInputManager::Instance()->CreateTirelControlItemForButton(button.GetObject(), context, order, 0));
    y -= 110;
  }
  // Needs at least one order index, since minmax is undefined for an empty range. The chain
  // follows the order indexes and not the places, so they should be given in rising order for
  // "down" to lead down the screen.
  const auto [low, high] = std::ranges::minmax(orderIndexes);
  TirelInputManager::Instance()->BuildVerticalNavigationForContext(context, low, high);
  return items;
}

}  // namespace input::testing
