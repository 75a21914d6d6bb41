#pragma once

#include <array>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/ui/layout.h"
#include "engine/world/component.h"

namespace engine {

class RectTransform;

// Where children that do not fill a group's room stand in it.
VOSTEL_ENUM(BoxAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)

// Lays out the children of its object, shown and not ignoring layout, in the order of the tree, and tells the
// layout above what room they need. A group sets each child's anchors to its own top-left corner along the axes
// it places, and its SizeDelta where it sizes it; setting the same values again each frame changes nothing, so a
// still layout draws nothing.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  Edges Padding;
  BoxAlignment ChildAlignment = BoxAlignment::UpperLeft;

  static void Describe(TypeBuilder<LayoutGroup>& type);

  float MinSize(int axis) const override { return _min.at(axis); }
  float PreferredSize(int axis) const override { return _preferred.at(axis); }
  float FlexibleSize(int axis) const override { return _flexible.at(axis); }
  // Below a LayoutElement on the same object.
  int LayoutPriority() const override { return 0; }

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  RectTransform& Own() const;
  // The padding before and after along an axis: left and right, or top and bottom.
  float PaddingBefore(int axis) const { return axis == 0 ? Padding.Left : Padding.Top; }
  float PaddingAfter(int axis) const { return axis == 0 ? Padding.Right : Padding.Bottom; }
  // Where the alignment puts what is smaller than its room, from 0 at the start (left, top) to 1 at the end.
  float AlignmentAlong(int axis) const;
  // Places a child along an axis, measured from the start (the left, or the top) of the group's rectangle.
  static void PlaceChild(RectTransform& child, int axis, float position, float size);
  void SetSizes(int axis, float min, float preferred, float flexible);

 private:
  std::array<float, 2> _min{0, 0};
  std::array<float, 2> _preferred{0, 0};
  std::array<float, 2> _flexible{0, 0};
};

// The children in a row or a column, with spacing between them. Where the group controls their size along an
// axis it gives each its preferred size, shrinks them towards their least sizes when room is short and shares out
// what is spare by their flexible sizes; force expand counts each child as flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing = 0;
  bool ChildControlWidth = true;
  bool ChildControlHeight = true;
  bool ChildForceExpandWidth = false;
  bool ChildForceExpandHeight = false;
  bool ReverseArrangement = false;

  static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

  void CalculateLayout(int axis) override;
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

 private:
  struct ChildSizes {
    float Min;
    float Preferred;
    float Flexible;
  };
  ChildSizes SizesAlong(const RectTransform& child, int axis) const;
  bool Controls(int axis) const { return axis == 0 ? ChildControlWidth : ChildControlHeight; }
  bool Expands(int axis) const { return axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight; }

  int _mainAxis;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
  static void Describe(TypeBuilder<HorizontalLayoutGroup>& type) { type.Base<HorizontalOrVerticalLayoutGroup>(); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
  static void Describe(TypeBuilder<VerticalLayoutGroup>& type) { type.Base<HorizontalOrVerticalLayoutGroup>(); }
};

VOSTEL_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
VOSTEL_ENUM(GridAxis, Horizontal, Vertical)
// Flexible fits as many columns (or rows) as the rectangle has room for.
VOSTEL_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

// The children in cells of one size, filled from a corner along rows or columns.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 CellSize{100, 100};
  Vec2 Spacing;
  GridCorner StartCorner = GridCorner::UpperLeft;
  GridAxis StartAxis = GridAxis::Horizontal;
  GridConstraint Constraint = GridConstraint::Flexible;
  int ConstraintCount = 2;

  static void Describe(TypeBuilder<GridLayoutGroup>& type);

  void CalculateLayout(int axis) override;
  void SetLayout(int axis) override;

 private:
  // The columns and rows that the children take in the group's present rectangle.
  std::array<int, 2> Cells(int count) const;
};

}  // namespace engine
