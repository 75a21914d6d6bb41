#include "app/components.h"

#include "core/managers/game_manager.h"
#include "core/managers/resource_loader.h"
#include "core/managers/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/media/audio_source.h"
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
  ComponentTypes::Register<engine::FlowScript>();

  ComponentTypes::Register<core::GameManager>();
  ComponentTypes::Register<core::FlowMachineBehavior>();
  ComponentTypes::Register<core::StartGame>();
  ComponentTypes::Register<core::LoadProgressBarBehaviour>();
  ComponentTypes::Register<core::SoundManager>();
  ComponentTypes::Register<core::ChangeMusicSource>();
  ComponentTypes::Register<core::ChangeMusicSourceWithoutStateMachine>();
  ComponentTypes::Register<core::SceneLogger>();
  ComponentTypes::Register<core::MusicLoader>();
  ComponentTypes::Register<core::RoutineRunner>();
  ComponentTypes::Register<core::UIManager>();
}

}  // namespace app
