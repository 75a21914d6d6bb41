#pragma once

#include <array>
#include <memory>

#include "engine/base/geometry.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"

namespace engine {

// What a graphic needs to add itself to the frame: where the canvas lies in the window, how many pixels a canvas
// unit takes (so that text and pictures are made sharp at that size), what the canvas groups above let through,
// and the clipping in force.
struct DrawContext {
  DrawList& List;
  Affine CanvasToWindow;
  float PixelsPerUnit = 1;
  float Alpha = 1;
  const Rect* Clip = nullptr;
  // The drawn graphic's state tint, multiplied into every quad it adds.
  Color StateTint = kWhite;

  // A quad over part of a rectangle's own space, with the part of the texture it shows.
  void AddQuad(const RectTransform& rect, const Rect& local, const std::shared_ptr<const Pixels>& texture,
               const Rect& uv, Color tint);
  // The window pixels of a point in a rectangle's own space.
  Vec2 ToWindow(const RectTransform& rect, Vec2 local) const {
    return CanvasToWindow.Apply(rect.ToCanvas().Apply(local));
  }
};

// Anything the interface shows. It is drawn in the order of the tree, later siblings over earlier ones, and can
// catch the pointer when it is a raycast target.
class Graphic : public Component {
 public:
  Color Tint = kWhite;
  bool RaycastTarget = true;

  static void Describe(TypeBuilder<Graphic>& type);

  // The rectangle of its object; every graphic's object has one.
  RectTransform& Transform() const;
  // A second colour multiplied into Tint when drawing. Controls drive it to show their states (pressed, selected,
  // disabled) so that the Tint content or code gave the graphic stays as written.
  Color StateTint() const { return _stateTint; }
  void SetStateTint(Color tint) { _stateTint = tint; }
  virtual void Draw(DrawContext& context) = 0;

 protected:
  void OnCreate() override;

 private:
  mutable RectTransform* _rect = nullptr;
  Color _stateTint = kWhite;
};

}  // namespace engine
