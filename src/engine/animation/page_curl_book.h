#pragma once

#include <array>
#include <memory>

#include "engine/animation/easing.h"
#include "engine/animation/page_curl.h"
#include "engine/animation/tween.h"
#include "engine/content/assets.h"
#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"
#include "engine/world/event.h"

namespace engine {

// An open book over its rectangle, the spine down the middle, whose right page can be turned: it lifts from the
// bottom corner, rolls over and falls onto the left page, showing on its back the left picture of the next spread
// and uncovering the right one, with soft shadows under the roll and along its edge. When the turn ends, the next
// spread becomes the current one and the book lies still again, costing nothing to draw. A page without a picture
// is paper of the tint; a next page that is not given is the current one again, as for a book whose pages are
// drawn by other objects over it.
class PageCurlBook : public Graphic {
 public:
  Asset<Picture> LeftPage;
  Asset<Picture> RightPage;
  Asset<Picture> NextLeftPage;
  Asset<Picture> NextRightPage;
  float Duration = 1.2F;
  Easing TurnEasing = Easing::InOutQuad;
  bool UnscaledTime = false;
  // The look of the turn; see PageCurlStyle.
  float CurlRadius = 0.16F;
  float Tilt = 0.35F;
  float ShadowStrength = 0.45F;
  int Rows = 16;
  Event<> OnTurnFinished;

  static void Describe(TypeBuilder<PageCurlBook>& type);

  // Turns the right page over the next spread. A turn under way goes on; the call is then ignored.
  void TurnRightPage();
  bool IsTurning() const { return _turn.IsActive(); }
  // How far the page has turned, eased, from 0 to 1; 0 when no turn is under way.
  float Progress() const { return _progress; }
  // Shows the page turned so far and holds it there, for stills and previews; a turn under way stops.
  void ShowTurnAt(float progress);

  void SetSpread(Asset<Picture> left, Asset<Picture> right);
  void SetNextSpread(Asset<Picture> left, Asset<Picture> right);
  // Pages made in code; they take the place of the pictures of their spread.
  void SetSpreadPixels(std::shared_ptr<const Pixels> left, std::shared_ptr<const Pixels> right);
  void SetNextSpreadPixels(std::shared_ptr<const Pixels> left, std::shared_ptr<const Pixels> right);

  PageCurlStyle Style() const;
  void Draw(DrawContext& context) override;

 private:
  enum Page { kLeft, kRight, kNextLeft, kNextRight };
  std::shared_ptr<const Pixels> Texture(Page page) const;
  void FinishTurn();

  std::array<std::shared_ptr<const Pixels>, 4> _made;
  Tween _turn;
  float _progress = 0;
  bool _held = false;
};

}  // namespace engine
