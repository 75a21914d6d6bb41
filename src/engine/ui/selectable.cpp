/*
 * Works out which state a control is in, shows it on a graphic as a tint or a picture, and finds
 * the control that a move in some direction selects. The pointer handlers only set flags; State
 * combines them with the selection and the canvas groups whenever it is asked, and ShowState, run
 * each Update, starts a fade when the answer changes. Enabled controls are listed per World, and
 * that list is what the search by geometry goes through.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// The live controls of one World.
struct SelectableRegistry {
  // Handles rather than pointers, so that entries whose control is gone can be recognised and
  // dropped.
  std::vector<Handle<Selectable>> Live;
};

Color Mix(Color a, Color b, float t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

// Whether the canvas groups above an object let its controls answer.
bool GroupsAllow(const Object& object) {
  for (const Object* each = &object; each != nullptr; each = each->Parent()) {
    const CanvasGroup* group = each->GetComponent<CanvasGroup>();
    if (group == nullptr || !group->IsEnabled()) continue;
    // The nearest group is asked first, and its refusal counts even if it ignores its parents.
    // IgnoreParentGroups only keeps the groups further up from being asked.
    if (!group->Interactable) return false;
    if (group->IgnoreParentGroups) return true;
  }
  return true;
}

}  // namespace

void StateColors::Describe(TypeBuilder<StateColors>& type) {
  type.Field("Normal", &StateColors::Normal)
      .Field("Highlighted", &StateColors::Highlighted)
      .Field("Pressed", &StateColors::Pressed)
      .Field("Selected", &StateColors::Selected)
      .Field("Disabled", &StateColors::Disabled)
      .Field("FadeDuration", &StateColors::FadeDuration);
}

Color StateColors::For(SelectionState state) const {
  switch (state) {
    case SelectionState::Disabled:
      return Disabled;
    case SelectionState::Pressed:
      return Pressed;
    case SelectionState::Selected:
      return Selected;
    case SelectionState::Highlighted:
      return Highlighted;
    case SelectionState::Normal:
      break;
  }
  return Normal;
}

void StatePictures::Describe(TypeBuilder<StatePictures>& type) {
  type.Field("Highlighted", &StatePictures::Highlighted)
      .Field("Pressed", &StatePictures::Pressed)
      .Field("Selected", &StatePictures::Selected)
      .Field("Disabled", &StatePictures::Disabled);
}

const Asset<Picture>& StatePictures::For(SelectionState state) const {
  // Static because a reference to it is returned and has to outlive the call.
  static const Asset<Picture> kNone;
  switch (state) {
    case SelectionState::Disabled:
      return Disabled;
    case SelectionState::Pressed:
      return Pressed;
    case SelectionState::Selected:
      return Selected;
    case SelectionState::Highlighted:
      return Highlighted;
    case SelectionState::Normal:
      break;
  }
  return kNone;
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
  type.Field("Interactable", &Selectable::Interactable)
      .Field("Transition", &Selectable::Transition)
      .Field("TargetGraphic", &Selectable::TargetGraphic)
      .Field("Colors", &Selectable::Colors)
      .Field("Pictures", &Selectable::Pictures)
      .Field("Navigation", &Selectable::Navigation)
      .Field("SelectOnUp", &Selectable::SelectOnUp)
      .Field("SelectOnDown", &Selectable::SelectOnDown)
      .Field("SelectOnLeft", &Selectable::SelectOnLeft)
      .Field("SelectOnRight", &Selectable::SelectOnRight)
      .Method("Select", &Selectable::Select)
      .Method("SetInteractable", &Selectable::SetInteractable)
      .Method("IsInteractable", &Selectable::IsInteractable);
}

bool Selectable::IsInteractable() const {
  return Interactable && IsActiveAndEnabled() && !IsDestroyed() && GroupsAllow(GetObject());
}

bool Selectable::IsSelected() const { return UiSystem::Of(GetWorld()).Selected() == &GetObject(); }

SelectionState Selectable::State() const {
  // The order of these tests is the priority: a disabled control shows as such even while held,
  // and a pressed one hides that it is selected. A press shows only while the pointer is over the
  // control, so sliding off drops it and sliding back brings it up again.
  if (!IsInteractable()) return SelectionState::Disabled;
  if ((_pressed && _hovered) || GetWorld().RealTime() < _flashUntil) return SelectionState::Pressed;
  if (IsSelected()) return SelectionState::Selected;
  if (_hovered) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

std::vector<Selectable*> Selectable::AllOf(World& world) {
  // A list of its own, so that the registry may change while the caller goes through the result.
  std::vector<Selectable*> live;
  for (const Handle<Selectable>& each : world.Statics<SelectableRegistry>().Live) {
    if (Selectable* selectable = each.TryGet()) live.push_back(selectable);
  }
  return live;
}

void Selectable::OnCreate() {
  // A control shows its state on its own object's graphic unless told otherwise.
  if (!TargetGraphic) TargetGraphic = GetObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  auto& live = GetWorld().Statics<SelectableRegistry>().Live;
  std::erase_if(live, [](const Handle<Selectable>& each) { return !each.IsAlive(); });
  live.emplace_back(this);
  ShowState(true);
}

void Selectable::OnDisable() {
  auto& live = GetWorld().Statics<SelectableRegistry>().Live;
  std::erase_if(live, [this](const Handle<Selectable>& each) { return !each.IsAlive() || each == this; });
  // A control enabled again later must not start out hovered or pressed from before.
  _hovered = _pressed = false;
  UiSystem& ui = UiSystem::Of(GetWorld());
  // The selection must not stay on a control that can no longer answer.
  if (ui.Selected() == &GetObject()) ui.SetSelected(nullptr);
  // A control switched off on a visible object leaves its graphic as it was drawn before any state.
  if (Graphic* graphic = _shownOn.TryGet()) {
    graphic->SetStateTint(kWhite);
    if (auto* image = dynamic_cast<Image*>(graphic)) image->SetStatePicture({});
  }
  // Makes the next ShowState treat the graphic as new and set its state at once, without a fade.
  _shownOn.Reset();
}

void Selectable::Update() { ShowState(false); }

void Selectable::FlashPressed() {
  // Lasts at least 0.1 s, so that the press can be seen even when the colours change without a
  // fade.
  _flashUntil = GetWorld().RealTime() + std::max(Colors.FadeDuration, 0.1F);
  ShowState(false);
}

void Selectable::ShowState(bool instant) {
  Graphic* graphic = TargetGraphic.TryGet();
  const SelectionState state = State();
  // Also notices a TargetGraphic replaced while the control is live: the old graphic gets its
  // white tint back and the new one takes the state at once.
  const bool retarget = _shownOn != graphic;
  if (retarget) {
    if (Graphic* old = _shownOn.TryGet()) old->SetStateTint(kWhite);
    _shownOn = graphic;
    instant = true;
  }
  if (graphic == nullptr) return;
  if (state != _shown || retarget) {
    _shown = state;
    // Starting from the tint shown now keeps a change in the middle of a fade from jumping.
    _fadeFrom = graphic->StateTint();
    _fadeTo = Transition == SelectionTransition::ColorTint ? Colors.For(state) : kWhite;
    // A duration of 0 or less begins as finished, so that no fade starts that would divide by it
    // below.
    _fade = instant || Colors.FadeDuration <= 0 ? 1 : 0;
    if (auto* image = dynamic_cast<Image*>(graphic)) {
      // With another transition the empty picture clears one that an earlier swap may have left.
      image->SetStatePicture(Transition == SelectionTransition::PictureSwap ? Pictures.For(state) : Asset<Picture>{});
    }
  } else if (_fade < 1) {
    // A frame of 0.02 s in a fade of 0.1 s adds 0.2, so the fade takes five frames.
    _fade = std::min(1.0F, _fade + static_cast<float>(GetWorld().RealDeltaTime()) / Colors.FadeDuration);
  }
  // The fade ends on the state's colour exactly, so that a still control never changes what is drawn.
  graphic->SetStateTint(_fade >= 1 ? _fadeTo : Mix(_fadeFrom, _fadeTo, _fade));
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) { _hovered = true; }

void Selectable::OnPointerExit(const PointerEvent& /*event*/) { _hovered = false; }

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (event.Button == 1 && IsInteractable()) _pressed = true;
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  // Not tied to being interactable, unlike the press: a control disabled while held would
  // otherwise stay pressed.
  if (event.Button == 1) _pressed = false;
}

