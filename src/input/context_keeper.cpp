#include "input/context_keeper.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "input/control_items.h"
#include "input/tirel_input_manager.h"

namespace input {

// ---- ContextKeeper

ContextKeeper& ContextKeeper::Instance() { return Of(engine::World::Current()); }

ContextKeeper& ContextKeeper::Of(engine::World& world) { return world.Statics<ContextKeeper>(); }

void ContextKeeper::OpenContext(const std::string& con, engine::Component* opener) {
  if (!_stack.empty() && _stack.back() == con) return;
  _stack.push_back(con);
  TirelInputManager* manager = TirelInputManager::Instance();
  if (manager == nullptr) return;
  manager->ActivateContext(con, 0);
  if (opener != nullptr) manager->SetOpenerOfLastSwitch(*opener);
}

void ContextKeeper::CloseContext(const std::string& con) {
  const auto found = std::ranges::find(_stack, con);
  if (found == _stack.end()) return;
  const bool wasTop = std::next(found) == _stack.end();
  _stack.erase(found);
  TirelInputManager* manager = TirelInputManager::Instance();
  if (manager == nullptr) return;
  // A screen that goes in the frame it came is not opened after it has gone.
  manager->DropSwitchesTo(con);
  // A screen that goes from under another changes nothing for the player, who is on the one above.
  if (!wasTop) return;
  // Returning to the screen below at its first item would lose the player's place there: it is opened at the item
  // it had, which also closes everything above it. A screen whose controls are all gone is going too, as when a
  // scene is unloaded with its windows, and is not returned to: its own closing carries on.
  // With no screen left beneath, the contexts under the manager's top belong to screens that have gone; the next
  // screen to open takes over.
  if (!_stack.empty() && StillThere(*manager, _stack.back())) {
    manager->ActivateContext(_stack.back(), SelectOnSwitch::Last);
  }
}

bool ContextKeeper::StillThere(const TirelInputManager& manager, const std::string& con) {
  const TirelContext* context = manager.FindContext(con);
  return context != nullptr && !context->Items().empty();
}

// ---- ContextActivator

void ContextActivator::Describe(engine::TypeBuilder<ContextActivator>& type) {
  type.Field("conName", &ContextActivator::conName);
}

std::string ContextActivator::ContextAround(const engine::Object& object) {
  for (const engine::Object* at = &object; at != nullptr; at = at->Parent()) {
    if (const auto* activator = at->GetComponent<ContextActivator>(); activator != nullptr) return activator->conName;
  }
  return {};
}

void ContextActivator::OnEnable() { ContextKeeper::Of(GetWorld()).OpenContext(conName, this); }

void ContextActivator::Start() { ContextKeeper::Of(GetWorld()).OpenContext(conName, this); }

bool ContextActivator::AnotherKeepsItOpen() const {
  for (const ContextActivator* other : GetWorld().FindComponents<ContextActivator>()) {
    if (other != this && other->conName == conName && !other->IsDestroyed() && other->IsActiveAndEnabled()) return true;
  }
  return false;
}

void ContextActivator::OnDisable() {
  if (!AnotherKeepsItOpen()) ContextKeeper::Of(GetWorld()).CloseContext(conName);
}

void ContextActivator::OnDestroy() {
  if (!AnotherKeepsItOpen()) ContextKeeper::Of(GetWorld()).CloseContext(conName);
}

// ---- DynamicContextBehaviour

void DynamicContextBehaviour::Describe(engine::TypeBuilder<DynamicContextBehaviour>& type) {
  type.Field("count", &DynamicContextBehaviour::count)
      .Method("PrepareAllButtons", &DynamicContextBehaviour::PrepareAllButtons)
      .Method("RebuildTransitions", &DynamicContextBehaviour::RebuildTransitions);
}

void DynamicContextBehaviour::Update() {
  const auto seen = static_cast<int>(GetWorld().FindComponents<engine::Button>().size());
  if (seen == count) return;
  count = seen;
  PrepareAllButtons();
}

void DynamicContextBehaviour::PrepareAllButtons() {
  TirelInputManager* manager = TirelInputManager::Instance();
  if (manager == nullptr) return;
  for (engine::Button* button : GetWorld().FindComponents<engine::Button>()) {
    if (!button->Interactable || !button->GetObject().IsActiveInHierarchy()) continue;
    auto* item = button->GetObject().GetComponent<TirelControlItem>();
    if (item == nullptr) item = button->GetObject().AddComponent<TirelControlItem>();
    item->targetContext = "Game";
    item->allowScaleAnimation = true;
    manager->AddItemToContext(item);
  }
  manager->ActivateContext("Game", 0);
  RebuildTransitions();
}

void DynamicContextBehaviour::RebuildTransitions() {
  if (TirelInputManager* manager = TirelInputManager::Instance())
    manager->BuildHorizontalNavigationForContext("Game", 0, 10);
}

}  // namespace input
