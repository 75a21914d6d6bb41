#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "support/ui_driver.h"

namespace engine::testing {

// A World with a 1920 x 1080 canvas in a headless window of half that size, and a player to drive it.
class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() {
    world.RegisterScene("Main", {});
    world.LoadScene("Main");
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }

  // An object whose rectangle covers a place given in canvas units from the bottom-left of its parent's rectangle,
  // filled by a plain image.
  Object& Box(const std::string& name, Object* parent, Rect place, bool image = true) {
    Object& object = world.CreateObject(name, parent != nullptr ? parent : canvas);
    auto* rect = object.AddComponent<RectTransform>();
    rect->AnchorMin = rect->AnchorMax = {0, 0};
    rect->Pivot = {0, 0};
    rect->AnchoredPosition = place.Min;
    rect->SizeDelta = place.Size();
    if (image) object.AddComponent<Image>();
    return object;
  }

  // Where an object's rectangle lies on the canvas, as the last layout placed it.
  static Rect CanvasRect(const Object& object) {
    const auto corners = object.GetComponent<RectTransform>()->CanvasCorners();
    return {corners[0], corners[2]};
  }

  static Vec2 Centre(const Object& object) { return CanvasRect(object).Centre(); }

  UiSystem& Ui() { return UiSystem::Of(world); }

  // Listens to an event object for as long as the test runs.
  template <class E, class F>
  void Listen(E& event, F&& listener) {
    connections.push_back(event.AddListener(std::forward<F>(listener)));
  }

  ManualClock clock;
  World world{clock};
  testing_support::UiDriver player{world, clock};
  Object* canvas = nullptr;
  std::vector<Connection> connections;
};

}  // namespace engine::testing
