#include "input/context_keeper.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/world/world.h"
#include "input/control_items.h"
#include "input/tirel_input_manager.h"

namespace input {

// ---- ContextKeeper

ContextKeeper& ContextKeeper::Instance() { return Of(engine::World::Current()); }

ContextKeeper& ContextKeeper::Of(engine::World& world) { return world.Statics<ContextKeeper>(); }

void ContextKeeper::OpenContext(const std::string& con) {
  if (!_stack.empty() && _stack.back() == con) return;
  _stack.push_back(con);
  if (TirelInputManager* manager = TirelInputManager::Instance()) manager->ActivateContext(con, 0);
}

void ContextKeeper::CloseContext(const std::string& con) {
  const auto found = std::ranges::find(_stack, con);
  if (found == _stack.end()) return;
  _stack.erase(found);
  TirelInputManager* manager = TirelInputManager::Instance();
  if (manager == nullptr) return;
  // Returning to the screen below at its first item would lose the player's place there: it is opened at the item
  // it had, which also closes everything above it.
  if (_stack.empty()) {
    manager->PressedCancelButton();
  } else {
    manager->ActivateContext(_stack.back(), SelectOnSwitch::Last);
  }
}

// ---- ContextActivator

void ContextActivator::Describe(engine::TypeBuilder<ContextActivator>& type) {
  type.Field("conName", &ContextActivator::conName);
}

void ContextActivator::OnEnable() { ContextKeeper::Of(GetWorld()).OpenContext(conName); }

void ContextActivator::Start() { ContextKeeper::Of(GetWorld()).OpenContext(conName); }

void ContextActivator::OnDisable() { ContextKeeper::Of(GetWorld()).CloseContext(conName); }

void ContextActivator::OnDestroy() { ContextKeeper::Of(GetWorld()).CloseContext(conName); }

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
