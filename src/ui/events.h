#pragma once

#include "core/text_block.h"
#include "engine/base/geometry.h"
#include "engine/content/assets.h"
#include "engine/world/messenger.h"
#include "ui/tooltip_notifications.h"

namespace engine {
class Object;
}

// The messenger events of the interface's floor, each declared once with its arguments.
namespace ui {

// ---- Tooltip requests
//
// Every tooltip is asked for by broadcasting the event named after its kind, never by a call: the kind itself, the
// object whose components say what to show, and where the tooltip is to stand on the canvas (for
// "BigConsequenceEnter", how far the condition tooltip moves from its authored place). All thirty share these
// arguments.
using TooltipMessage = engine::Message<TooltipNotifications, engine::Object*, engine::Vec2>;

inline constexpr TooltipMessage kCheckIconEnter{"CheckIconEnter"};
inline constexpr TooltipMessage kCheckIconExit{"CheckIconExit"};
inline constexpr TooltipMessage kResultIconEnter{"ResultIconEnter"};
inline constexpr TooltipMessage kResultIconExit{"ResultIconExit"};
inline constexpr TooltipMessage kSimpleNotificationEnter{"SimpleNotificationEnter"};
inline constexpr TooltipMessage kSimpleNotificationExit{"SimpleNotificationExit"};
inline constexpr TooltipMessage kSimpleNotificationWithTitleEnter{"SimpleNotificationWithTitleEnter"};
inline constexpr TooltipMessage kSimpleNotificationWithTitleExit{"SimpleNotificationWithTitleExit"};
inline constexpr TooltipMessage kFixedDescriptionEnter{"FixedDescriptionEnter"};
inline constexpr TooltipMessage kFixedDescriptionExit{"FixedDescriptionExit"};
inline constexpr TooltipMessage kAchievementEnter{"AchievementEnter"};
inline constexpr TooltipMessage kAchievementExit{"AchievementExit"};
inline constexpr TooltipMessage kTooltipWithTitleEnter{"TooltipWithTitleEnter"};
inline constexpr TooltipMessage kTooltipWithTitleExit{"TooltipWithTitleExit"};
inline constexpr TooltipMessage kParameterValueEnter{"ParameterValueEnter"};
inline constexpr TooltipMessage kParameterValueExit{"ParameterValueExit"};
inline constexpr TooltipMessage kBigConsequenceEnter{"BigConsequenceEnter"};
inline constexpr TooltipMessage kBigConsequenceExit{"BigConsequenceExit"};
inline constexpr TooltipMessage kCaseOfYearConsequenceEnter{"CaseOfYearConsequenceEnter"};
inline constexpr TooltipMessage kCaseOfYearConsequenceExit{"CaseOfYearConsequenceExit"};
inline constexpr TooltipMessage kRelationTooltipEnter{"RelationTooltipEnter"};
inline constexpr TooltipMessage kRelationTooltipExit{"RelationTooltipExit"};
inline constexpr TooltipMessage kMainMenuUITooltipEnter{"MainMenuUITooltipEnter"};
inline constexpr TooltipMessage kMainMenuUITooltipExit{"MainMenuUITooltipExit"};
inline constexpr TooltipMessage kConditionIconEnter{"ConditionIconEnter"};
inline constexpr TooltipMessage kConditionIconExit{"ConditionIconExit"};
inline constexpr TooltipMessage kEventEnter{"EventEnter"};
inline constexpr TooltipMessage kEventExit{"EventExit"};
inline constexpr TooltipMessage kInsurrectionSideEnter{"InsurrectionSideEnter"};
inline constexpr TooltipMessage kInsurrectionSideExit{"InsurrectionSideExit"};

// The event of a kind, in the order of the enumeration, so that a kind chosen in content finds its event.
inline constexpr const TooltipMessage* kTooltipMessages[] = {
    &kCheckIconEnter,
    &kCheckIconExit,
    &kResultIconEnter,
    &kResultIconExit,
    &kSimpleNotificationEnter,
    &kSimpleNotificationExit,
    &kSimpleNotificationWithTitleEnter,
    &kSimpleNotificationWithTitleExit,
    &kFixedDescriptionEnter,
    &kFixedDescriptionExit,
    &kAchievementEnter,
    &kAchievementExit,
    &kTooltipWithTitleEnter,
    &kTooltipWithTitleExit,
    &kParameterValueEnter,
    &kParameterValueExit,
    &kBigConsequenceEnter,
    &kBigConsequenceExit,
    &kCaseOfYearConsequenceEnter,
    &kCaseOfYearConsequenceExit,
    &kRelationTooltipEnter,
    &kRelationTooltipExit,
    &kMainMenuUITooltipEnter,
    &kMainMenuUITooltipExit,
    &kConditionIconEnter,
    &kConditionIconExit,
    &kEventEnter,
    &kEventExit,
    &kInsurrectionSideEnter,
    &kInsurrectionSideExit,
};

// The event named after a kind; throws for a value outside the enumeration.
const TooltipMessage& TooltipMessageOf(TooltipNotifications kind);
// Broadcasts the kind's event.
void SendTooltip(engine::Messenger& messenger, TooltipNotifications kind, engine::Object* sender,
                 engine::Vec2 position);

// ---- The page's effects, which a text block lays over the book and takes away again

inline constexpr engine::Message<engine::Asset<core::HudVisualEffect>> kTextBlockChangeHUDEvent{
    "TextBlockChangeHUDEvent"};
inline constexpr engine::Message<> kTextBlockHideChangeHUDEvent{"TextBlockHideChangeHUDEvent"};

}  // namespace ui
