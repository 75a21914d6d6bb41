#pragma once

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

}  // namespace core
