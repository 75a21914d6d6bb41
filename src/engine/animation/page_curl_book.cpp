/*
 * Plays and draws the turning of a book's right page. A turn is a tween that moves one shared
 * progress value; Draw reads that value, has the curl mesh built for it and adds the triangles to
 * the context's batches, or draws two flat quads when nothing is turning. When the tween
 * completes, the next pages move into the current places and the finished event fires. Each of the
 * four pages can come from a picture or from pixels made in code, and Texture decides between them
 * for all drawing.
 */
#include "engine/animation/page_curl_book.h"

#include <algorithm>

namespace engine {
namespace {

// Moves mesh corners from the book's space into the rectangle and then to the window. For an area
// from (0, 0) to (200, 100), half is 100 and the spine is at 100, so a corner at (-0.5, 0.5) lands
// at (50, 50).
template <class V, class Colour>
void AddTriangles(DrawContext& context, const RectTransform& rect, const std::shared_ptr<const Pixels>& texture,
                  const std::vector<V>& vertices, const std::vector<int>& indices, const Rect& area,
                  const Colour& colourOf) {
  if (indices.empty()) return;
  DrawBatch& batch = context.List.BatchFor(texture, context.Clip);
  // The batch may already hold vertices from earlier calls, and mesh indices count from 0, so they
  // are shifted by the size it had before this mesh was added.
  const int first = static_cast<int>(batch.Vertices.size());
  const float half = area.Size().X / 2;
  const float spine = area.Centre().X;
  for (const V& vertex : vertices) {
    const Vec2 local{spine + vertex.Position.X * half, area.Min.Y + vertex.Position.Y * area.Size().Y};
    Vec2 uv;
    // Shadow corners have no Uv; for them this line compiles to nothing and uv keeps its default.
    if constexpr (requires { vertex.Uv; }) uv = vertex.Uv;
    batch.Vertices.push_back({context.ToWindow(rect, local), uv, colourOf(vertex)});
  }
  for (const int index : indices) batch.Indices.push_back(first + index);
}

}  // namespace

void PageCurlBook::Describe(TypeBuilder<PageCurlBook>& type) {
  type.Base<Graphic>()
      .Field("LeftPage", &PageCurlBook::LeftPage)
      .Field("RightPage", &PageCurlBook::RightPage)
      .Field("NextLeftPage", &PageCurlBook::NextLeftPage)
      .Field("NextRightPage", &PageCurlBook::NextRightPage)
      .Field("Duration", &PageCurlBook::Duration)
      .Field("TurnEasing", &PageCurlBook::TurnEasing)
      .Field("UnscaledTime", &PageCurlBook::UnscaledTime)
      .Field("CurlRadius", &PageCurlBook::CurlRadius)
      .Field("Tilt", &PageCurlBook::Tilt)
      .Field("ShadowStrength", &PageCurlBook::ShadowStrength)
      .Field("Rows", &PageCurlBook::Rows)
      .Field("OnTurnFinished", &PageCurlBook::OnTurnFinished)
      .Method("TurnRightPage", &PageCurlBook::TurnRightPage)
      .Method("IsTurning", &PageCurlBook::IsTurning);
}

void PageCurlBook::TurnRightPage() {
  if (IsTurning()) return;
  _held = false;
  _progress = 0;
  // The setter only stores the progress. The tween applies its end value before it calls
  // OnComplete, so FinishTurn runs after _progress has reached 1 and can put it back to 0.
  _turn = TweenFloat(*this, 0, 1, Duration, TurnEasing, [this](float progress) { _progress = progress; })
              .Unscaled(UnscaledTime)
              .OnComplete([this] { FinishTurn(); });
}

void PageCurlBook::ShowTurnAt(float progress) {
  // Killing without completing keeps FinishTurn from running: the spreads stay as they are and
  // OnTurnFinished does not fire, even when the page is then held at 1.
  _turn.Kill();
  _progress = std::clamp(progress, 0.0F, 1.0F);
  _held = _progress > 0;
}

void PageCurlBook::FinishTurn() {
  // The picture and the made pixels of a page move together. If only the picture moved, old made
  // pixels would stay in the current place and hide it, since Texture prefers them.
  for (const auto& [next, current] : {std::pair{kNextLeft, kLeft}, std::pair{kNextRight, kRight}}) {
    Asset<Picture>& from = next == kNextLeft ? NextLeftPage : NextRightPage;
    Asset<Picture>& to = current == kLeft ? LeftPage : RightPage;
    // With neither a picture nor pixels for the next page, the current one stays, which matches
    // what Texture showed during the turn.
    if (!from && !_made.at(next)) continue;
    to = std::exchange(from, {});
    _made.at(current) = std::exchange(_made.at(next), nullptr);
  }
  _progress = 0;
  _held = false;
  // Fired last, when the pages are in place and the tween already counts as ended, so a listener
  // can set another next spread and call TurnRightPage at once.
  OnTurnFinished.Invoke();
}

void PageCurlBook::SetSpread(Asset<Picture> left, Asset<Picture> right) {
  LeftPage = std::move(left);
  RightPage = std::move(right);
  // Made pixels win over pictures in Texture, so they must go or the new pictures would not show.
  _made.at(kLeft) = _made.at(kRight) = nullptr;
}

void PageCurlBook::SetNextSpread(Asset<Picture> left, Asset<Picture> right) {
  NextLeftPage = std::move(left);
  NextRightPage = std::move(right);
  _made.at(kNextLeft) = _made.at(kNextRight) = nullptr;
}

void PageCurlBook::SetSpreadPixels(std::shared_ptr<const Pixels> left, std::shared_ptr<const Pixels> right) {
  _made.at(kLeft) = std::move(left);
  _made.at(kRight) = std::move(right);
}

void PageCurlBook::SetNextSpreadPixels(std::shared_ptr<const Pixels> left, std::shared_ptr<const Pixels> right) {
  _made.at(kNextLeft) = std::move(left);
  _made.at(kNextRight) = std::move(right);
}

// Looks for made pixels first, then the picture, then, for a next page, the current page on the
// same side. The result is null when none of these exists.
std::shared_ptr<const Pixels> PageCurlBook::Texture(Page page) const {
  if (_made.at(page)) return _made.at(page);
  const std::array<const Asset<Picture>*, 4> pictures{&LeftPage, &RightPage, &NextLeftPage, &NextRightPage};
  const Asset<Picture>& picture = *pictures.at(page);
  if (picture) return picture->Decoded();
  // A next page that is not given is the same page again.
  if (page == kNextLeft) return Texture(kLeft);
  if (page == kNextRight) return Texture(kRight);
  return nullptr;
}

PageCurlStyle PageCurlBook::Style() const {
  PageCurlStyle style;
  // At least one strip is needed to form a mesh, and the upper bound limits the work done for each
  // frame.
  style.Rows = std::clamp(Rows, 1, 64);
  style.Radius = CurlRadius;
  style.Tilt = Tilt;
  style.Shadow = ShadowStrength;
  return style;
}

void PageCurlBook::Draw(DrawContext& context) {
  const RectTransform& rect = Transform();
  const Rect area = rect.LocalRect();
  const float spine = area.Centre().X;
  const Rect left{area.Min, {spine, area.Max.Y}};
  const Rect right{{spine, area.Min.Y}, area.Max};
  const Rect whole{{0, 0}, {1, 1}};
  // A turn that has just started is still at 0, where the page lies flat, so the two quads are
  // enough.
  const bool turning = (IsTurning() || _held) && _progress > 0;
  if (!turning) {
    context.AddQuad(rect, left, Texture(kLeft), whole, Tint);
    context.AddQuad(rect, right, Texture(kRight), whole, Tint);
    return;
  }
  // Beneath the turning page: the current left page, which it comes to cover, and the next right one it uncovers.
  context.AddQuad(rect, left, Texture(kLeft), whole, Tint);
  context.AddQuad(rect, right, Texture(kNextRight), whole, Tint);

  const CurlMesh mesh = BuildPageCurl(_progress, Style());
  const float alpha = Tint.A * context.Alpha;
  const auto shaded = [&](const CurlVertex& vertex) {
    // Shade scales the colours but not the alpha, so a darker part of the roll is no more
    // transparent.
    return Color{Tint.R * vertex.Shade, Tint.G * vertex.Shade, Tint.B * vertex.Shade, alpha};
  };
  const auto dark = [&](const ShadowVertex& vertex) { return Color{0, 0, 0, vertex.Darkness * alpha}; };
  AddTriangles(context, rect, nullptr, mesh.RollShadow, mesh.RollShadowIndices, area, dark);
  AddTriangles(context, rect, Texture(kRight), mesh.Front, mesh.FrontIndices, area, shaded);
  AddTriangles(context, rect, nullptr, mesh.EdgeShadow, mesh.EdgeShadowIndices, area, dark);
  AddTriangles(context, rect, Texture(kNextLeft), mesh.Back, mesh.BackIndices, area, shaded);
}

}  // namespace engine
