/*
 * Carries out what a component asks of its object, its world and the world's scheduler. Routines
 * and delayed calls go to the scheduler with this component as their owner, and by that owner they
 * are later stopped, cancelled or asked about. The world is reached through `_object`, which has
 * to be set before any of these methods is used.
 */
#include "engine/world/component.h"

#include <fmt/format.h>

#include "engine/world/object.h"
#include "engine/world/scheduler.h"
#include "engine/world/world.h"

namespace engine {

namespace detail {
void ThrowNullReference(std::type_index type) {
  throw NullReferenceError("Null reference: a handle to {} is empty or its target was destroyed", PlainTypeName(type));
}
}  // namespace detail

Component::~Component() = default;

World& Component::GetWorld() const { return _object->GetWorld(); }

Messenger& TheMessenger(const Component& component) { return component.GetWorld().GetMessenger(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // Stored ahead of the next check, so a component that is not yet created, or whose object is
  // hidden, keeps the new state although the world is not told now.
  _enabled = enabled;
  if (_destroyed || !_created || !_object->IsActiveInHierarchy()) return;
  if (enabled) {
    GetWorld().EnableComponent(*this);
  } else {
    GetWorld().DisableComponent(*this);
  }
}

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroyed && _object->IsActiveInHierarchy(); }

const TypeDescription& Component::Description() const {
  const TypeDescription* description = FindDescription(typeid(*this));
  if (description == nullptr)
    throw Error("The component type {} has no description", detail::PlainTypeName(typeid(*this)));
  return *description;
}

std::string Component::Path() const {
  // Looked up directly and not through Description(), which throws for an undescribed type: error
  // messages need a path for those too.
  const TypeDescription* description = FindDescription(typeid(*this));
  return fmt::format("{} ({})", _object->Path(),
                     description != nullptr ? description->Name() : detail::PlainTypeName(typeid(*this)));
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Only the object has to be active; a disabled component on it can still start a routine.
  if (_destroyed || !_object->IsActiveInHierarchy()) {
    throw Error("{}: a routine cannot start while the object is hidden", Path());
  }
  return GetWorld().GetScheduler().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() const { GetWorld().GetScheduler().StopOwnedBy(*this); }

void Component::Invoke(std::string_view method, double seconds) {
  const TypeDescription& description = Description();
  // Checked now, so that a wrong name throws at the caller and not when the delay has passed.
  if (description.FindMethod(method) == nullptr) throw Error("{} has no method {}", description.Name(), method);
  CallLater(
      seconds, [this, name = std::string(method)] { Description().Call(Description().Owner(this), name, {}); },
      std::string(method));
}

void Component::CallLater(double seconds, std::function<void()> call, std::string name) {
  GetWorld().GetScheduler().CallLater(*this, seconds, std::move(call), std::move(name));
}

void Component::CancelInvoke(std::string_view method) const { GetWorld().GetScheduler().Cancel(*this, method); }

bool Component::IsInvoking(std::string_view method) const {
  return GetWorld().GetScheduler().IsInvoking(*this, method);
}

}  // namespace engine
