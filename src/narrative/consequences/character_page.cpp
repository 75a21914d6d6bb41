/*
 * Runs the parts of a consequence page that act on their own once they are in a scene. Two of them
 * wait for messages: the character page moves a relation slider, and the picture behaviour fills
 * the overlay or passes a further picture to its swap animation. The other two change the story's
 * state or course, one on a click and the other at Start. They share no state with each other and
 * reach the managers through static accessors.
 */
#include "narrative/consequences/character_page.h"

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/error.h"
#include "engine/world/flow.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/answers/picture_overlay.h"
#include "narrative/answers/scene_animation.h"
#include "narrative/consequences/rows.h"
#include "narrative/events.h"

namespace narrative {

// ---- NPS_PanelComponent

void NPS_PanelComponent::Describe(engine::TypeBuilder<NPS_PanelComponent>& type) {
  // The strings are the names that content uses. The last one is lower case although the member is
  // Button, so the two must not be made to match by renaming the string.
  type.Field("Component", &NPS_PanelComponent::Component)
      .Field("Portret", &NPS_PanelComponent::Portret)
      .Field("Name", &NPS_PanelComponent::Name)
      .Field("Character", &NPS_PanelComponent::Character)
      .Field("button", &NPS_PanelComponent::Button);
}

void NPS_PanelComponent::OnEnable() { ApplyLanguageFont(Name); }

void NPS_PanelComponent::Start() {
  Listen(kShowRelationSliderAnimation, [this](RelationComponent* row) { ShowRelationSliderAnimation_Handler(row); });
}

void NPS_PanelComponent::ShowRelationSliderAnimation_Handler(RelationComponent* row) {
  // A null row, a page hidden by itself or through a parent, or a page without a character ends
  // here, before the holder is asked for and its absence could throw.
  if (row == nullptr || !GetObject().IsActiveInHierarchy() || !Character) return;
  const core::CharacterParametersSerializeHelper* holder = core::CharacterParametersSerializeHelper::Initiate();
  if (holder == nullptr) throw engine::NullReferenceError("No holder of the characters' state");
  const int total = core::ParametersManager::Instance()->GetCharacterRelation(*Character.Get(), holder->Characters);
  // The row's Value is the change, not a total. The routine receives it as current and uses only
  // its sign, to choose the direction.
  StartRoutine(SliderAnimation(row, total, row->Value));
}

engine::Routine NPS_PanelComponent::SliderAnimation(engine::Handle<RelationComponent> row, int total, int current) {
  constexpr float kStep = 0.2F;
  constexpr double kStepSeconds = 0.01;
  const auto target = static_cast<float>(total);
  while (true) {
    // The handle is resolved again after every wait, because the row may be destroyed while the
    // routine sleeps; the routine then ends quietly.
    const RelationComponent* shown = row.TryGet();
    engine::Slider* slider = shown != nullptr ? shown->Slider.TryGet() : nullptr;
    if (slider == nullptr) co_return;
    // The comparison includes the total itself, so the slider stops one step beyond it: rising to
    // 5 from 4.9, it moves to 5.1 and ends at the next check.
    const bool goesOn = current > 0 ? slider->Value <= target : slider->Value >= target;
    if (!goesOn) co_return;
    const float before = slider->Value;
    slider->SetValue(current > 0 ? before + kStep : before - kStep);
    // A slider held at the end of its range cannot pass the total; it has gone as far as it can.
    if (slider->Value == before) co_return;
    co_await engine::Seconds(kStepSeconds);
  }
}

// ---- SceneConsequencePictureBehaviour

void SceneConsequencePictureBehaviour::Describe(engine::TypeBuilder<SceneConsequencePictureBehaviour>& type) {
  type.Field("ScenePicture", &SceneConsequencePictureBehaviour::ScenePicture);
}

void SceneConsequencePictureBehaviour::OnCreate() {
  Listen(kTurnOnConsequencePictureEvent,
         [this](const engine::Asset<engine::Picture>& picture) { TurnOnConsequencePictureEventHandler(picture); });
}

void SceneConsequencePictureBehaviour::TurnOnConsequencePictureEventHandler(
    const engine::Asset<engine::Picture>& picture) const {
  engine::Object& overlay = *ScenePicture.Get();
  auto* stream = overlay.GetComponent<StreamVideo>();
  if (stream == nullptr) throw engine::NullReferenceError("{} has no StreamVideo", overlay.Path());
  engine::Image& image = *stream->ConsequencePicture.Get();
  // Switched on only after the stream component and its image are resolved, so an overlay without
  // StreamVideo throws before anything on screen has changed.
  overlay.SetActive(true);
  if (image.Source) {
    auto* swapper = overlay.GetComponentInChildren<EndAnimationHelper>(/*includeHidden=*/true);
    if (swapper == nullptr) throw engine::NullReferenceError("{} has no EndAnimationHelper", overlay.Path());
    swapper->StartSwappingPicture(picture);
  } else {
    image.SetPicture(picture);
  }
}

// ---- ConsequenceNextButton

void ConsequenceNextButton::Describe(engine::TypeBuilder<ConsequenceNextButton>& type) {
  type.Field("ShowObjective", &ConsequenceNextButton::ShowObjective)
      .Field("Objective", &ConsequenceNextButton::Objective)
      .Method("NextButton", &ConsequenceNextButton::NextButton);
}

void ConsequenceNextButton::NextButton() {
  if (ShowObjective) {
    core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
    if (story == nullptr) throw engine::NullReferenceError("No controller of the key chapter parameters");
    story->EarnObjective(*Objective.Get());
    // Earning the objective is the whole click: no flow event is triggered and no click sound is
    // played from here.
    return;
  }
  engine::TriggerFlowEvent(GetWorld(), core::FlowMachineBehavior::kFlowTag, "Click");
  // The sound manager is optional; without one the story still moves on, in silence.
  if (core::SoundManager* sound = core::SoundManager::Instance()) {
    sound->PlayClickSound(core::ClipOf(sound->UIElementsSoundSFX));
  }
}

// ---- ConsequenceScript

void ConsequenceScript::Describe(engine::TypeBuilder<ConsequenceScript>& type) {
  type.Field("parameters", &ConsequenceScript::Parameters)
      .Field("Relations", &ConsequenceScript::Relations)
      .Field("Statuses", &ConsequenceScript::Statuses);
}

void ConsequenceScript::Start() { core::ApplyChanges(Parameters, Relations, Statuses); }

}  // namespace narrative
