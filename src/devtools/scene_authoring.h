#pragma once

#include <string>
#include <string_view>

#include "core/text_block.h"
#include "narrative/text/scenes_database.h"

namespace engine {
class ContentFiles;
class Object;
}  // namespace engine

namespace narrative {
class ParameterButtonChanger;
class TextController;
class UniversalParametersGenerator;
class ScenesDatabase;
}  // namespace narrative

namespace devtools {

// A story scene is first authored with all of its content on its own objects: the text controllers' blocks with
// their speakers and effects, the answer buttons with their changes and conditions, the key chapter parameter
// changers beside the consequences, the picture on the right page. Baking reads such a scene into its record of the
// scene database; stripping takes the content off the scene, so that the shipped scene names no asset; writing back
// puts the record's content on the scene again for more editing. The game never runs these; the authoring program
// does, on a loaded scene.

// ---- Reading: each copies one scene object into its record, every asset by its name.
narrative::TextBlockData TextBlockDataOf(const core::TextBlock& block);
narrative::TextControllerData TextControllerDataOf(const narrative::TextController& textController);
narrative::ParametersData ParametersDataOf(const narrative::ParameterButtonChanger& button);
narrative::UniversalParametersData UniversalParametersDataOf(const narrative::UniversalParametersGenerator& generator);

// The record of the scene under the root: an answer scene when an object "Window_Answer_Selection" lies under it,
// else a consequence-only scene when one "Window_Consequence" does, else the key alone. A scene laid out without
// those objects is known by its answer buttons, or else by its consequence panel.
narrative::SceneData ReadSceneData(std::string_view sceneKey, engine::Object& rootObject);

// ---- Stripping: only an answer scene is stripped; a consequence scene keeps what it has.
// Blanks a block: no term, no speaker, no effects.
void ResetData(narrative::TextController& textController, int textBlockIndex);
// Blanks a button's changes and conditions; its checks stay as they were.
void ResetData(narrative::ParameterButtonChanger& button);
// A consequence panel holds nothing to blank.
inline void ResetData(narrative::UniversalParametersGenerator& /*generator*/) {}

// Strips the scene. A picture on the book's "ConsequenceImage" is moved into the record of the first text whose first
// term is the controller's first, and the image is emptied.
void ClearScene(narrative::SceneData& data, engine::Object& rootObject);

// Writes the record's texts and buttons back into the scene, by position, and destroys the key chapter parameter
// changers, whose changes the buttons now carry.
void PopulateScene(const narrative::SceneData& data, engine::Object& rootObject);

// Every answer scene opens by changing the music: its first block of its first text gets the music flag. Entries
// without an answer window are passed over. Gives how many entries were changed.
int FistStartMusic(narrative::ScenesDatabase& db, const engine::ContentFiles& files);

// Whether a record holds anything of a scene: a text block's term, speaker or effect, or an answer's change,
// condition, objective or key parameter change.
bool HasContent(const narrative::SceneData& data);

// Bakes the loaded scene under the root: reads its record, strips the scene and writes the record back into it, and
// gives the record once the scene reads as it did. Throws when the scene carries no content on its objects (its
// record is then written in its file already), when stripping leaves content on it, or when writing back gives
// another scene.
narrative::SceneData BakeLoadedScene(std::string_view sceneKey, engine::Object& rootObject);

// The record as a Lua file that a scene file's `data` can include: `return SceneData { ... }`.
std::string RecordAsLua(const narrative::SceneData& data);

}  // namespace devtools