void Selectable::Select() {
  if (!IsInteractable()) return;
  UiSystem::Of(GetWorld()).SetSelected(&GetObject());
  // A control selected by keys may lie outside the visible part of a scroll view, so the views
  // around it scroll to it.
  ScrollView::Reveal(GetObject());
}

void Selectable::OnMove(MoveDirection direction) {
  if (Selectable* next = FindSelectable(direction)) next->Select();
}

const Handle<Selectable>& Selectable::Link(MoveDirection direction) const {
  switch (direction) {
    case MoveDirection::Left:
      return SelectOnLeft;
    case MoveDirection::Up:
      return SelectOnUp;
    case MoveDirection::Right:
      return SelectOnRight;
    case MoveDirection::Down:
      break;
  }
  return SelectOnDown;
}

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
  switch (Navigation) {
    case NavigationMode::None:
      return nullptr;
    case NavigationMode::Explicit:
      return FollowLinks(direction);
    case NavigationMode::Automatic:
      break;
  }
  return FindByGeometry(direction);
}

Selectable* Selectable::FollowLinks(MoveDirection direction) const {
  // A link to a control that cannot be selected now leads on through that control's own link, so that a row can
  // pass over a disabled member; a ring of such links ends after a while.
  const Selectable* from = this;
  // The test against this control ends a ring that leads back here; the limit ends one that
  // circles among other controls without returning.
  for (int hops = 0; hops < 32; ++hops) {
    Selectable* next = from->Link(direction).TryGet();
    if (next == nullptr || next == this) return nullptr;
    if (next->IsInteractable()) return next;
    // A control in another mode does not use its links, so the chain stops there.
    if (next->Navigation != NavigationMode::Explicit) return nullptr;
    from = next;
  }
  return nullptr;
}

