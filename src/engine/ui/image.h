#pragma once

#include "engine/content/assets.h"
#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"

namespace engine {

VOSTEL_ENUM(ImageType, Simple, Sliced)

// Shows a picture, tinted, over its rectangle: stretched, kept in its own proportions, or sliced in nine so that
// its borders keep their size while the middle stretches. With no picture it fills its rectangle with its tint.
class Image : public Graphic {
 public:
  Asset<Picture> Source;
  ImageType Type = ImageType::Simple;
  // The borders of a sliced picture, in the picture's pixels.
  Edges Border;
  // How many canvas units a pixel of the border takes.
  float BorderScale = 1;
  bool PreserveAspect = false;
  bool FillCenter = true;

  static void Describe(TypeBuilder<Image>& type);

  void SetPicture(Asset<Picture> picture) { Source = std::move(picture); }
  // A picture shown in place of Source while set, as controls swap pictures to show their states; an empty one
  // shows Source again.
  void SetStatePicture(Asset<Picture> picture) { _statePicture = std::move(picture); }
  const Asset<Picture>& StatePicture() const { return _statePicture; }
  // Shows pixels made in code, such as a video frame.
  void SetPixels(std::shared_ptr<const Pixels> pixels);
  void Draw(DrawContext& context) override;

 private:
  std::shared_ptr<const Pixels> _made;
  Asset<Picture> _statePicture;
};

}  // namespace engine
