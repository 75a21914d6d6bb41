#pragma once

#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/parameter.h"
#include "core/story/objective.h"
#include "engine/content/assets.h"
#include "engine/content/description.h"
#include "engine/text/label.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/messenger.h"

namespace devtools {

// The god-mode button's label for the state of god mode.
std::string GodModeLabel(bool on);
// A slider's value as the whole number the console sets: the smallest not below it.
int SliderWhole(float value);

// The developer console: a panel of the game's own controls for testing the story. It lists every hero parameter,
// every character's relation and status, every objective and the key chapter parameters, and lets each be changed
// on the spot; switches god mode, under which every answer's conditions hold; jumps to the start of any chapter or to
// the finals; opens the insurrection side popup and the loading screen; plays a cutscene scene by name; and runs
// test saves. It changes the game only through the managers. It is shown with the developer window, and builds its
// rows once, the first time it is shown after the game's managers are in.
class DevelopConsoleBehaviour final : public engine::Component {
 public:
  static DevelopConsoleBehaviour* Instance();

  // ---- Authored
  engine::Handle<engine::Object> MainWindow;
  engine::Handle<engine::Object> Options;
  engine::Handle<engine::Object> ParametersWindow;
  engine::Handle<engine::Object> RelationsWindow;
  engine::Handle<engine::Object> KeyParametersWindow;
  engine::Handle<engine::Object> StatusWidnow;
  engine::Handle<engine::Object> ObjectiveWidnow;
  engine::Handle<engine::Object> CutscenesWindow;
  engine::Handle<engine::RectTransform> Container;
  engine::Handle<engine::RectTransform> RelationsContainer;
  engine::Handle<engine::RectTransform> StatusContainer;
  engine::Handle<engine::RectTransform> ObjectiveContainer;
  // Hidden rows that each made row copies.
  engine::Handle<engine::Object> ParameterPrefab;
  engine::Handle<engine::Object> RelationPrefab;
  engine::Handle<engine::Object> StatusPrefab;
  engine::Handle<engine::Object> ObjectivePrefab;
  engine::Handle<engine::Label> GodModeText;
  // The rows are built only once this is set.
  bool GameManagerLoaded = false;

  // ---- Filled when the rows are built
  std::vector<engine::Asset<core::Parameter>> AllParameters;
  std::vector<engine::Asset<core::Character>> AllCharacters;
  std::vector<core::Objective> AllObjectives;
  bool CutsceneDebugMode = false;

  static void Describe(engine::TypeBuilder<DevelopConsoleBehaviour>& type);

  bool IsLoaded() const { return _isLoaded; }
  const std::vector<engine::Handle<engine::RectTransform>>& ParameterRows() const { return _parameters; }
  const std::vector<engine::Handle<engine::RectTransform>>& RelationRows() const { return _relations; }
  const std::vector<engine::Handle<engine::RectTransform>>& StatusRows() const { return _statuses; }
  const std::vector<engine::Handle<engine::RectTransform>>& ObjectiveRows() const { return _objectives; }

  // ---- Pages
  void OpenParametersPanel();
  void CloseParametersPanel();
  void OpenRelationsPanel();
  void CloseRelationsPanel();
  void OpenStatusesPanel();
  void CloseStatusesPanel();
  void OpenObjectivesPanel();
  void CloseObjectivesPanel();
  void OpenCutscenesPanel();
  void CloseCutscenesPanel();
  void OpenKeyParametersPanel();
  void CloseKeParametersPanel();

  // ---- Buttons
  // Switches god mode and writes the new state's label into the text.
  void GodMode(engine::Label* label);
  // The god-mode button's own call, with the console's label; content's calls carry no object.
  void SwitchGodMode() { GodMode(GodModeText.TryGet()); }
  void StartFirstChapter();
  void StartSecondChapter();
  void StartThirdChapter();
  void StartFourthChapter();
  void StartFifthChapter();
  // NOLINTBEGIN(readability-identifier-naming): the buttons' calls as content names them
  void StartFinalsTestButton_Click();
  void ShowInssurectionSidePopup();
  void OpenLoadingScreen();
  void PlayCutscene(const std::string& scene);
  void SaveKeyChapterParametersButton_Click();
  void SaveCharacterStatusesButton_Click();
  void TestSaveGameButton_Click();
  void TestSaveChapterStateButton_Click();
  // NOLINTEND(readability-identifier-naming)

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void BuildRows();
  // Shows or hides the page objects; a null pointer leaves one as it is.
  void SetPages(const bool* main, const bool* options, engine::Handle<engine::Object>& panel, bool panelShown);

  std::vector<engine::Handle<engine::RectTransform>> _parameters;
  std::vector<engine::Handle<engine::RectTransform>> _relations;
  std::vector<engine::Handle<engine::RectTransform>> _statuses;
  std::vector<engine::Handle<engine::RectTransform>> _objectives;
  bool _isLoaded = false;
};

// One hero parameter: its name, a slider over its range and its value.
class DevParameterItemBehaviour final : public engine::Component {
 public:
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Slider> Value;
  engine::Handle<engine::Label> TextValue;

  static void Describe(engine::TypeBuilder<DevParameterItemBehaviour>& type);

  const engine::Asset<core::Parameter>& Parameter() const { return _parameter; }
  void ConfigureParameter(const engine::Asset<core::Parameter>& parameter);
  // Sets the parameter to the whole number at or above the value, without the bounds of an ordinary change.
  void SliderValueChangeCallback(float value);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Asset<core::Parameter> _parameter;
  engine::Connection _listener;
};

// One character's relation, from -5 to 5.
class DevRelationItemBehaviour final : public engine::Component {
 public:
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Slider> Value;
  engine::Handle<engine::Label> TextValue;

  static void Describe(engine::TypeBuilder<DevRelationItemBehaviour>& type);

  const core::Character* Character() const { return _character; }
  void ConfigureParameter(const core::RelationsDefaultModel& defaults);
  void SliderValueChangeCallback(float value);

 protected:
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  const core::Character* _character = nullptr;
  engine::Connection _listener;
};

// One character's status, chosen from every status there is; the console's save button takes it.
class DevStatusItemBehaviour final : public engine::Component {
 public:
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Dropdown> Values;

  static void Describe(engine::TypeBuilder<DevStatusItemBehaviour>& type);

  const core::Character* Character() const { return _character; }
  void ConfigureParameter(const core::RelationsDefaultModel& defaults);
  // One option per status, in the order of the statuses, so that an option's place is its status.
  void BuildItems() const;

 private:
  const core::Character* _character = nullptr;
};

// One objective's earned flag.
class DevObjectivesItemBehaviour final : public engine::Component {
 public:
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Toggle> Value;

  static void Describe(engine::TypeBuilder<DevObjectivesItemBehaviour>& type);

  void ConfigureParameter(const core::Objective& objective);
  void SliderValueChangeCallback(bool on);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  core::ObjectiveEnum _objective = {};
  bool _hasObjective = false;
  engine::Connection _listener;
};

// One key chapter parameter, authored with its options; the console's save button takes what it shows.
class DevKeyParameterItemBehaviour final : public engine::Component {
 public:
  std::string Key;
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Dropdown> TextValue;

  static void Describe(engine::TypeBuilder<DevKeyParameterItemBehaviour>& type);
};

}  // namespace devtools
