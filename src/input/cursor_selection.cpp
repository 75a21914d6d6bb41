/*
 * Keeps a cursor object on one of a set of registered places, sorted into columns and rows.
 * Registering files a place and may move the cursor to it; unregistering passes the cursor to a
 * neighbour in the same column or hides it. Both go through SetActivePosition, which records the
 * active place and lays the cursor object out around it. Update drives this from the digit keys,
 * and a place that is destroyed unregisters itself through the helper found by Instance().
 */
#include "input/cursor_selection.h"

#include <algorithm>
#include <tuple>

#include "engine/input/input_events.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace input {
namespace {

// Kept in the statics of the world, so each world has its own helper and the search in Instance()
// runs only while this handle is empty.
struct HelperSlot {
  engine::Handle<CursorSelectionHelper> Instance;
};

}  // namespace

void CursorPosition::Describe(engine::TypeBuilder<CursorPosition>& type) {
  type.Field("layer", &CursorPosition::layer)
      .Field("priority", &CursorPosition::priority)
      .Field("column", &CursorPosition::column)
      .Field("row", &CursorPosition::row)
      .Field("sizeMultiplier", &CursorPosition::sizeMultiplier);
}

int CursorPosition::CompareTo(const CursorPosition& other) const {
  // Tuples compare field by field, and the first difference decides: with equal layers, priority 5
  // in column 0 comes after priority 2 in column 9.
  const auto mine = std::tie(layer, priority, column, row);
  const auto theirs = std::tie(other.layer, other.priority, other.column, other.row);
  return mine < theirs ? -1 : (theirs < mine ? 1 : 0);
}

void CursorPosition::OnDestroy() {
  if (CursorSelectionHelper* helper = CursorSelectionHelper::Instance()) helper->UnregisterCursorPosition(this);
}

bool CursorSelectionHelper::CursorPositionComparer::operator()(const CursorPosition* a, const CursorPosition* b) const {
  const int order = a->CompareTo(*b);
  // A std::set treats elements as equal when neither is less, so without the comparison of
  // addresses a second place with the same four values would not be inserted.
  return order != 0 ? order < 0 : std::less<const CursorPosition*>()(a, b);
}

void CursorSelectionHelper::Describe(engine::TypeBuilder<CursorSelectionHelper>& type) {
  type.Field("cursor", &CursorSelectionHelper::cursor);
}

CursorSelectionHelper* CursorSelectionHelper::Instance() {
  if (!engine::World::HasCurrent()) return nullptr;
  engine::World& world = engine::World::Current();
  engine::Handle<CursorSelectionHelper>& slot = world.Statics<HelperSlot>().Instance;
  if (!slot) slot = world.FindComponent<CursorSelectionHelper>();
  return slot.TryGet();
}

void CursorSelectionHelper::OnCreate() {
  if (engine::RectTransform* shown = cursor.TryGet()) shown->GetObject().SetActive(false);
}

void CursorSelectionHelper::SetActivePosition(CursorPosition* position) {
  // Recorded before the cursor object is looked for, so the active place is tracked even when no
  // cursor is set.
  _activePosition = position;
  engine::RectTransform* shown = cursor.TryGet();
  if (shown == nullptr) return;
  engine::Object& marker = shown->GetObject();
  if (position == nullptr) {
    marker.SetActive(false);
    return;
  }
  marker.SetActive(true);
  engine::Object& place = position->GetObject();
  marker.SetParent(place.Parent());
  // Just before the place among its siblings, so that the place is drawn over it.
  const std::size_t at = place.SiblingIndex();
  // A marker that already stands before the place leaves a gap as it moves, which shifts the place
  // down by one. From 1 with the place at 4 it goes to 3, and the place stays at 4; from 6 it goes
  // to 4 and pushes the place to 5.
  marker.SetSiblingIndex(marker.SiblingIndex() < at ? at - 1 : at);
  const engine::RectTransform* rect = place.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  shown->AnchorMin = rect->AnchorMin;
  shown->AnchorMax = rect->AnchorMax;
  shown->Pivot = rect->Pivot;
  shown->AnchoredPosition = rect->AnchoredPosition;
  // Adds the extra size on top of the place's own: a place of 100 by 40 with multiplier (2, 2)
  // adds 100 by 40 and gives a cursor of 200 by 80. A multiplier of (1, 1) adds nothing.
  shown->SizeDelta = rect->SizeDelta + rect->Size() * (position->sizeMultiplier - engine::Vec2{1, 1});
}

