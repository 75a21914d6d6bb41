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

namespace narrative {
class RelationComponent;
}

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

// A text block that starts a death has been reached; the death sequence begins.
inline constexpr engine::Message<> kDeathEvent{"DeathEvent"};
inline constexpr engine::Message<> kOnDeathWindowClosed{"OnDeathWindowClosed"};
inline constexpr engine::Message<> kBlockTextPanelEvent{"BlockTextPanelEvent"};
inline constexpr engine::Message<> kUnlockTextPanelEvent{"UnlockTextPanelEvent"};

// ---- The death sequences

// A death window has played out; the next window of the same death is shown, or the sequence ends.
inline constexpr engine::Message<> kNextDeathSceneEvent{"NextDeathSceneEvent"};
// A way out of the fourth death was chosen: whether to honour the window's restart choice, and the window.
inline constexpr engine::Message<bool, engine::Object*> kGoToNextDeathSceneEvent{"GoToNextDeathSceneEvent"};

// ---- The scene's states
// Entering a state: whoever finished the part of the scene before it sends these, and the state machine runs the
// state's steps. A state whose steps are done is announced by its exit event, which the scene's animation answers.

inline constexpr engine::Message<> kShowAnimationStateEvent{"ShowAnimationStateEvent"};
inline constexpr engine::Message<> kPregameStateEvent{"PregameStateEvent"};
inline constexpr engine::Message<> kGameSetupStateEvent{"GameSetupStateEvent"};
inline constexpr engine::Message<> kGameResolveStateEvent{"GameResolveStateEvent"};
inline constexpr engine::Message<> kPostgameStateEvent{"PostgameStateEvent"};
inline constexpr engine::Message<> kHideAnimationStateEvent{"HideAnimationStateEvent"};
// The exit events that are the narrative's own; the game setup's, the postgame's and the hide animation's are the
// core's, because the window manager sends them too.
inline constexpr engine::Message<> kStartPageTurnAnim{"StartPageTurnAnim"};
inline constexpr engine::Message<> kPregameStateFinished{"PregameStateFinished"};
inline constexpr engine::Message<> kSetConsequenceActiveEvent{"SetConsequenceActiveEvent"};

// ---- The answers panel and the picture

// The answers panel has faded in.
inline constexpr engine::Message<> kStartScenePictureAnimationEvent{"StartScenePictureAnimationEvent"};
// The player switched animated scene pictures on or off.
inline constexpr engine::Message<> kOnPictureAnimationChangedEvent{"OnPictureAnimationChangedEvent"};

// ---- The consequence pages

// Asks a character page to move one of its relation rows; the pages listen, and scene data may send it.
inline constexpr engine::Message<RelationComponent*> kShowRelationSliderAnimation{"ShowRelationSliderAnimation"};

// ---- The story's popups

// The objective popup of the true death has closed; the story goes on into its finals.
inline constexpr engine::Message<> kCloseTrueDeathPopupEvent{"CloseTrueDeathPopupEvent"};
// The case of the year's popup has closed; its book closes with it.
inline constexpr engine::Message<> kCaseOfYearPopupClosed{"CaseOfYearPopupClosed"};
// A case's entry in the book, as its own object; its name begins with a space, as it always has, and nothing hears it.
inline constexpr engine::Message<engine::Object*> kShowCaseOfYearPopup{" ShowCaseOfYearPopup"};

// ---- The people of the HUD's windows

// A person's card was pointed at or clicked, as its own object; the relations window shows its person.
inline constexpr engine::Message<engine::Object*> kStaticPersonInfoShow{"StaticPersonInfoShow"};
// The pointer left a person's card; nothing hears it.
inline constexpr engine::Message<> kStaticPersonInfoHide{"StaticPersonInfoHide"};

}  // namespace narrative
