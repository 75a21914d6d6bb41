#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/story/objective.h"
#include "engine/content/assets.h"
#include "engine/ui/picture.h"

// The timelines' rules over plain values: which items a chapter lists, in what order, and under which year.
namespace windows {

// One listed item: an unlocked objective or game event.
struct TimeLineItem {
  // The objective's icon; none for a game event.
  engine::Asset<engine::Picture> Icon;
  // The stem of the item's terms: the objective's identifier (its asset's name when it has none), or the game
  // event's asset name.
  std::string Name;
  core::EventCategoryEnum Category = core::EventCategoryEnum::Person;
  core::EventInfo UnlockInfo;
  // The objective or game event itself, for the tooltip of its entry; the interlude's timeline leaves it empty.
  core::IObjective* GameEvent = nullptr;
};

// What a timeline asks of the registries.
struct TimelineQuery {
  // Only the items of this chapter; every chapter's when empty.
  std::optional<int> Chapter;
  bool Descending = false;
  // The interlude names an objective by its identifier even when that is None.
  bool IdentifierNames = false;
  // The interlude keeps no reference to the items.
  bool KeepItems = true;
};

// The unlocked objectives, then the unlocked game events, each in registry order, sorted as the query asks: a
// chapter's items by the date they were earned, every chapter's by story year and then by date. The sort is stable.
std::vector<TimeLineItem> TimelineItems(std::span<core::Objective> objectives, std::span<core::GameEvent> events,
                                        const TimelineQuery& query);

// Whether a's unlock date comes before b's in time. The stored text is read in the form it is written in (month
// first); a text that does not read as a date comes before every one that does, and two such keep their order.
bool EarlierDate(const std::string& a, const std::string& b);

// The items of one story year, in their order.
struct YearGroup {
  int Year = 0;
  std::vector<const TimeLineItem*> Items;
};
// Groups by story year, the groups in the order of their first item.
std::vector<YearGroup> GroupByYear(const std::vector<TimeLineItem>& items);

// Scroll-bar units a second for a list of this many items; an empty list does not scroll.
float ScrollSpeed(float speedForWholeList, std::size_t itemCount);

// The height of a timeline's content: a fixed step for each header and entry.
inline constexpr float kTimelineRowStep = 95;

}  // namespace windows
