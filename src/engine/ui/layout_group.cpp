/*
 * Works out how much room a group's children need and then places them in a row, a column or a
 * grid. For an axis, CalculateLayout reads the children and stores the group's own sizes through
 * SetSizes; SetLayout later takes the rectangle the group really got and hands each child to
 * PlaceChild. Axis 0 has to be finished before axis 1, because a flexible grid counts its rows
 * from its width. The list of children is gathered afresh in each pass, so only the three stored
 * sizes carry over.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/object.h"

namespace engine {
namespace {

// A child's size along an axis as its fields give it within the group now, which holds even before the child has
// ever been placed.
float FieldSize(const RectTransform& group, const RectTransform& child, int axis) {
  // The anchors' share of the group plus SizeDelta: in a group 200 wide, anchors 0 and 1 with a
  // SizeDelta of -20 give 180.
  return group.LocalRect().Size()[axis] * (child.AnchorMax[axis] - child.AnchorMin[axis]) + child.SizeDelta[axis];
}

// Rounds up, so that a part-filled row still counts: 7 children in rows of 3 give (7 + 2) / 3 = 3.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Field("Padding", &LayoutGroup::Padding).Field("ChildAlignment", &LayoutGroup::ChildAlignment);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (Object* child : GetObject().Children()) {
    // IgnoresLayout is true for an object without a RectTransform, so no null pointer gets into
    // the list.
    if (!IgnoresLayout(*child)) children.push_back(child->GetComponent<RectTransform>());
  }
  return children;
}

// Adds the rectangle when the object has none, so even this const method can change the object.
RectTransform& LayoutGroup::Own() const {
  auto* rect = GetObject().GetComponent<RectTransform>();
  if (rect == nullptr) rect = GetObject().AddComponent<RectTransform>();
  return *rect;
}

float LayoutGroup::AlignmentAlong(int axis) const {
  const auto value = static_cast<int>(ChildAlignment);
  // Relies on BoxAlignment listing its values row by row, three to a row: MiddleRight is 5, so x
  // gets 5 % 3 = 2, giving 1, and y gets 5 / 3 = 1, giving 0.5.
  return 0.5F * static_cast<float>(axis == 0 ? value % 3 : value / 3);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size) {
  // Anchored at the group's left for x and at its top for y, so that positions count from there.
  const float anchor = axis == 0 ? 0.0F : 1.0F;
  // With both anchors at one point the group's size drops out of the child's, so SizeDelta is the
  // size itself and FieldSize reads the same value back in the next pass.
  child.AnchorMin[axis] = anchor;
  child.AnchorMax[axis] = anchor;
  child.SizeDelta[axis] = size;
  // AnchoredPosition locates the pivot, not the edge. With a pivot of 0.5, position 10 and size 40
  // give 30 along x; along y they give -30, since y grows upwards while positions count down from
  // the top.
  child.AnchoredPosition[axis] =
      axis == 0 ? position + size * child.Pivot[axis] : -position - size * (1 - child.Pivot[axis]);
}

void LayoutGroup::SetSizes(int axis, float min, float preferred, float flexible) {
  _min.at(axis) = min;
  // Preferred is never stored below min, so the range SetLayout shrinks over cannot be negative.
  _preferred.at(axis) = std::max(preferred, min);
  _flexible.at(axis) = flexible;
}

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("Spacing", &HorizontalOrVerticalLayoutGroup::Spacing)
      .Field("ChildControlWidth", &HorizontalOrVerticalLayoutGroup::ChildControlWidth)
      .Field("ChildControlHeight", &HorizontalOrVerticalLayoutGroup::ChildControlHeight)
      .Field("ChildForceExpandWidth", &HorizontalOrVerticalLayoutGroup::ChildForceExpandWidth)
      .Field("ChildForceExpandHeight", &HorizontalOrVerticalLayoutGroup::ChildForceExpandHeight)
      .Field("ReverseArrangement", &HorizontalOrVerticalLayoutGroup::ReverseArrangement);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesAlong(const RectTransform& child,
                                                                                        int axis) const {
  ChildSizes sizes{};
  if (Controls(axis)) {
    const LayoutSizes given = SizesOf(child, axis);
    sizes = {given.Min, given.Preferred, given.Flexible};
  } else {
    // A child whose size the group leaves alone needs just the room it has.
    const float size = FieldSize(Own(), child, axis);
    sizes = {size, size, 0};
  }
  // Force expand only raises the weight to 1; a child that asks for 3 keeps its 3. It also counts
  // for a child whose size is left alone: its slot grows while the child does not.
  if (Expands(axis)) sizes.Flexible = std::max(sizes.Flexible, 1.0F);
  return sizes;
}

// Along the main axis the children's sizes add up; across it the largest one counts. Preferred
// widths of 50 and 30 with spacing 10 and padding 5 on both sides make a row 100 wide, but a
// column 60 wide.
void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
  const std::vector<RectTransform*> children = LayoutChildren();
  const bool along = axis == _mainAxis;
  float min = 0;
  float preferred = 0;
  float flexible = 0;
  for (const RectTransform* child : children) {
    const ChildSizes sizes = SizesAlong(*child, axis);
    if (along) {
      min += sizes.Min;
      preferred += sizes.Preferred;
      flexible += sizes.Flexible;
    } else {
      min = std::max(min, sizes.Min);
      preferred = std::max(preferred, sizes.Preferred);
      flexible = std::max(flexible, sizes.Flexible);
    }
  }
  // The count is unsigned, so taking 1 from an empty list would wrap round to a huge number of
  // gaps.
  if (along && children.size() > 1) {
    const float gaps = Spacing * static_cast<float>(children.size() - 1);
    min += gaps;
    preferred += gaps;
  }
  const float padding = PaddingBefore(axis) + PaddingAfter(axis);
  SetSizes(axis, min + padding, preferred + padding, flexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  std::vector<RectTransform*> children = LayoutChildren();
  const float size = Own().LocalRect().Size()[axis];
  const float before = PaddingBefore(axis);
  const float inner = size - before - PaddingAfter(axis);
  const float alignment = AlignmentAlong(axis);

  if (axis != _mainAxis) {
    for (RectTransform* child : children) {
      const ChildSizes sizes = SizesAlong(*child, axis);
      // A flexible child fills the inner room and another takes at most its preferred size, but
      // neither goes below its least size, even if it then overflows: room 100, preferred 150 and
      // least 120 give 120.
      const float childSize = Controls(axis)
                                  ? std::max(sizes.Min, std::min(inner, sizes.Flexible > 0 ? inner : sizes.Preferred))
                                  : FieldSize(Own(), *child, axis);
      // For a child larger than the room the difference is negative, so a centred one sticks out
      // equally at both ends.
      PlaceChild(*child, axis, before + (inner - childSize) * alignment, childSize);
    }
    return;
  }

  // Short of room, every child shrinks alike from its preferred towards its least size; with room to spare, the
  // flexible ones share it, and when none is flexible the row as a whole stands where the alignment says.
  const float min = MinSize(axis);
  // These totals come from CalculateLayout for the same axis, which must have run first. They
  // include padding and gaps, as size does, so the difference is purely room for the children.
  const float preferred = PreferredSize(axis);
  const float flexible = FlexibleSize(axis);
  const float spare = size - preferred;
  // With least 100, preferred 200 and size 150 this is 0.5, so a child of least 40 and preferred
  // 100 gets 70. When preferred equals min it stays 1, which avoids dividing by zero; below min it
  // stops at 0 and the row overflows.
  const float towardsPreferred =
      size < preferred && preferred > min ? std::clamp((size - min) / (preferred - min), 0.0F, 1.0F) : 1.0F;
  // A spare 60 over weights 1 and 2 is 20 per unit, so the children gain 20 and 40.
  const float perFlexible = spare > 0 && flexible > 0 ? spare / flexible : 0;
  float position = before;
  if (flexible <= 0 && spare > 0) position += spare * alignment;
  // Only the order changes; the row still starts at the same position.
  if (ReverseArrangement) std::ranges::reverse(children);
  for (RectTransform* child : children) {
    const ChildSizes sizes = SizesAlong(*child, axis);
    const float slot = sizes.Min + (sizes.Preferred - sizes.Min) * towardsPreferred + sizes.Flexible * perFlexible;
    if (Controls(axis)) {
      PlaceChild(*child, axis, position, slot);
    } else {
      // The child keeps its own size and is aligned within its slot: 80 in a slot of 120, centred,
      // moves by 20.
      const float own = FieldSize(Own(), *child, axis);
      PlaceChild(*child, axis, position + (slot - own) * alignment, own);
    }
    position += slot + Spacing;
  }
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("CellSize", &GridLayoutGroup::CellSize)
      .Field("Spacing", &GridLayoutGroup::Spacing)
      .Field("StartCorner", &GridLayoutGroup::StartCorner)
      .Field("StartAxis", &GridLayoutGroup::StartAxis)
      .Field("Constraint", &GridLayoutGroup::Constraint)
      .Field("ConstraintCount", &GridLayoutGroup::ConstraintCount);
}

std::array<int, 2> GridLayoutGroup::Cells(int count) const {
  if (count <= 0) return {0, 0};
  // At least 1, since the count is divided by it.
  const int fixed = std::max(1, ConstraintCount);
  switch (Constraint) {
    case GridConstraint::FixedColumnCount:
      return {fixed, CeilDiv(count, fixed)};
    case GridConstraint::FixedRowCount:
      return {CeilDiv(count, fixed), fixed};
    case GridConstraint::Flexible:
      break;
  }
  const int axis = StartAxis == GridAxis::Horizontal ? 0 : 1;
  const float room = Own().LocalRect().Size()[axis] - PaddingBefore(axis) - PaddingAfter(axis);
  // n cells take only n - 1 gaps, so one gap is added to the room first: 320 with cells of 100 and
  // spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell that fits
  // exactly.
  const auto fits = static_cast<int>(std::floor((room + Spacing[axis] + 0.001F) / (CellSize[axis] + Spacing[axis])));
  // One cell is used even where none fits. The clamp needs count to be at least 1, which the early
  // return ensures.
  const int first = std::clamp(fits, 1, count);
  const int second = CeilDiv(count, first);
  return axis == 0 ? std::array<int, 2>{first, second} : std::array<int, 2>{second, first};
}

void GridLayoutGroup::CalculateLayout(int axis) {
  const auto count = static_cast<int>(LayoutChildren().size());
  const float padding = PaddingBefore(axis) + PaddingAfter(axis);
  const auto extent = [&](int cells) {
    return cells <= 0
               ? padding
               : padding + static_cast<float>(cells) * CellSize[axis] + static_cast<float>(cells - 1) * Spacing[axis];
  };
  if (axis == 0) {
    int least = 1;
    // Without a constraint the grid prefers to be about square, so 10 children ask for 4 columns,
    // though it can shrink to one.
    int preferred = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (Constraint != GridConstraint::Flexible) least = preferred = Cells(count)[0];
    if (count == 0) least = preferred = 0;
    SetSizes(0, extent(least), extent(preferred), 0);
  } else {
    // The rows follow from the width the first axis has just been given.
    const int rows = Cells(count)[1];
    // Least and preferred are equal, so the layout above is told that the height cannot shrink.
    SetSizes(1, extent(rows), extent(rows), 0);
  }
}

void GridLayoutGroup::SetLayout(int axis) {
  const std::vector<RectTransform*> children = LayoutChildren();
  const auto count = static_cast<int>(children.size());
  if (count == 0) return;
  const auto [columns, rows] = Cells(count);
  const bool byRows = StartAxis == GridAxis::Horizontal;
  // Columns that stay empty are left out, so that alignment centres what is really there: 3
  // children in 5 fixed columns use 3.
  const int usedColumns = byRows ? std::min(columns, count) : columns;
  const int usedRows = byRows ? rows : std::min(rows, count);
  const int used = axis == 0 ? usedColumns : usedRows;
  const float needed = static_cast<float>(used) * CellSize[axis] + static_cast<float>(used - 1) * Spacing[axis];
  const float inner = Own().LocalRect().Size()[axis] - PaddingBefore(axis) - PaddingAfter(axis);
  const float start = PaddingBefore(axis) + (inner - needed) * AlignmentAlong(axis);
  const bool fromRight = StartCorner == GridCorner::UpperRight || StartCorner == GridCorner::LowerRight;
  const bool fromBottom = StartCorner == GridCorner::LowerLeft || StartCorner == GridCorner::LowerRight;
  for (int i = 0; i < count; ++i) {
    // With 3 columns, child 5 filled by rows lands in column 2, row 1; with 3 rows, filled by
    // columns, in column 1, row 2.
    int column = byRows ? i % columns : i / rows;
    int row = byRows ? i / columns : i % rows;
    // Mirrors within the used cells, so the block stays where the alignment put it and only the
    // order in it turns round.
    if (fromRight) column = usedColumns - 1 - column;
    if (fromBottom) row = usedRows - 1 - row;
    const int cell = axis == 0 ? column : row;
    PlaceChild(*children[static_cast<std::size_t>(i)], axis,
               start + static_cast<float>(cell) * (CellSize[axis] + Spacing[axis]), CellSize[axis]);
  }
}

}  // namespace engine