std::list<CursorSelectionHelper::Column>::iterator CursorSelectionHelper::FindColumn(const CursorPosition* pos) {
  return std::ranges::find_if(positions, [pos](const Column& each) {
    // A column is known by its first place alone, which is enough because its places share one
    // `column`.
    return !each.empty() && each.front().IsAlive() && each.front()->column == pos->column;
  });
}

CursorSelectionHelper::Column& CursorSelectionHelper::getColumn(const CursorPosition* pos) {
  if (const auto found = FindColumn(pos); found != positions.end()) return *found;
  // A new column goes where its `column` belongs, so that the columns stay in order.
  const auto after = std::ranges::find_if(positions, [pos](const Column& each) {
    return !each.empty() && each.front().IsAlive() && each.front()->column > pos->column;
  });
  // With columns 1 and 3 present, column 2 is placed before 3; when no column is greater, it goes
  // to the end. List nodes do not move, so the reference stays valid as other columns come and go.
  return *positions.emplace(after);
}

void CursorSelectionHelper::RegistedCursorPosition(CursorPosition* pos) {
  if (pos == nullptr) return;
  Column& column = getColumn(pos);
  // A place is registered once.
  if (std::ranges::find(column, engine::Handle(pos)) != column.end()) return;
  // Stops at the first greater row, so a place whose row is already taken goes after the ones
  // registered earlier.
  const auto before = std::ranges::find_if(
      column, [pos](const engine::Handle<CursorPosition>& each) { return each.IsAlive() && each->row > pos->row; });
  column.insert(before, pos);
  // The first place gets the cursor whatever its priority. This also guarantees that
  // ActivePosition() is not null in the comparison below.
  if (ActivePosition() == nullptr) SetActivePosition(pos);
  if (pos->priority > 0) priorityPositions.insert(pos);
  // Only a strictly higher priority moves the cursor; on a tie it stays where it is.
  if (ActivePosition()->priority < pos->priority) SetActivePosition(pos);
}

void CursorSelectionHelper::UnregisterCursorPosition(CursorPosition* pos) {
  if (pos == nullptr) return;
  const auto column = FindColumn(pos);
  if (column != positions.end()) {
    const auto found = std::ranges::find(*column, engine::Handle(pos));
    if (found != column->end()) {
      if (ActivePosition() == pos) {
        // The next place of the column, or the one before when it was the last.
        auto next = std::next(found);
        // The successor must be picked while the node is still in the list, since erasing it
        // invalidates the iterator. With rows 0, 1 and 2, removing 1 chooses 2, and removing 2
        // chooses 1.
        CursorPosition* successor = nullptr;
        if (next != column->end()) {
          successor = next->TryGet();
        } else if (found != column->begin()) {
          successor = std::prev(found)->TryGet();
        }
        column->erase(found);
        SetActivePosition(successor);
      } else {
        column->erase(found);
      }
    }
    // An empty column has no first place to be known by, so FindColumn could never match it again.
    if (column->empty()) positions.erase(column);
  }
  // The set finds the entry by the place's current values, so layer, priority, column and row must
  // not change while it is registered.
  if (pos->priority > 0) priorityPositions.erase(pos);
}

void CursorSelectionHelper::Update() {
  const engine::InputState& input = GetWorld().Statics<engine::InputState>();
  // The platform's key codes of the digits are their characters.
  const bool keys[] = {input.WasKeyPressed('1'), input.WasKeyPressed('2'), input.WasKeyPressed('3'),
                       input.WasKeyPressed('4')};
  if (!keys[0] && !keys[1] && !keys[2] && !keys[3]) return;
  // Gathered anew on each key press, so an index refers to the order in which the world finds the
  // places at that moment.
  demo.clear();
  for (CursorPosition* place : GetWorld().FindComponents<CursorPosition>()) demo.emplace_back(place);
  // A key leaves alone the places that are not there.
  const auto place = [this](std::size_t index) { return index < demo.size() ? demo[index].TryGet() : nullptr; };
  // Registration comes first, so pressing 1 and 2 in the same frame leaves only the second and
  // fourth places registered.
  if (keys[0]) {
    for (std::size_t i = 0; i < 4; ++i) RegistedCursorPosition(place(i));
  }
  if (keys[1]) {
    UnregisterCursorPosition(place(0));
    UnregisterCursorPosition(place(2));
  }
  if (keys[2]) {
    UnregisterCursorPosition(place(1));
    UnregisterCursorPosition(place(3));
  }
  if (keys[3]) UnregisterCursorPosition(place(2));
}

}  // namespace input
