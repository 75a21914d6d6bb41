#pragma once

#include <vector>

#include "core/hero/parameter.h"
#include "core/hero/story_models.h"
#include "core/story/objective.h"
#include "engine/content/assets.h"
#include "engine/ui/button.h"
#include "narrative/consequences/consequence_course.h"

namespace narrative {

// How popups and consequence-only scenes build and page a consequence panel, in this order: InitializeParameters;
// the owner applies the changes itself; then, with relation or status changes, GenerateNPS_Panel,
// TurnOnFirstNpsPanel and GenerateParams, or else GenerateParams and, with parameter changes, OpenParamsPanel.
class IUniversalParametersGenerator {
 public:
  virtual ~IUniversalParametersGenerator() = default;
  virtual void GenerateNPS_Panel(  // NOLINT(readability-identifier-naming)
      const std::vector<core::RelationValue>& relations, const std::vector<core::StatusValue>& statuses) = 0;
  virtual void GenerateParams(const std::vector<core::ParameterValue>& parameters) = 0;
  virtual void SetParamRow(const ParameterComponent& rowTemplate, const core::ParameterValue& parameter,
                           engine::RectTransform& container) = 0;
  virtual engine::RectTransform& SetParameterContainer(core::ParameterCategory category, int itemNumber) const = 0;
  virtual void SetRelationRow(const core::RelationValue& relation, engine::RectTransform& page) = 0;
  virtual void SetStatusRow(const core::StatusValue& status, engine::RectTransform& page) = 0;
  virtual std::vector<engine::Asset<core::Character>> CalculateNPS_Count(  // NOLINT(readability-identifier-naming)
      const std::vector<core::RelationValue>& relations, const std::vector<core::StatusValue>& statuses) const = 0;
  virtual void OpenParamsPanel() = 0;
  virtual void CloseParamsPanel() = 0;
  virtual void NPS_PanelNextButton_Click(const engine::Handle<engine::Button>& button) = 0;  // NOLINT
  virtual void GoNextScene(const engine::Handle<engine::Button>& button) = 0;
  virtual std::string CheckSegment(const core::Parameter& parameter, int value) const = 0;
  virtual void StartSliderAnimation(const std::vector<ISliderAnimation*>& sliders, const std::vector<int>& totals,
                                    const std::vector<int>& values) = 0;
  virtual void StartSliderAnimation(const std::vector<AnimatedParam>& entries) = 0;
  virtual void TurnOnFirstNpsPanel() = 0;
  virtual void InitializeParameters(const std::vector<core::ParameterValue>& parameters,
                                    const std::vector<core::RelationValue>& relations,
                                    const std::vector<core::StatusValue>& statuses) = 0;
};

// The consequence panel of changes that no answer made: those of a consequence-only scene and of the popups that
// carry their own changes (the case of the year, the interlude). Its owner applies the changes and asks the panel
// to show them. It builds the same pages as the answer's consequence screen and pages them at once, without fades;
// at the end it hands a consequence-only scene back to its controller, or tells the game manager that a popup's
// panel is done.
class UniversalParametersGenerator : public ConsequenceCourse, public IUniversalParametersGenerator {
 public:
  // ---- Authored
  // True when the panel serves a consequence-only scene, false in a popup.
  bool _itsScene = false;  // NOLINT(readability-identifier-naming): as content names it

  UniversalParametersGenerator();
  static void Describe(engine::TypeBuilder<UniversalParametersGenerator>& type);

  void SetObjectives(bool show, const engine::Asset<core::Objective>& objective,
                     const std::vector<engine::Asset<core::Objective>>& objectives);

  // ---- IUniversalParametersGenerator
  void GenerateNPS_Panel(const std::vector<core::RelationValue>& relations,
                         const std::vector<core::StatusValue>& statuses) override;
  void GenerateParams(const std::vector<core::ParameterValue>& parameters) override;
  void SetParamRow(const ParameterComponent& rowTemplate, const core::ParameterValue& parameter,
                   engine::RectTransform& container) override;
  engine::RectTransform& SetParameterContainer(core::ParameterCategory category, int itemNumber) const override;
  void SetRelationRow(const core::RelationValue& relation, engine::RectTransform& page) override;
  void SetStatusRow(const core::StatusValue& status, engine::RectTransform& page) override;
  std::vector<engine::Asset<core::Character>> CalculateNPS_Count(
      const std::vector<core::RelationValue>& relations, const std::vector<core::StatusValue>& statuses) const override;
  void OpenParamsPanel() override;
  void CloseParamsPanel() override;
  void NPS_PanelNextButton_Click(const engine::Handle<engine::Button>& button) override;
  // The same, for content, which names the pressed button by its path from this object.
  void NextButtonAt(const std::string& path);
  void GoNextScene(const engine::Handle<engine::Button>& button) override;
  std::string CheckSegment(const core::Parameter& parameter, int value) const override;
  void StartSliderAnimation(const std::vector<ISliderAnimation*>& sliders, const std::vector<int>& totals,
                            const std::vector<int>& values) override;
  void StartSliderAnimation(const std::vector<AnimatedParam>& entries) override;
  void TurnOnFirstNpsPanel() override;
  void InitializeParameters(const std::vector<core::ParameterValue>& parameters,
                            const std::vector<core::RelationValue>& relations,
                            const std::vector<core::StatusValue>& statuses) override;

  void FinishConsequenceAnimationEventHandler(engine::Button* button);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void SetHeirRow(const ParameterComponent& rowTemplate, const engine::Asset<core::Parameter>& parameter, int change,
                  engine::RectTransform& container) override;
  void OnPageBuilt(NPS_PanelComponent& page) override;

 private:
  void ShowCharacterOfPage(const NPS_PanelComponent& page);
};

}  // namespace narrative
