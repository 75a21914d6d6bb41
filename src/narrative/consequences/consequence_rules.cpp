/*
 * Works out, without touching the scene, which container a parameter change goes to, which
 * characters get a page, how the changes read as text and what is announced next.
 * NumbersWithinCategory supplies the item number that ContainerFor takes, so the two must both
 * count from 1. Nothing is kept between calls; TakeAnnouncement alone changes its arguments,
 * shortening the caller's lists until they run out.
 */
#include "narrative/consequences/consequence_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace narrative {

namespace {

// Where each category's parameters go: the base container and, for categories that overflow, the extra one that
// takes the items after the first few.
struct CategoryPlace {
  core::ParameterCategory Category;
  std::size_t Base;
  int BaseItems;  // 0: every item goes to the base container
  std::size_t Extra;
};

// Base and Extra are positions in kCategoryPanels, so reordering that array means renumbering
// here. Where BaseItems is 0, Extra repeats Base and is not read.
constexpr std::array kCategoryPlaces = {
    CategoryPlace{core::ParameterCategory::EmpireParameter, 0, 2, 1},
    CategoryPlace{core::ParameterCategory::WarParameter, 2, 2, 3},
    CategoryPlace{core::ParameterCategory::WorkParameter, 4, 0, 4},
    CategoryPlace{core::ParameterCategory::FamilyParameter, 5, 0, 5},
    CategoryPlace{core::ParameterCategory::SoulParameter, 6, 0, 6},
    CategoryPlace{core::ParameterCategory::CharacterParameter, 7, 3, 8},
    CategoryPlace{core::ParameterCategory::Objectives, 9, 0, 9},
};

}  // namespace

// CharacterParameter keeps three items in its base container: item 3 goes to 7, item 4 and later
// ones to 8. WorkParameter has no limit, so its every item goes to 4.
std::optional<std::size_t> ContainerFor(core::ParameterCategory category, int itemNumber) {
  const auto* place = std::ranges::find(kCategoryPlaces, category, &CategoryPlace::Category);
  if (place == kCategoryPlaces.end()) return std::nullopt;
  if (place->BaseItems == 0 || itemNumber <= place->BaseItems) return place->Base;
  return place->Extra;
}

std::string MissingCategoryMessage(core::ParameterCategory category) {
  return fmt::format("[BigConsequenceTooltipComponent] Категория {} отсутсвует!", engine::EnumName(category));
}

std::vector<int> NumbersWithinCategory(const std::vector<core::ParameterCategory>& categories) {
  std::map<core::ParameterCategory, int> counts;
  std::vector<int> numbers;
  numbers.reserve(categories.size());
  // A category seen for the first time starts at 0 in the map and is raised before it is stored:
  // Empire, War, Empire gives 1, 1, 2.
  for (const core::ParameterCategory category : categories) numbers.push_back(++counts[category]);
  return numbers;
}

std::vector<core::CharacterList> PageCharacters(const std::vector<core::CharacterList>& relations,
                                                const std::vector<core::CharacterList>& statuses) {
  std::vector<core::CharacterList> characters;
  for (const auto* list : {&relations, &statuses}) {
    for (const core::CharacterList character : *list) {
      // The search through the result keeps first-seen order, which a set would lose: relations A,
      // B with statuses B, C give A, B, C.
      if (std::ranges::find(characters, character) == characters.end()) characters.push_back(character);
    }
  }
  return characters;
}

std::string Signed(int value) { return value > 0 ? fmt::format("+{}", value) : fmt::format("{}", value); }

std::string ParameterChangeText(int change, std::string_view become, int present) {
  return fmt::format("{} <#000000>({} {})</color>", Signed(change), become, present);
}

std::string RelationChangeText(std::string_view relation, int change) {
  return fmt::format("{} {}", relation, Signed(change));
}

std::string CurrentRelationText(std::string_view currentRelation, int current, std::string_view band) {
  return fmt::format("{} {} ({})", currentRelation, Signed(current), band);
}

Announcement TakeAnnouncement(bool showObjective, engine::Asset<core::Objective>& objective,
                              std::vector<engine::Asset<core::Objective>>& objectives,
                              std::vector<engine::Asset<core::GameEvent>>& events,
                              const std::function<bool(const core::Objective&)>& isEarned) {
  // With the flag off, the objectives stay in the caller's lists untouched and the events are
  // taken straight away.
  if (showObjective) {
    // The single objective goes first, then the list; both are taken off as they are announced or found earned.
    while (objective || !objectives.empty()) {
      engine::Asset<core::Objective> next;
      if (objective) {
        // Emptying the caller's objective is what lets the loop move on to the list and end.
        next = std::exchange(objective, {});
      } else {
        next = objectives.front();
        objectives.erase(objectives.begin());
      }
      // An empty entry or an earned objective is already off the list here, so the loop simply
      // tries the next one; a call returns at most one item.
      if (next && !isEarned(*next.Get())) return {.Objective = next};
    }
  }
  while (!events.empty()) {
    engine::Asset<core::GameEvent> next = events.front();
    events.erase(events.begin());
    if (next) return {.Event = next};
  }
  return {};
}

}  // namespace narrative
