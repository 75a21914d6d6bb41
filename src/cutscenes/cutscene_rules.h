#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "engine/input/input_events.h"
#include "windows/menus/menu_rules.h"

namespace cutscenes {

// Of a thing made in Russian and in English, the one for the player's language: only Russian has its own, as with
// every logo of the game.
template <class T>
const T& ForLanguage(core::Languages language, const T& russian, const T& english) {
  return windows::UsesRussianLogo(language) ? russian : english;
}

// The variant of a video cutscene to play: the first whose objective is earned, or none, when the first plays.
std::optional<std::size_t> FirstUnlocked(const std::vector<bool>& unlocked);

// Whether a key, a gamepad button or the pointer was let go this frame; a finger's tap is a release too.
bool AnyButtonReleased(const engine::InputState& input);

// Which picture goes where on the peace chapter's table.
enum class Decal {
  Unchanged,
  JudgeDecal_1,
  JudgeDecal_2,
  InquisitorDecal_1,
  InquisitorDecal_2,
  RebelDecal_1,
  RebelDecal_2,
  Table
};
struct PostDecals {
  Decal Left = Decal::Unchanged;
  Decal Right = Decal::Unchanged;
  Decal TablePicture = Decal::Unchanged;
  friend bool operator==(const PostDecals&, const PostDecals&) = default;
};
// By the key chapter parameter "Post"; a judge's marks for any post not in the table, and before one is chosen.
PostDecals DecalsForPost(std::string_view post);

}  // namespace cutscenes
