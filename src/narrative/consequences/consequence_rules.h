#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/parameter.h"
#include "core/story/objective.h"
#include "engine/content/assets.h"

// The rules of the consequence screens over plain values. Both screens, the answer's and the universal panel, build
// their pages through these.
namespace narrative {

// The consequence page's category panels, in the order their pages are shown; each has a row container named
// after it with "ElementsContainer".
inline constexpr std::size_t kCategoryCount = 10;
inline constexpr std::array<std::string_view, kCategoryCount> kCategoryPanels = {
    "ConsequenceEmpire",         "ConsequenceEmpireExtra", "ConsequenceWar",  "ConsequenceWarExtra",
    "ConsequenceWork",           "ConsequenceFamily",      "ConsequenceSoul", "ConsequenceCharacter",
    "ConsequenceCharacterExtra", "ConsequenceObjective"};

// The container, by its place in that order, that receives the itemNumber-th parameter (from 1) of a category;
// nothing for a category that has no container (the home, relations and the insurrection).
std::optional<std::size_t> ContainerFor(core::ParameterCategory category, int itemNumber);

// "[BigConsequenceTooltipComponent] Категория HomeParameter отсутсвует!": the error of a category without a container.
std::string MissingCategoryMessage(core::ParameterCategory category);

// For each parameter change, in order, its number among the changes of its category, from 1.
std::vector<int> NumbersWithinCategory(const std::vector<core::ParameterCategory>& categories);

// The characters that get a page: those whose relation changed, in order, then those whose status changed that
// are not named yet; nobody twice.
std::vector<core::CharacterList> PageCharacters(const std::vector<core::CharacterList>& relations,
                                                const std::vector<core::CharacterList>& statuses);

// A number with "+" before it when it is above 0; a negative one carries its own minus, and 0 no sign.
std::string Signed(int value);
// A parameter row's value: "+2 <#000000>(Become 7)</color>", the part in brackets drawn black.
std::string ParameterChangeText(int change, std::string_view become, int present);
// A relation row's name: "Relation +2".
std::string RelationChangeText(std::string_view relation, int change);
// A relation row's current value: "Now +3 (Friendship)".
std::string CurrentRelationText(std::string_view currentRelation, int current, std::string_view band);

// One item to announce once the pages have been read, or none.
struct Announcement {
  engine::Asset<core::Objective> Objective;
  engine::Asset<core::GameEvent> Event;
  // Nothing is left: the scene goes on to its hide animation.
  bool Done() const { return !Objective && !Event; }
};

// Takes the next item to announce out of what is left: while objectives are to be shown, the single objective
// first, then the list in order, dropping those already earned without a popup; then the game events in order.
Announcement TakeAnnouncement(bool showObjective, engine::Asset<core::Objective>& objective,
                              std::vector<engine::Asset<core::Objective>>& objectives,
                              std::vector<engine::Asset<core::GameEvent>>& events,
                              const std::function<bool(const core::Objective&)>& isEarned);

}  // namespace narrative
