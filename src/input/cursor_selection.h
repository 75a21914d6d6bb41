#pragma once

#include <list>
#include <set>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/content/description.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/references.h"

namespace engine {
class World;
}

namespace input {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// A place of the interface that the cursor of CursorSelectionHelper can stand on, ordered by layer, then priority,
// then column, then row.
class CursorPosition : public engine::Component {
 public:
  int layer = 0;
  int priority = 0;
  int column = 0;
  int row = 0;
  // The cursor's size as a multiple of the place's, along each axis.
  engine::Vec2 sizeMultiplier{2, 2};

  static void Describe(engine::TypeBuilder<CursorPosition>& type);

  int CompareTo(const CursorPosition& other) const;

 protected:
  // A place that goes leaves the helper, so that the cursor never stands on nothing.
  void OnDestroy() override;
};

// A trial of choosing controls without a pointer: a cursor object that stands on one of a set of marked places.
// The places are kept in columns, each of places of one `column` in ascending `row`, the columns in ascending
// `column`; the cursor goes to a place as it comes when it carries a higher priority than the active one. Only the
// digit keys 1 to 4 register and unregister places, the first four found; the game's navigation is the layer of
// contexts and control items.
class CursorSelectionHelper : public engine::Component {
 public:
  using Column = std::list<engine::Handle<CursorPosition>>;

  // Orders places as CursorPosition::CompareTo does, and distinct places that compare equal by their identity, so
  // that none of them is lost.
  struct CursorPositionComparer {
    bool operator()(const CursorPosition* a, const CursorPosition* b) const;
  };

  std::list<Column> positions;
  std::set<const CursorPosition*, CursorPositionComparer> priorityPositions;
  int activePriority = 0;
  int activeCol = 0;
  std::vector<engine::Handle<CursorPosition>> demo;
  engine::Handle<engine::RectTransform> cursor;

  static void Describe(engine::TypeBuilder<CursorSelectionHelper>& type);

  // The helper found last, or the first one in the loaded scenes when none was.
  static CursorSelectionHelper* Instance();

  CursorPosition* ActivePosition() const { return _activePosition.TryGet(); }
  // Moves the cursor onto the place, or hides it for none.
  void SetActivePosition(CursorPosition* position);

  void RegistedCursorPosition(CursorPosition* pos);
  void UnregisterCursorPosition(CursorPosition* pos);
  // The column of the place's `column`, made in its order when there is none yet.
  Column& getColumn(const CursorPosition* pos);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  // The column of the place's `column`, or the end of the list.
  std::list<Column>::iterator FindColumn(const CursorPosition* pos);

  engine::Handle<CursorPosition> _activePosition;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace input
