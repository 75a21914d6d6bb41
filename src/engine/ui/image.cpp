/*
 * Draws a rectangle as a plain colour, a whole picture or nine slices. Draw first settles which
 * pixels to use, then computes areas in the rectangle's own space and leaves tinting and window
 * placement to the context.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace engine {

void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<Graphic>()
      .Field("Source", &Image::Source)
      .Field("Type", &Image::Type)
      .Field("Border", &Image::Border)
      .Field("BorderScale", &Image::BorderScale)
      .Field("PreserveAspect", &Image::PreserveAspect)
      .Field("FillCenter", &Image::FillCenter);
}

void Image::SetPixels(std::shared_ptr<const Pixels> pixels) { _made = std::move(pixels); }

void Image::Draw(DrawContext& context) {
  const RectTransform& rect = Transform();
  Rect area = rect.LocalRect();
  // Pixels given through SetPixels win over both pictures; passing null there brings the pictures
  // back. Among those, the state picture goes before Source.
  std::shared_ptr<const Pixels> pixels = _made;
  const Asset<Picture>& shown = _statePicture ? _statePicture : Source;
  if (!pixels && shown) pixels = shown->Decoded();
  // A picture that is named but cannot be shown draws as nothing rather than as a block of colour.
  if (!pixels && (shown || !shown.Key().empty())) return;
  const Rect whole{{0, 0}, {1, 1}};
  if (!pixels) return context.AddQuad(rect, area, nullptr, whole, Tint);

  const Vec2 size{static_cast<float>(pixels->Width), static_cast<float>(pixels->Height)};
  // A picture without borders has nothing to slice. PreserveAspect applies only on this path.
  if (Type == ImageType::Simple || (Border == Edges{})) {
    if (PreserveAspect && size.X > 0 && size.Y > 0) {
      const Vec2 room = area.Size();
      // A 200 x 100 picture in a 100 x 100 area scales by 0.5 and is centred at 100 x 50.
      const float scale = std::min(room.X / size.X, room.Y / size.Y);
      const Vec2 shown = size * scale;
      const Vec2 centre = area.Centre();
      area = {centre - shown * 0.5F, centre + shown * 0.5F};
    }
    return context.AddQuad(rect, area, pixels, whole, Tint);
  }

  // Nine slices: the borders keep their size (shrunk together when the rectangle is smaller than they are).
  const float left = Border.Left * BorderScale;
  const float right = Border.Right * BorderScale;
  const float top = Border.Top * BorderScale;
  const float bottom = Border.Bottom * BorderScale;
  const Vec2 room = area.Size();
  // Borders of 30 and 10 in a width of 20 shrink by 0.5 to 15 and 5, so the inner edges meet and
  // do not cross.
  const float shrinkX = left + right > room.X && left + right > 0 ? room.X / (left + right) : 1;
  const float shrinkY = top + bottom > room.Y && top + bottom > 0 ? room.Y / (top + bottom) : 1;
  const std::array<float, 4> xs{area.Min.X, area.Min.X + left * shrinkX, area.Max.X - right * shrinkX, area.Max.X};
  const std::array<float, 4> ys{area.Min.Y, area.Min.Y + bottom * shrinkY, area.Max.Y - top * shrinkY, area.Max.Y};
  // Texture cuts use the unscaled border: 16 of 64 pixels is 0.25 whatever BorderScale or the
  // shrinking does.
  const std::array<float, 4> us{0, Border.Left / size.X, 1 - Border.Right / size.X, 1};
  // Texture rows run downwards while y runs upwards.
  const std::array<float, 4> vs{1, 1 - Border.Bottom / size.Y, Border.Top / size.Y, 0};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !FillCenter) continue;
      const Rect part{{xs.at(column), ys.at(row)}, {xs.at(column + 1), ys.at(row + 1)}};
      // The v values fall as rows rise, so the next row's entry is the smaller one and belongs in
      // the minimum, which the context maps to the quad's top.
      const Rect uv{{us.at(column), vs.at(row + 1)}, {us.at(column + 1), vs.at(row)}};
      context.AddQuad(rect, part, pixels, uv, Tint);
    }
  }
}

}  // namespace engine
