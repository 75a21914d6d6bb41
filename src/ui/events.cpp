/*
 * Finds the event of a tooltip kind by its place in the table and broadcasts it with the kind, the
 * sender and the position.
 */
#include "ui/events.h"

#include "engine/base/error.h"

namespace ui {

static_assert(std::size(kTooltipMessages) == 30, "one event for each kind of tooltip request");

const TooltipMessage& TooltipMessageOf(TooltipNotifications kind) {
  const auto index = static_cast<std::size_t>(kind);
  // A negative kind has become a huge index, so this one test covers both ends.
  if (index >= std::size(kTooltipMessages)) throw engine::Error("{} is not a kind of tooltip", static_cast<int>(kind));
  return *kTooltipMessages[index];
}

void SendTooltip(engine::Messenger& messenger, TooltipNotifications kind, engine::Object* sender,
                 engine::Vec2 position) {
  messenger.Broadcast(TooltipMessageOf(kind), kind, sender, position);
}

}  // namespace ui
