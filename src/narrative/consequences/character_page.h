#pragma once

#include <vector>

#include "core/hero/character.h"
#include "core/hero/story_models.h"
#include "core/story/objective.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"

namespace narrative {

class RelationComponent;

// The page of one character on a consequence screen: the portrait and name, with the relation row and the status
// row of that character below. The screens clone it once per character whose relation or status changed.
class NPS_PanelComponent : public engine::Component {  // NOLINT(readability-identifier-naming): as content names it
 public:
  // The area that receives the page's rows.
  engine::Handle<engine::RectTransform> Component;
  engine::Handle<engine::Image> Portret;
  engine::Handle<engine::Label> Name;
  engine::Asset<core::Character> Character;
  // Optional; the universal panel opens the character's window with it.
  engine::Handle<engine::Button> Button;

  static void Describe(engine::TypeBuilder<NPS_PanelComponent>& type);

  void ShowRelationSliderAnimation_Handler(RelationComponent* row);  // NOLINT(readability-identifier-naming)
  // Steps the row's slider by 0.2 each hundredth of a second until it has passed the total; it is not snapped.
  engine::Routine SliderAnimation(engine::Handle<RelationComponent> row, int total, int current);

 protected:
  void OnEnable() override;
  void Start() override;
};

// Puts the picture that a block of a consequence text asks for on the scene's picture overlay; a second picture is
// swapped in through the overlay's animation.
class SceneConsequencePictureBehaviour : public engine::Component {
 public:
  engine::Handle<engine::Object> ScenePicture;

  static void Describe(engine::TypeBuilder<SceneConsequencePictureBehaviour>& type);
  void TurnOnConsequencePictureEventHandler(const engine::Asset<engine::Picture>& picture) const;

 protected:
  void OnCreate() override;
};

// A Next button of a consequence page that either earns its objective or hands the story on.
class ConsequenceNextButton : public engine::Component {
 public:
  bool ShowObjective = false;
  engine::Asset<core::Objective> Objective;

  static void Describe(engine::TypeBuilder<ConsequenceNextButton>& type);
  void NextButton();
};

// Applies authored changes to the hero's state once, when its object is first shown; it shows nothing.
class ConsequenceScript : public engine::Component {
 public:
  std::vector<core::ParameterValue> Parameters;
  std::vector<core::RelationValue> Relations;
  std::vector<core::StatusValue> Statuses;

  static void Describe(engine::TypeBuilder<ConsequenceScript>& type);

 protected:
  void Start() override;
};

}  // namespace narrative
