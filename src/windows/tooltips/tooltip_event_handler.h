#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"
#include "ui/tooltip_notifications.h"

namespace windows {

class ParameterValueTooltipComponent;
struct TooltipKind;

// The one component that turns tooltip requests into tooltips. It hears every tooltip event, finds the kind's view
// by its registered name, places it, shows it, fills it from the object that asked, plays its sound and keeps it
// in the open list; a tap outside every open tooltip closes them all, and the tap that opened one never closes it.
// What differs from kind to kind is a row of one table (tooltip_event_handler.cpp); only the fills are code of
// their own.
class TooltipEventHandler : public engine::Component {
 public:
  // An open tooltip: its rectangle, and how it closes.
  struct OpenTooltip {
    engine::Handle<engine::RectTransform> Rect;
    std::function<void()> Close;
  };

  // NOLINTBEGIN(readability-identifier-naming): as the scenes name them
  // The view handled last.
  engine::Handle<engine::Object> _tooltip;
  std::vector<OpenTooltip> openTooltips;
  // Set whenever a tooltip is listed: the release that opened it must not close it.
  bool skipTooltipCheck = false;
  engine::Vec2 _tooltipWithTitleStandartPosition;
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<TooltipEventHandler>& type);

  // The Enter and Exit operations of a kind, as the events call them.
  void Enter(ui::TooltipNotifications kind, engine::Object* sender, engine::Vec2 position);
  void Exit(ui::TooltipNotifications kind, engine::Object* sender, engine::Vec2 position);
  void DisactiveOpenTooltipHandler() const;

  void AddOpenTooltip(engine::RectTransform* tooltipTransform, std::function<void()> customCallback);
  void RemoveOpenTooltip(const engine::RectTransform* tooltipTransform, engine::Object* sender);
  void CloseAllOpenTooltips();
  // Closes every open tooltip unless the point (in window pixels) lies in one of them, or the release is the one
  // that opened a tooltip.
  void CloseTooltipsIfClickedOutside(engine::Vec2 screenPosition);
  // The pivot that keeps a tooltip on the far side of its sender from the window's edge.
  engine::Vec2 SetPivotX(const engine::Object& sender, const engine::Object& tooltip) const;
  bool CompareScale(const engine::Object& getSet, const ParameterValueTooltipComponent& component, int index) const;
  // Shows a view whose layout must settle first: hidden, laid out, then faded in.
  engine::Routine ForceUpdateTooltips(engine::Handle<engine::Object> tooltip);

  // ---- The fills, one per kind, each given the kind's view, the sender and the requested point
  void FillSimple(engine::Object& view, engine::Object* sender, engine::Vec2 position);
  void FillDescription(engine::Object& view, engine::Object* sender, engine::Vec2 position);
  void FillObjective(engine::Object& view, engine::Object* sender, engine::Vec2 position);
  void FillEvent(engine::Object& view, engine::Object* sender, engine::Vec2 position);
  void FillTitleAndText(engine::Object& view, engine::Object* sender, engine::Vec2 position);
  void FillRelation(engine::Object& view, engine::Object* sender, engine::Vec2 position);
  void FillParameterValue(engine::Object& view, engine::Object* sender, engine::Vec2 position);
  void FillMainMenu(engine::Object& view, engine::Object* sender, engine::Vec2 position);
  void FillInsurrectionSide(engine::Object& view, engine::Object* sender, engine::Vec2 position);
  // The answer tooltips: the condition rows, moved by the displacement, then the consequence rows.
  void ConditionIconEnterHandler(engine::Object& view, engine::Object* sender, engine::Vec2 displacement);
  void BigConsequenceEnterHandler(engine::Object& view, engine::Object* sender, engine::Vec2 position);

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  void RunEnter(const TooltipKind& kind, engine::Object* sender, engine::Vec2 position);
  void RunExit(const TooltipKind& kind, engine::Object* sender);
  // The view of a kind: registered, or for the description line among the shown objects.
  engine::Object* FindView(const TooltipKind& kind) const;
  void PlaceAt(engine::Object& view, engine::Vec2 position);
  void KeepInsideCanvas(engine::Object& view) const;

  // The views placed at a sender's point, kept wholly inside the canvas while they are shown.
  std::vector<engine::Handle<engine::Object>> _placed;
};

}  // namespace windows
