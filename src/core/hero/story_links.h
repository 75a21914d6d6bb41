#pragma once

#include <functional>
#include <string_view>

namespace engine {
class World;
}

namespace core {

class Objective;

// The few things the hero's state and the story's rules ask of the managers around them: the game manager's
// position in the story, the window manager's objective popup and the save manager's developer key list. Those
// managers fill the links they answer when they are created and empty them when they go; the rules call them only
// through the helpers below, so a link that nobody answers is a NullReferenceError that names it.
struct StoryLinks {
  // The game manager: the chapter (0 .. 5), the turn within it, and the current in-game year.
  std::function<int()> Chapter;
  std::function<int()> Turn;
  std::function<int()> CurrentYear;
  // The window manager: opens the objective popup, and tells whether the popup slot is free.
  std::function<void(const Objective&)> ShowObjective;
  std::function<bool()> SlotEmpty;
  // The save manager: puts the developer's stored key list in place, when there is one.
  std::function<void()> LoadDevKeyChapterParameters;

  static StoryLinks& Of(engine::World& world);
};

int StoryChapter(engine::World& world);
int StoryTurn(engine::World& world);
int StoryYear(engine::World& world);

}  // namespace core