Selectable* Selectable::FindByGeometry(MoveDirection direction) const {
  const UiSystem& ui = UiSystem::Of(GetWorld());
  const Rect from = ui.WindowRect(GetObject());
  // Window pixels grow downwards.
  const int axis = direction == MoveDirection::Left || direction == MoveDirection::Right ? 0 : 1;
  // Makes ahead positive in all four directions: going up from a centre at 100 to one at 40 gives
  // (40 - 100) * -1 = 60.
  const float sign = direction == MoveDirection::Right || direction == MoveDirection::Down ? 1.0F : -1.0F;
  const int across = 1 - axis;
  Selectable* best = nullptr;
  float bestCost = std::numeric_limits<float>::max();
  for (Selectable* candidate : AllOf(GetWorld())) {
    if (candidate == this || candidate->Navigation == NavigationMode::None || !candidate->IsInteractable()) continue;
    const Rect to = ui.WindowRect(candidate->GetObject());
    if (to.IsEmpty()) continue;
    const float centreAhead = (to.Centre()[axis] - from.Centre()[axis]) * sign;
    // Controls level with this one, within half a pixel, do not count as ahead.
    if (centreAhead <= 0.5F) continue;
    // How far its near edge lies beyond this one's far edge, and how far apart the two stand the other way: a
    // control in line is preferred to a nearer one off to the side.
    const float ahead = sign > 0 ? to.Min[axis] - from.Max[axis] : from.Min[axis] - to.Max[axis];
    const float gap = std::max({0.0F, to.Min[across] - from.Max[across], from.Min[across] - to.Max[across]});
    const float offset = std::abs(to.Centre()[across] - from.Centre()[across]);
    // Take controls 40 pixels square. One in line with its edge 100 ahead costs 100 + 0.01 * 140 =
    // 101.4. One only 40 ahead but with a gap of 50 to the side costs 40 + 100 + 9 + 0.8 = 149.8,
    // so the one in line wins. Overlap in the direction of travel counts as no distance, not as a
    // bonus.
    const float cost = std::max(ahead, 0.0F) + 2 * gap + 0.1F * offset + 0.01F * centreAhead;
    // On equal cost the control listed first, the one enabled earlier, is kept.
    if (cost < bestCost) {
      bestCost = cost;
      best = candidate;
    }
  }
  return best;
}

}  // namespace engine
