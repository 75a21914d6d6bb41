#pragma once

#include <string>

#include "engine/world/messenger.h"

// The messenger's events of the game's core, each declared once with its arguments, so that a sender and a listener
// can never disagree about them.
namespace core {

// ---- The managers, the window manager and the saves
inline constexpr engine::Message<> DisactiveOpenTooltip{"DisactiveOpenTooltip"};
inline constexpr engine::Message<> ChangeLanguageEvent{"ChangeLanguageEvent"};
inline constexpr engine::Message<> LoadGameComplete{"LoadGameComplete"};
// A step of a scene's state machine has ended, so the next one may begin.
inline constexpr engine::Message<> CheckEventsInState{"CheckEventsInState"};
inline constexpr engine::Message<> StartGameSetupStateEvent{"StartGameSetupStateEvent"};
inline constexpr engine::Message<> PlayShowAnimationEvent{"PlayShowAnimationEvent"};
inline constexpr engine::Message<> PlayHideAnimationEventHandler{"PlayHideAnimationEventHandler"};
inline constexpr engine::Message<bool> ShowBackButtonEvent{"ShowBackButtonEvent"};
inline constexpr engine::Message<> FinishHideAnimationStateEvents{"FinishHideAnimationStateEvents"};
inline constexpr engine::Message<> FinishConsequenceAnimationEvent{"FinishConsequenceAnimationEvent"};
inline constexpr engine::Message<std::string, int> WriteAnswerInLog{"WriteAnswerInLog"};

}  // namespace core
