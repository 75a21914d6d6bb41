#pragma once

#include <string>

#include "core/hero/character.h"
#include "core/hero/parameter.h"
#include "core/text_block.h"
#include "engine/content/assets.h"
#include "engine/media/sound_clip.h"
#include "engine/ui/picture.h"
#include "engine/world/messenger.h"
#include "ui/events.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

// The story scene's messenger events, each declared once with its arguments. The state machine's own enter and exit
// events stand with it; the core's (a language change, a step's end, the loads) are in core/events.h.
namespace narrative {

// ---- An answer's road

// A confirmed answer hands over to the scene controller.
inline constexpr engine::Message<> kGoToConsequenceEvent{"GoToConsequenceEvent"};
// Every scene controller hides the page object it is given.
inline constexpr engine::Message<engine::Object*> kShowConsequence{"ShowConsequence"};
// The consequence pages have faded in; the button is the one that turns their first page.
inline constexpr engine::Message<engine::Button*> kOnEventConsequenceFinishFadeInAnimation{
    "OnEventConsequenceFinishFadeInAnimation"};
inline constexpr engine::Message<> kHideConsequenceSceneEvent{"HideConsequenceSceneEvent"};
inline constexpr engine::Message<> kCloseObjectivePopupEvent{"CloseObjectivePopupEvent"};
inline constexpr engine::Message<> kCloseEventPopupEvent{"CloseEventPopupEvent"};

// ---- The text and its effects

inline constexpr engine::Message<> kHideChapterPictureEvent{"HideChapterPictureEvent"};
inline constexpr engine::Message<> kButtonsOverlayShowRoutineCompleteEvent{"ButtonsOverlayShowRoutineCompleteEvent"};
inline constexpr engine::Message<> kHideChapterPictureCompleteEvent{"HideChapterPictureCompleteEvent"};
inline constexpr engine::Message<std::string> kChangeSceneTitleEvent{"ChangeSceneTitleEvent"};
inline constexpr engine::Message<engine::Asset<core::Character>> kShowCharacterInformationEvent{
    "ShowCharacterInformationEvent"};
inline constexpr engine::Message<engine::Asset<core::Parameter>> kShowParameterInformationEvent{
    "ShowParameterInformationEvent"};
inline constexpr engine::Message<engine::Asset<engine::SoundClip>> kTextBlockChangeSceneMusicEvent{
    "TextBlockChangeSceneMusicEvent"};
inline constexpr engine::Message<engine::Asset<engine::SoundClip>> kTextBlockUseSFXEvent{"TextBlockUseSFXEvent"};
inline constexpr engine::Message<engine::Asset<engine::Picture>, bool> kTextBlockChangePictureEvent{
    "TextBlockChangePictureEvent"};
inline constexpr engine::Message<engine::Asset<engine::Picture>> kTurnOnConsequencePictureEvent{
    "TurnOnConsequencePictureEvent"};
// The page effect's two events belong to the interface's floor, whose page effect hears them.
using ui::kTextBlockChangeHUDEvent;
using ui::kTextBlockHideChangeHUDEvent;

// ---- Deaths and the text panel

inline constexpr engine::Message<> kOnDeathWindowClosed{"OnDeathWindowClosed"};
inline constexpr engine::Message<> kBlockTextPanelEvent{"BlockTextPanelEvent"};
inline constexpr engine::Message<> kUnlockTextPanelEvent{"UnlockTextPanelEvent"};

}  // namespace narrative
