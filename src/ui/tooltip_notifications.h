#pragma once

#include <cstdint>

#include "engine/content/description.h"

namespace ui {

// The kinds of tooltip request: for each of fifteen tooltips a member that shows it (2k) and one that hides it
// (2k + 1). Each member names the messenger event that carries it.
VOSTEL_ENUM(TooltipNotifications, CheckIconEnter = 0, CheckIconExit = 1, ResultIconEnter = 2, ResultIconExit = 3,
            SimpleNotificationEnter = 4, SimpleNotificationExit = 5, SimpleNotificationWithTitleEnter = 6,
            SimpleNotificationWithTitleExit = 7, FixedDescriptionEnter = 8, FixedDescriptionExit = 9,
            AchievementEnter = 10, AchievementExit = 11, TooltipWithTitleEnter = 12, TooltipWithTitleExit = 13,
            ParameterValueEnter = 14, ParameterValueExit = 15, BigConsequenceEnter = 16, BigConsequenceExit = 17,
            CaseOfYearConsequenceEnter = 18, CaseOfYearConsequenceExit = 19, RelationTooltipEnter = 20,
            RelationTooltipExit = 21, MainMenuUITooltipEnter = 22, MainMenuUITooltipExit = 23, ConditionIconEnter = 24,
            ConditionIconExit = 25, EventEnter = 26, EventExit = 27, InsurrectionSideEnter = 28,
            InsurrectionSideExit = 29)

}  // namespace ui
