/*
 * Small decisions of the cutscenes, kept free of any component state: each function works from its
 * arguments alone.
 */
#include "cutscenes/cutscene_rules.h"

#include <algorithm>
#include <array>
#include <utility>

namespace cutscenes {

// {false, true, true} gives 1, the earliest true. An empty list gives nullopt, as does one with no
// true in it.
std::optional<std::size_t> FirstUnlocked(const std::vector<bool>& unlocked) {
  const auto found = std::ranges::find(unlocked, true);
  if (found == unlocked.end()) return std::nullopt;
  return static_cast<std::size_t>(found - unlocked.begin());
}

bool AnyButtonReleased(const engine::InputState& input) {
  return std::ranges::any_of(input.Events(), [](const engine::InputEvent& event) {
    return event.Kind == engine::InputKind::KeyUp || event.Kind == engine::InputKind::GamepadButtonUp ||
           event.Kind == engine::InputKind::PointerUp;
  });
}

// The name must match exactly, case included. "Inquisitor" puts InquisitorDecal_1 left and
// InquisitorDecal_2 right and leaves the table picture as it is.
PostDecals DecalsForPost(std::string_view post) {
  static constexpr std::array<std::pair<std::string_view, PostDecals>, 2> kTable{{
      {"Inquisitor", {Decal::InquisitorDecal_1, Decal::InquisitorDecal_2, Decal::Unchanged}},
      {"Rebel", {Decal::Table, Decal::RebelDecal_2, Decal::RebelDecal_1}},
  }};
  const auto found = std::ranges::find(kTable, post, &std::pair<std::string_view, PostDecals>::first);
  if (found != kTable.end()) return found->second;
  return {Decal::JudgeDecal_1, Decal::JudgeDecal_2, Decal::Unchanged};
}

}  // namespace cutscenes
