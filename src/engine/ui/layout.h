#pragma once

namespace engine {

class RectTransform;

// Something that has sizes it would like along each axis: a text, a picture, a group of them. Axis 0 is worked out
// before axis 1, since a text's height depends on its width.
struct ILayoutElement {
  virtual ~ILayoutElement() = default;
  // Called from the bottom of the tree up, before the sizes are asked for.
  virtual void CalculateLayout(int /*axis*/) {}
  virtual float MinSize(int /*axis*/) const { return 0; }
  virtual float PreferredSize(int /*axis*/) const { return 0; }
  // How much of the spare room it takes, relative to its siblings; 0 takes none.
  virtual float FlexibleSize(int /*axis*/) const { return 0; }
  // When several components of one object give a size, those of the highest priority count; a size below 0 gives
  // none, so that one component can override a single size of another.
  virtual int LayoutPriority() const { return 1; }
};

// Sets rectangles along an axis: a group sets its children's, a fitter its own. Called from the top of the tree
// down, after the sizes of the axis are known.
struct ILayoutController {
  virtual ~ILayoutController() = default;
  virtual void SetLayout(int axis) = 0;
  // One that sets its own object's size runs before those of the object that place its children.
  virtual bool SizesItself() const { return false; }
};

// The sizes of an object, from its components that give them.
struct LayoutSizes {
  float Min = 0;
  float Preferred = 0;
  float Flexible = 0;
};
LayoutSizes SizesOf(const RectTransform& rect, int axis);

}  // namespace engine
