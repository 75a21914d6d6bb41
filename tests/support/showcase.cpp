/*
 * Builds two screens in a World, the widget gallery and a desk with paged text, a book, a video
 * and buttons. BuildShowcase assembles the desk from small helpers: Fill places a tinted image
 * under a parent, and MakeButton turns such an image into a button with a caption. The desk starts
 * hidden, and each screen carries the button that hides it and shows the other. The Showcase it
 * returns holds plain pointers to what was built, together with the connections of the click
 * handlers.
 */
#include "support/showcase.h"

#include <fstream>
#include <sstream>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/folders.h"

namespace testing_support {
namespace {

// Reuses a RectTransform that the object already has and adds one only when there is none. Anchors
// and pivot are left alone, so the position counts from whatever anchors the rect has at the time.
engine::RectTransform& Place(engine::Object& object, engine::Vec2 position, engine::Vec2 size) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (rect == nullptr) rect = object.AddComponent<engine::RectTransform>();
  rect->AnchoredPosition = position;
  rect->SizeDelta = size;
  return *rect;
}

engine::Image& Fill(engine::World& world, engine::Object& parent, const std::string& name, engine::Vec2 position,
                    engine::Vec2 size, engine::Color tint) {
  engine::Object& object = world.CreateObject(name, &parent);
  Place(object, position, size);
  auto* image = object.AddComponent<engine::Image>();
  image->Tint = tint;
  return *image;
}

engine::Button& MakeButton(engine::World& world, engine::Object& parent, const std::string& name,
                           const std::string& caption, engine::Vec2 position) {
  engine::Image& face = Fill(world, parent, name, position, {220, 72}, {0.16F, 0.13F, 0.09F, 1});
  auto* button = face.GetObject().AddComponent<engine::Button>();
  // The face is both the button's graphic and the parent of the caption, so moving or hiding the
  // face takes the caption with it.
  button->TargetGraphic = &face;
  engine::Object& text = world.CreateObject("Caption", &face.GetObject());
  Place(text, {0, 0}, {200, 64});
  auto* label = text.AddComponent<engine::Label>();
  label->Text = caption;
  label->FontSize = 28;
  label->Alignment = engine::TextAlignment::MiddleCentre;
  label->Tint = {0.95F, 0.91F, 0.82F, 1};
  // The caption lies over the face, so it stays out of pointer hits and leaves them to the image
  // that carries the button.
  label->RaycastTarget = false;
  return *button;
}

// A page drawn in code: paper with a rule and a mark, so that the turn can be seen.
std::shared_ptr<const engine::Pixels> Page(std::uint32_t mark) {
  // Pixels lie row by row, 400 to a row, so the one at x 200, y 170 is at index 170 * 400 + 200 =
  // 68200.
  engine::Pixels pixels{400, 520, std::vector<std::uint32_t>(400U * 520U, 0xFFF0E4CCU)};
  for (int y = 0; y < 520; ++y) {
    for (int x = 0; x < 400; ++x) {
      const int dx = x - 200;
      const int dy = y - 170;
      // A disc around (200, 170), tested on squared distances to avoid a root: 69 pixels to the
      // side gives 4761 and is inside, 70 gives 4900 and is not.
      if (dx * dx + dy * dy < 70 * 70) pixels.Data[static_cast<std::size_t>(y * 400 + x)] = mark;
      // Seven strokes, each three rows thick, at y 312, 336 and so on to 456; the bounds on x
      // leave a margin at both sides.
      if (y > 300 && y < 480 && y % 24 < 3 && x > 40 && x < 360)
        pixels.Data[static_cast<std::size_t>(y * 400 + x)] = 0xFF2A2118U;
    }
  }
  return std::make_shared<const engine::Pixels>(std::move(pixels));
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& ShowcaseLanguages() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<std::pair<std::string, std::string>> languages{
      {"en", "English"},  {"ru", "Russian"},
      {"ko", "Korean"},   {"pt-BR", "Portuguese - Brazil"},
      {"ja", "Japanese"}, {"zh-Hans", "Simplified Chinese"}};
  return languages;
}

// The language is the folder code, such as "pt-BR", which reads pt-BR.txt. Binary mode keeps the
// bytes as they are on disk. A file that can't be opened raises no error here: the result is an
// empty string.
std::string ShowcaseText(const std::string& language) {
  std::ifstream file(Fixture("text") / (language + ".txt"), std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

Showcase BuildShowcase(engine::World& world, const engine::ContentFiles& files) {
  Showcase showcase;
  showcase.Gallery = BuildWidgetGallery(world);

  engine::Object& top = world.CreateObject("Desk");
  top.AddComponent<engine::Canvas>()->SortOrder = 1;
  showcase.Desk = &top;
  // Stretch comes after Fill, because Fill sets a fixed position and size of its own.
  Fill(world, top, "Wood", {0, 0}, {1920, 1080}, {0.11F, 0.08F, 0.06F, 1}).Transform().Stretch();
  Fill(world, top, "Paper", {-420, 0}, {820, 940}, {0.94F, 0.89F, 0.8F, 1});

  engine::Object& text = world.CreateObject("Text", &top);
  Place(text, {-420, 60}, {700, 640});
  showcase.Text = text.AddComponent<engine::Label>();
  showcase.Text->PageMode = true;
  showcase.Text->FontSize = 32;
  showcase.Text->LineSpacing = 1.15F;
  showcase.Text->Alignment = engine::TextAlignment::TopJustified;
  showcase.Text->Text = ShowcaseText("en");
  showcase.Text->Font = "English";
  showcase.PreviousPage = &MakeButton(world, top, "PreviousPage", "‹", {-640, -400});
  showcase.NextPage = &MakeButton(world, top, "NextPage", "›", {-200, -400});
  // Both handlers clamp the page: going back from page 1 stays at 1, and going on from the last
  // page stays there. PageCount is asked at each click, so a text changed later is paged by its
  // own count.
  showcase.Actions.push_back(showcase.PreviousPage->OnClick.AddListener(
      [label = showcase.Text] { label->Page = std::max(1, label->Page - 1); }));
  showcase.Actions.push_back(showcase.NextPage->OnClick.AddListener(
      [label = showcase.Text] { label->Page = std::min(label->PageCount(), label->Page + 1); }));
  for (engine::Button* button : {showcase.PreviousPage, showcase.NextPage}) {
    // Relies on MakeButton naming the child "Caption"; the result is dereferenced at once, so the
    // two names must change together.
    engine::Object& caption = *button->GetObject().Find("Caption");
    caption.GetComponent<engine::Label>()->FontSize = 48;
  }

  engine::Object& book = world.CreateObject("Book", &top);
  // Twice the width of one 400 by 520 page, so that a spread of two fits side by side at its own
  // proportions.
  Place(book, {460, 160}, {800, 520});
  showcase.Book = book.AddComponent<engine::PageCurlBook>();
  showcase.Book->SetSpreadPixels(Page(0xFF2A2118U), Page(0xFFC24000U));
  showcase.Book->SetNextSpreadPixels(Page(0xFFCD985DU), Page(0xFF4A6B3AU));

  engine::Image& screen = Fill(world, top, "Screen", {460, -300}, {384, 216}, engine::kWhite);
  showcase.Video = screen.GetObject().AddComponent<engine::VideoPlayer>();
  showcase.Video->Clip = engine::VideoClip::At(files, "video/clip.webm");
  showcase.Video->TargetImage = &screen;

  showcase.ShowGallery = &MakeButton(world, top, "ShowGallery", "Controls", {-24, -24});
  // Hidden only after its contents are built, which leaves the gallery as the screen shown first.
  top.SetActive(false);
  engine::Object& galleryTop = *showcase.Gallery.Canvas;
  showcase.ShowDesk = &MakeButton(world, galleryTop, "ShowDesk", "Desk", {-24, -24});
  // The two buttons that lead between the screens keep to the window's top right corner, clear of both screens.
  for (engine::Button* corner : {showcase.ShowGallery, showcase.ShowDesk}) {
    auto* rect = corner->GetObject().GetComponent<engine::RectTransform>();
    // With anchors and pivot at the top right, the position {-24, -24} given to MakeButton becomes
    // a gap of 24 units from the right and top edges.
    rect->AnchorMin = rect->AnchorMax = rect->Pivot = {1, 1};
    rect->SizeDelta = {180, 64};
  }
  // The captured references name objects of the World, not locals of this function, so the
  // handlers can run after it has returned.
  showcase.Actions.push_back(showcase.ShowDesk->OnClick.AddListener([&top, &galleryTop] {
    top.SetActive(true);
    galleryTop.SetActive(false);
  }));
  showcase.Actions.push_back(showcase.ShowGallery->OnClick.AddListener([&top, &galleryTop] {
    galleryTop.SetActive(true);
    top.SetActive(false);
  }));
  return showcase;
}

}  // namespace testing_support
