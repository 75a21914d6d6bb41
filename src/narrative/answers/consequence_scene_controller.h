#pragma once

#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/parameter.h"
#include "core/hero/story_models.h"
#include "core/ui/popup_contracts.h"
#include "engine/content/assets.h"
#include "engine/media/sound_clip.h"
#include "engine/ui/canvas.h"
#include "engine/world/component.h"

namespace narrative {

class TextController;
class UniversalParametersGenerator;

// The controller of a story scene without answers: pages of text, then a fixed set of changes to the hero's state,
// shown on the consequence panels. It builds the scene's text, applies its changes once when the text has been
// read, opens the panels, and when they are done fades the pages out into the scene's postgame.
class ConsequenceSceneController : public engine::Component, public core::IButtonEvents {
 public:
  std::vector<core::ParameterValue> ParameterValue;
  std::vector<core::RelationValue> RelationValue;
  std::vector<core::StatusValue> StatusValue;
  std::string TitleKey;
  engine::Handle<engine::Object> Image;
  engine::Asset<engine::SoundClip> SceneSFX;
  engine::Asset<engine::SoundClip> NextButtonClickSFX;
  engine::Handle<engine::Object> Title;
  engine::Handle<engine::CanvasGroup> WindowCanvasGroup;
  bool WithFamilyAllOkay = false;

  static void Describe(engine::TypeBuilder<ConsequenceSceneController>& type);

  // While set, the next frame hides the picture once.
  static bool& HidePicture(engine::World& world);

  // The number of consecutive terms MasterKey + addedKey + k (index below 0) or MasterKey + addedKey + index + "_" + k
  // that have a translation, k from 1.
  int GetCountData(const std::string& addedKey, int index, int addData) const;
  void CalculateParams();
  void DoFamilyHappy();
  void CheckSpecificConditions();
  void FixTitle();
  void NextButton_Click() const;  // NOLINT(readability-identifier-naming): as content names it
  void InitializationScene();
  void OnSelect(engine::Object* button) override;
  void OnDeselect() override;
  engine::Object* HudButton() const { return _hudButton.TryGet(); }
  void SetHudButton(engine::Object* button) { _hudButton = button; }
  const std::string& MasterKey() const { return _masterKey; }
  bool ParametersWereCalculated() const { return _parametersWasCalculated; }

  void ShowConsequence(engine::Object* page);
  void HideChapterPictureCompleteEventHandler();
  void ShowParameterInformationEventHandler(const engine::Asset<core::Parameter>& parameter);
  void ShowCharacterInformationEventHandler(const engine::Asset<core::Character>& character);
  void ChangeSceneTitleEventHandler(const std::string& term);
  void HideConsequenceSceneEventHandler();

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void SetTitle(const std::string& text) const;
  void BuildText();

  engine::Handle<engine::Object> _hudButton;
  bool _isInitialized = false;
  engine::Handle<engine::CanvasGroup> _leftPage;
  engine::Handle<engine::CanvasGroup> _rightPage;
  engine::Handle<TextController> _text;
  engine::Handle<UniversalParametersGenerator> _universalParametersGenerator;
  bool _parametersWasCalculated = false;
  std::string _masterKey;
  engine::Connection _sceneAnimationStart;
};

}  // namespace narrative
