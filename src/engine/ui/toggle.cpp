/*
 * Keeps a toggle's state, its mark and its place in a group in step. Clicks, submits and the
 * setters lead to Set, which joins the current group, applies the group's rule, switches the
 * others off and then tells the listeners. The group holds handles to its toggles in the order
 * they joined, and a toggle leaves when it is disabled. Update repeats the joining and the mark.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/world/object.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Selectable>()
      .Field("IsOn", &Toggle::IsOn)
      .Field("Checkmark", &Toggle::Checkmark)
      .Field("Group", &Toggle::Group)
      .Field("OnValueChanged", &Toggle::OnValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
      .Method("Flip", &Toggle::Flip);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Flip() {
  if (IsInteractable()) SetIsOn(!IsOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (event.Button == 1) Flip();
}

void Toggle::OnSubmit() {
  if (!IsInteractable()) return;
  FlashPressed();
  Flip();
}

void Toggle::Set(bool on, bool notify) {
  // Joined first, so that the rule below is that of the group now named, even before Update has
  // seen the change.
  JoinGroup();
  if (IsOn == on) return;
  ToggleGroup* group = _joined.TryGet();
  // With A on, B off and AllowSwitchOff false, turning A off finds no other toggle on and returns
  // with no change and no event.
  if (!on && group != nullptr && !group->AllowSwitchOff) {
    const auto toggles = group->Toggles();
    if (std::ranges::none_of(toggles, [this](const Toggle* t) { return t != this && t->IsOn; })) return;
  }
  // Set before the others go off, so their listeners already find this one on. Turning B on while
  // A is on sends A's false first, then B's true.
  IsOn = on;
  if (on && group != nullptr) group->TurnOthersOff(*this, notify);
  ShowMark();
  if (notify) OnValueChanged.Invoke(IsOn);
}

void Toggle::ShowMark() const {
  if (Graphic* mark = Checkmark.TryGet()) mark->SetEnabled(IsOn);
}

void Toggle::JoinGroup() {
  // Nothing happens while the group is unchanged, so Update can call this freely.
  if (_joined == Group) return;
  if (ToggleGroup* old = _joined.TryGet()) old->Leave(*this);
  _joined = Group;
  if (ToggleGroup* group = _joined.TryGet()) group->Join(*this);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  JoinGroup();
  ShowMark();
}

void Toggle::Start() {
  // The group may have been set between creation and the first frame.
  JoinGroup();
  ShowMark();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* old = _joined.TryGet()) old->Leave(*this);
  _joined.Reset();
}

void Toggle::Update() {
  Selectable::Update();
  // Content and animation may set the fields directly; the group and the mark follow them.
  JoinGroup();
  ShowMark();
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
  type.Field("AllowSwitchOff", &ToggleGroup::AllowSwitchOff)
      .Method("SetAllOff", &ToggleGroup::SetAllOff)
      .Method("AnyOn", &ToggleGroup::AnyOn);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> live;
  for (const Handle<Toggle>& each : _toggles) {
    if (Toggle* toggle = each.TryGet()) live.push_back(toggle);
  }
  return live;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* toggle : Toggles()) {
    if (toggle->IsOn) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SetAllOff() {
  const bool allowed = AllowSwitchOff;
  // Set would otherwise refuse to turn off the last toggle that is on; the old rule comes back
  // after the loop.
  AllowSwitchOff = true;
  for (Toggle* toggle : Toggles()) toggle->SetIsOn(false);
  AllowSwitchOff = allowed;
}

void ToggleGroup::Update() {
  // Once, after the toggles of its first frame have all started and joined: the first toggle that is on stays on,
  // and with none on where one is needed, the first one is turned on.
  if (_checked) return;
  _checked = true;
  if (Toggle* on = ActiveToggle()) {
    // Several on are cut to one even where AllowSwitchOff is true, as that permits none, not many.
    TurnOthersOff(*on, true);
  } else if (!AllowSwitchOff && !_toggles.empty()) {
    if (Toggle* first = _toggles.front().TryGet()) first->SetIsOn(true);
  }
}

void ToggleGroup::Join(Toggle& toggle) {
  std::erase_if(_toggles, [](const Handle<Toggle>& each) { return !each.IsAlive(); });
  if (std::ranges::find(_toggles, Handle<Toggle>(&toggle)) == _toggles.end()) _toggles.emplace_back(&toggle);
}

void ToggleGroup::Leave(const Toggle& toggle) {
  std::erase_if(_toggles, [&toggle](const Handle<Toggle>& each) { return !each.IsAlive() || each == &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle& on, bool notify) const {
  for (Toggle* toggle : Toggles()) {
    if (toggle == &on || !toggle->IsOn) continue;
    // Written directly, not through Set, so the refusal and the joining do not run for these
    // toggles.
    toggle->IsOn = false;
    toggle->ShowMark();
    if (notify) toggle->OnValueChanged.Invoke(false);
  }
}

}  // namespace engine
