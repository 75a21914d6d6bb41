#pragma once

#include <functional>
#include <vector>

#include "core/hero/story_models.h"
#include "engine/content/assets.h"
#include "engine/media/sound_clip.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "narrative/consequences/universal_parameters_generator.h"
#include "windows/menus/menu_shell.h"

// What the story's popups share: their next buttons, their hide animation, and the consequence panel that shows the
// changes of an interlude or a case.
namespace windows {

// Plays a clip on the sound manager's popup source, when both are there; with no clip, the manager's own.
void PlayPopupSound(const SoundClipAsset& clip = {});

// Makes the button on the object, or among its children, take presses or not; nothing when there is none.
void SetButtonInteractable(const engine::Handle<engine::Object>& holder, bool interactable);
// Sets "Hide" on the popup's animator, whose hide animation ends by closing it; a popup without an animator has
// nothing to play, so it closes at once.
void PlayHide(engine::Object& popup, const std::function<void()>& close);

// Which page the consequence panel opens on after a popup's changes: the characters' pages when any relation or
// status changes, else the parameters' when any parameter changes, else none.
enum class ChangesPage { None, Characters, Parameters };
ChangesPage FirstChangesPage(const std::vector<core::ParameterValue>& parameters,
                             const std::vector<core::RelationValue>& relations,
                             const std::vector<core::StatusValue>& statuses);
// Builds the panel's pages for the changes, already applied, and opens its first; says which it opened.
ChangesPage ShowChanges(narrative::IUniversalParametersGenerator& generator,
                        const std::vector<core::ParameterValue>& parameters,
                        const std::vector<core::RelationValue>& relations,
                        const std::vector<core::StatusValue>& statuses);

}  // namespace windows
