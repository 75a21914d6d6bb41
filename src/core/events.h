#pragma once

#include <string>

#include "core/story/key_chapter_parameters.h"
#include "engine/world/messenger.h"

// The game core's messenger events, each declared once with its arguments.
namespace core {

// ---- The hero's state and the story

// Set the typed record's post and its judgement of Lucull. The controller listens; the story may send them.
inline constexpr engine::Message<KeyChapterParamsEnum, PostEnum> kPost{"Post"};
inline constexpr engine::Message<KeyChapterParamsEnum, bool> kJudgeLucull{"JudgeLucull"};
// The game's language changed; every view of a text translates itself again.
inline constexpr engine::Message<> kChangeLanguageEvent{"ChangeLanguageEvent"};

// ---- The managers, the window manager and the saves

inline constexpr engine::Message<> kDisactiveOpenTooltip{"DisactiveOpenTooltip"};
// A game was created, loaded or restarted from a chapter's start.
inline constexpr engine::Message<> kLoadGameComplete{"LoadGameComplete"};
// A step of a scene's state machine has ended, so the next one may begin.
inline constexpr engine::Message<> kCheckEventsInState{"CheckEventsInState"};
inline constexpr engine::Message<> kStartGameSetupStateEvent{"StartGameSetupStateEvent"};
inline constexpr engine::Message<> kPlayShowAnimationEvent{"PlayShowAnimationEvent"};
inline constexpr engine::Message<> kPlayHideAnimationEventHandler{"PlayHideAnimationEventHandler"};
inline constexpr engine::Message<bool> kShowBackButtonEvent{"ShowBackButtonEvent"};
inline constexpr engine::Message<> kFinishHideAnimationStateEvents{"FinishHideAnimationStateEvents"};
inline constexpr engine::Message<> kFinishConsequenceAnimationEvent{"FinishConsequenceAnimationEvent"};
// The open scene's name and the index of the answer chosen there.
inline constexpr engine::Message<std::string, int> kWriteAnswerInLog{"WriteAnswerInLog"};

}  // namespace core
