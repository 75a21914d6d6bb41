#pragma once

#include <string>
#include <vector>

#include "engine/animation/page_curl_book.h"
#include "engine/content/content_files.h"
#include "engine/media/video_player.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "support/widget_gallery.h"

namespace testing_support {

// The engine's screens in one place, for the tests that drive them and for a look in a real window: the gallery of
// every control, and a reading desk with a long text in pages, a book whose page turns, and a video.
struct Showcase {
  WidgetGallery Gallery;
  engine::Object* Desk = nullptr;
  engine::Label* Text = nullptr;
  engine::Button* NextPage = nullptr;
  engine::Button* PreviousPage = nullptr;
  engine::PageCurlBook* Book = nullptr;
  engine::VideoPlayer* Video = nullptr;
  engine::Button* ShowDesk = nullptr;
  engine::Button* ShowGallery = nullptr;
  // What the buttons do, kept for as long as the showcase.
  std::vector<engine::Connection> Actions;
};

// The six languages, by folder code and name, and their long texts as the fixtures hold them.
const std::vector<std::pair<std::string, std::string>>& ShowcaseLanguages();
std::string ShowcaseText(const std::string& language);

// Builds both screens in the active scene; the desk is hidden until its button is pressed. The files hold the
// video; they must outlive the World.
Showcase BuildShowcase(engine::World& world, const engine::ContentFiles& files);

}  // namespace testing_support
