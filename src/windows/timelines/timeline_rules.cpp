/*
 * Turns the registries of objectives and game events into sorted lists for display. TimelineItems
 * filters, copies and sorts, with EarlierDate comparing the dates; GroupByYear can then split the
 * result by story year. The functions keep no state, but their results point into what they were
 * given, so the registries and the item list must outlive them.
 */
#include "windows/timelines/timeline_rules.h"

#include <algorithm>

#include "engine/base/date_text.h"

namespace windows {

bool EarlierDate(const std::string& a, const std::string& b) {
  const std::optional<engine::LocalDateTime> first = engine::ParseDate(a, engine::InvariantCulture());
  const std::optional<engine::LocalDateTime> second = engine::ParseDate(b, engine::InvariantCulture());
  // The second date is tested first, so two unreadable dates give false both ways and count as
  // equal, as a sort's comparison requires.
  if (!second) return false;
  if (!first) return true;
  return *first < *second;
}

namespace {

TimeLineItem ItemOf(core::Objective& objective, bool identifierNames, bool keep) {
  return {.Icon = objective.Icon(),
          .Name = identifierNames ? std::string(engine::EnumName(objective.Name())) : objective.TermStem(),
          .Category = objective.Category(),
          .UnlockInfo = objective.UnlockInfo,
          .GameEvent = keep ? &objective : nullptr};
}

TimeLineItem ItemOf(core::GameEvent& gameEvent, bool keep) {
  return {.Icon = {},
          .Name = gameEvent.AssetName(),
          .Category = gameEvent.Category,
          .UnlockInfo = gameEvent.Info,
          .GameEvent = keep ? &gameEvent : nullptr};
}

}  // namespace

std::vector<TimeLineItem> TimelineItems(std::span<core::Objective> objectives, std::span<core::GameEvent> events,
                                        const TimelineQuery& query) {
  std::vector<TimeLineItem> items;
  for (core::Objective& objective : objectives) {
    // An absent chapter skips the chapter test, but locked items are left out either way.
    if (!objective.Unlocked() || (query.Chapter && objective.Chapter() != *query.Chapter)) continue;
    items.push_back(ItemOf(objective, query.IdentifierNames, query.KeepItems));
  }
  for (core::GameEvent& gameEvent : events) {
    if (!gameEvent.Unlocked || (query.Chapter && gameEvent.Chapter != *query.Chapter)) continue;
    items.push_back(ItemOf(gameEvent, query.KeepItems));
  }
  // A chapter's items follow the order they were earned in; every chapter's go by story year first.
  const bool byYear = !query.Chapter.has_value();
  const auto before = [byYear](const TimeLineItem& a, const TimeLineItem& b) {
    // Without a chapter, an item of story year 12 precedes one of year 14 even if its date is
    // later; the date decides only within a year.
    if (byYear && a.UnlockInfo.UnlockYear != b.UnlockInfo.UnlockYear) {
      return a.UnlockInfo.UnlockYear < b.UnlockInfo.UnlockYear;
    }
    return EarlierDate(a.UnlockInfo.UnlockDate, b.UnlockInfo.UnlockDate);
  };
  if (query.Descending) {
    // Descending swaps the arguments instead of reversing the list, so items that compare equal
    // keep registry order in both directions: A and B with the same date stay A, B.
    std::ranges::stable_sort(items, [&before](const TimeLineItem& a, const TimeLineItem& b) { return before(b, a); });
  } else {
    std::ranges::stable_sort(items, before);
  }
  return items;
}

// The groups hold pointers into items, so that vector must not be resized or destroyed while they
// are in use.
std::vector<YearGroup> GroupByYear(const std::vector<TimeLineItem>& items) {
  std::vector<YearGroup> groups;
  for (const TimeLineItem& item : items) {
    const int year = item.UnlockInfo.UnlockYear;
    // All groups are searched, so a year's items need not be adjacent: years 12, 14, 12 give a
    // group 12 with two items, then a group 14 with one.
    auto group = std::ranges::find(groups, year, &YearGroup::Year);
    // Inserting may move the groups, so the iterator is taken anew from insert.
    if (group == groups.end()) group = groups.insert(groups.end(), YearGroup{.Year = year, .Items = {}});
    group->Items.push_back(&item);
  }
  return groups;
}

float ScrollSpeed(float speedForWholeList, std::size_t itemCount) {
  // Avoids a division by zero. Otherwise the speed falls as the list grows: 10 for the whole list
  // gives 2.5 with 4 items and 1.25 with 8.
  if (itemCount == 0) return 0;
  return speedForWholeList / static_cast<float>(itemCount);
}

}  // namespace windows
