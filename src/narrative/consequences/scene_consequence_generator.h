#pragma once

#include <vector>

#include "core/hero/story_models.h"
#include "core/story/objective.h"
#include "engine/content/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/world/routine.h"
#include "narrative/consequences/consequence_course.h"

namespace narrative {

// The consequence screen of the answer the player chose in a story scene: what the answer changed in the hero's
// state, a page at a time, each page fading out and the next fading in. Every answer's consequence object holds
// one; only the chosen answer's is switched on, and by then its changes have been applied, so the hero's state
// holds the values after the change. The last Next fades the consequence out into the scene's postgame; when that
// is over the generator announces the answer's objectives and game events and hands the story on.
//
// A game saved after the pages were read (in the postgame or the hide animation) reopens its scene there: the
// generator then shows no page and waits for the postgame's end or the hide animation's to go on.
class SceneConsequenceGenerator : public ConsequenceCourse {
 public:
  using AnimatedParam = narrative::AnimatedParam;

  // ---- Authored
  engine::Handle<ParameterComponent> HeirRow;
  float switchPanelsSpeed = 4;                     // NOLINT(readability-identifier-naming): as content names it
  float switchPanelsDelay = 0.25F;                 // NOLINT(readability-identifier-naming): as content names it
  engine::Handle<engine::CanvasGroup> _leftPage;   // NOLINT(readability-identifier-naming): as content names it
  engine::Handle<engine::CanvasGroup> _rightPage;  // NOLINT(readability-identifier-naming): as content names it

  SceneConsequenceGenerator();
  static void Describe(engine::TypeBuilder<SceneConsequenceGenerator>& type);

  void SetObjective(const engine::Asset<core::Objective>& objective,
                    const std::vector<engine::Asset<core::Objective>>& objectives);
  void SetEvents(const std::vector<engine::Asset<core::GameEvent>>& events) { Events = events; }

  // ---- Scene data
  // NOLINTNEXTLINE(readability-identifier-naming): as content names it
  void NPS_PanelNextButton_Click(const engine::Handle<engine::Button>& button);
  // The same, for content, which names the pressed button by its path from this object.
  void NextButtonAt(const std::string& path);
  void BlockButtons() const;
  // Moves the first page's sliders and frees the HUD.
  void Handler();
  void ShowCharacterInfo(const engine::Handle<engine::Object>& buttonObject);
  // The postgame is over; the button is the one that ended the pages, or none.
  void GoNext(const engine::Handle<engine::Button>& button);
  void GoNextScene(const engine::Handle<engine::Button>& button);

  // The Next button last pressed during a switch.
  engine::Button* ContinueButton() const { return _continueButton.TryGet(); }
  bool IsSwitching() const { return _switching; }

 protected:
  void Start() override;
  void SetHeirRow(const ParameterComponent& rowTemplate, const engine::Asset<core::Parameter>& parameter, int change,
                  engine::RectTransform& container) override;
  void OnPageBuilt(NPS_PanelComponent& page) override;

 private:
  engine::Routine SwitchCharacterPage();
  engine::Routine SwitchCategoryPage();
  void HoldButton(engine::Button* button);
  void ReleaseButton();

  engine::Handle<engine::Button> _continueButton;
  bool _switching = false;
};

}  // namespace narrative
