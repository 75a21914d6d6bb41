#pragma once

#include <string>

namespace engine {
class World;
}

namespace devtools {

// What the developer window and the console both do, written once.

// The first year of the second chapter, which a jump to that chapter sets.
inline constexpr int kSecondChapterYear = 1125;

// Starts chapter n at its first turn, as the story would arrive there: the game runs, and the flow hears "Click"
// and loads the chapter's first scene. A jump to the second chapter also sets its first year.
void StartChapter(engine::World& world, int chapter);

// Loads the scene in place of every open one, as a jump to a scene by its name does.
void LoadSceneAlone(engine::World& world, const std::string& sceneName);

}  // namespace devtools
