#include "app/components.h"

#include "engine/animation/animator.h"
#include "engine/animation/page_curl_book.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/flow.h"
#include "engine/world/object_builder.h"

namespace app {

void RegisterComponents() {
  using engine::ComponentTypes;
  ComponentTypes::Register<engine::RectTransform>();
  ComponentTypes::Register<engine::Canvas>();
  ComponentTypes::Register<engine::CanvasGroup>();
  ComponentTypes::Register<engine::RectMask>();
  ComponentTypes::Register<engine::Image>();
  ComponentTypes::Register<engine::AudioSource>();
  ComponentTypes::Register<engine::VideoPlayer>();
  ComponentTypes::Register<engine::FlowScript>();
  ComponentTypes::Register<engine::Animator>();
  ComponentTypes::Register<engine::PageCurlBook>();
  ComponentTypes::Register<engine::Label>();
}

}  // namespace app
