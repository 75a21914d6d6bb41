#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/parameter.h"
#include "core/hero/story_models.h"
#include "core/story/objective.h"
#include "engine/content/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "narrative/consequences/character_page.h"
#include "narrative/consequences/consequence_rules.h"
#include "narrative/consequences/rows.h"

namespace narrative {

// A pending slider move of a consequence row: the row, the value it moves to (the parameter's or the relation's
// value after the change) and the change.
struct AnimatedParam {
  engine::Handle<SliderAnimation> Parameter;
  int ParameterTotalValue = 0;
  int ParameValue = 0;
};

// The open character pages, for the family window and the relations window to implement: after the consequence
// screen opens one of them, it asks it to show the character of the page that was pressed.
class ICharacterWindow {
 public:
  virtual ~ICharacterWindow() = default;
  virtual void ShowCharacter(const core::Character& character) = 0;
};

// Where the two consequence screens differ; each passes its own when it is made.
struct ConsequenceStyle {
  // The answer's screen hides its row and page templates when it starts; the universal panel's are authored hidden.
  bool HideTemplates = false;
  // The answer's screen gives each row's texts the language's font again.
  bool ReapplyFonts = false;
  // The universal panel titles the tooltip of a character whose status is Good with "Good" alone.
  bool GoodStatusTitle = false;
  // The answer's screen plays the parameter sound each time sliders start; the universal panel once a page.
  bool SoundOncePerPage = false;
  // The universal panel lays out the category containers and its first child too.
  bool LayoutContainers = false;
  // Only the answer's screen announces game events.
  bool AnnouncesEvents = false;
};

// The course that both consequence screens share: character pages, then one category page per row container that
// received parameter rows; the rows, their slider animations and their layout; and, once the pages have been read
// and the scene's postgame is over, the objectives and game events announced one popup at a time, the hide
// animation, and the hand-over to the flow. The two screens differ in how they page and where their changes come
// from; those parts are theirs.
//
// The hand-over events are broadcast to every screen in the scene, so each acts on them only in the phase that
// expects them: a panel in a popup never hands the scene on, and the flow hears one "Click" per scene.
class ConsequenceCourse : public engine::Component {
 public:
  // ---- Authored
  engine::Handle<ParameterComponent> BigParameterRow;
  engine::Handle<ParameterComponent> SmallParameterRow;
  engine::Handle<narrative::RelationComponent> RelationRow;
  engine::Handle<narrative::StatusComponent> StatusRow;
  engine::Handle<NPS_PanelComponent> NPS_Panel;  // NOLINT(readability-identifier-naming): as content names it
  engine::Handle<engine::Object> ParamsPanel;
  bool ShowObjective = false;
  engine::Asset<core::Objective> Objective;
  std::vector<engine::Asset<core::Objective>> Objectives;
  // Announced after the objectives; only the answer's screen has them.
  std::vector<engine::Asset<core::GameEvent>> Events;
  // The category panels and their row containers, in the order of kCategoryPanels.
  engine::Handle<engine::Object> ConsequenceEmpire;
  engine::Handle<engine::Object> ConsequenceEmpireExtra;
  engine::Handle<engine::Object> ConsequenceWar;
  engine::Handle<engine::Object> ConsequenceWarExtra;
  engine::Handle<engine::Object> ConsequenceWork;
  engine::Handle<engine::Object> ConsequenceFamily;
  engine::Handle<engine::Object> ConsequenceSoul;
  engine::Handle<engine::Object> ConsequenceCharacter;
  engine::Handle<engine::Object> ConsequenceCharacterExtra;
  engine::Handle<engine::Object> ConsequenceObjective;
  engine::Handle<engine::RectTransform> ConsequenceEmpireElementsContainer;
  engine::Handle<engine::RectTransform> ConsequenceEmpireExtraElementsContainer;
  engine::Handle<engine::RectTransform> ConsequenceWarElementsContainer;
  engine::Handle<engine::RectTransform> ConsequenceWarExtraElementsContainer;
  engine::Handle<engine::RectTransform> ConsequenceWorkElementsContainer;
  engine::Handle<engine::RectTransform> ConsequenceFamilyElementsContainer;
  engine::Handle<engine::RectTransform> ConsequenceSoulElementsContainer;
  engine::Handle<engine::RectTransform> ConsequenceCharacterElementsContainer;
  engine::Handle<engine::RectTransform> ConsequenceCharacterExtraElementsContainer;
  engine::Handle<engine::RectTransform> ConsequenceObjectiveElementsContainer;

  using PanelField = engine::Handle<engine::Object> ConsequenceCourse::*;
  using ContainerField = engine::Handle<engine::RectTransform> ConsequenceCourse::*;
  static constexpr std::array<PanelField, kCategoryCount> kPanelFields = {
      &ConsequenceCourse::ConsequenceEmpire,
      &ConsequenceCourse::ConsequenceEmpireExtra,
      &ConsequenceCourse::ConsequenceWar,
      &ConsequenceCourse::ConsequenceWarExtra,
      &ConsequenceCourse::ConsequenceWork,
      &ConsequenceCourse::ConsequenceFamily,
      &ConsequenceCourse::ConsequenceSoul,
      &ConsequenceCourse::ConsequenceCharacter,
      &ConsequenceCourse::ConsequenceCharacterExtra,
      &ConsequenceCourse::ConsequenceObjective,
  };
  static constexpr std::array<ContainerField, kCategoryCount> kContainerFields = {
      &ConsequenceCourse::ConsequenceEmpireElementsContainer,
      &ConsequenceCourse::ConsequenceEmpireExtraElementsContainer,
      &ConsequenceCourse::ConsequenceWarElementsContainer,
      &ConsequenceCourse::ConsequenceWarExtraElementsContainer,
      &ConsequenceCourse::ConsequenceWorkElementsContainer,
      &ConsequenceCourse::ConsequenceFamilyElementsContainer,
      &ConsequenceCourse::ConsequenceSoulElementsContainer,
      &ConsequenceCourse::ConsequenceCharacterElementsContainer,
      &ConsequenceCourse::ConsequenceCharacterExtraElementsContainer,
      &ConsequenceCourse::ConsequenceObjectiveElementsContainer,
  };

  // Adds the shared fields, named as content names them.
  template <class T>
  static void DescribeCourse(engine::TypeBuilder<T>& type);

  // ---- Pages
  void GenerateNPS_Panel(const std::vector<core::RelationValue>& relations,  // NOLINT(readability-identifier-naming)
                         const std::vector<core::StatusValue>& statuses);
  std::vector<engine::Asset<core::Character>> CalculateNPS_Count(  // NOLINT(readability-identifier-naming)
      const std::vector<core::RelationValue>& relations, const std::vector<core::StatusValue>& statuses) const;
  void SetRelationRow(const core::Character& character, int change, engine::RectTransform& page);
  void SetStatusRow(const core::Character& character, engine::RectTransform& page);
  // Builds the rows of the parameter changes. A change whose category has no container logs its error and gets no
  // row; the others are built.
  void GenerateParams(const std::vector<core::ParameterValue>& parameters);
  // Throws the missing-category error for a category without a container.
  engine::RectTransform& SetParameterContainer(core::ParameterCategory category, int itemNumber) const;
  void SetParamRow(const ParameterComponent& rowTemplate, const engine::Asset<core::Parameter>& parameter, int change,
                   engine::RectTransform& container);
  std::string CheckSegment(const core::Parameter& parameter, int value) const;
  // Opens the first remaining container that holds a row, and takes it off the list.
  void OpenParamsPanel();
  void CloseParamsPanel();

  // ---- Sliders and layout
  void StartSliderAnimation(const std::vector<AnimatedParam>& entries);
  void StartSliderAnimation(const std::vector<ISliderAnimation*>& sliders, const std::vector<int>& totals,
                            const std::vector<int>& values);
  void RecalculateLayout();
  // Scene data calls it once the first page is in view: its relation rows move, then its parameter rows.
  void Handler();

  // ---- The end
  // Announces the next objective or game event, or, with nothing left, enters the scene's hide animation.
  void EarnObjective();
  void FinishHideAnimationStateEventsHandler();

  const std::vector<engine::Handle<NPS_PanelComponent>>& Pages() const { return _npsPanelComponents; }
  engine::Object* ActivePanel() const { return _activePanel.TryGet(); }

 protected:
  // Where the screen stands in its course; the shared events act only in the phase that expects them.
  enum class Phase { Pages, FadingOut, AwaitingHandOver, Announcing, Hiding, Done };

  explicit ConsequenceCourse(const ConsequenceStyle& style) : _style(style) {}

  // The row of a parameter that only these screens know: the heir.
  virtual void SetHeirRow(const ParameterComponent& rowTemplate, const engine::Asset<core::Parameter>& parameter,
                          int change, engine::RectTransform& container) = 0;
  virtual void OnPageBuilt(NPS_PanelComponent& page) = 0;
  // Listens to the announcement events and the postgame's end.
  void ListenToTheEnd();
  // Marks the opened scene as shown, the first step of the hand-over.
  void MarkOpenedScene() const;
  // Opens the family window or the relations window on the character.
  void OpenCharacterWindow(const core::Character& character) const;
  // Every animated entry whose row is shown.
  static std::vector<AnimatedParam> Shown(const std::vector<AnimatedParam>& entries);
  // Shows or hides a page's slider row, the first one below it.
  static bool ShowSliderRow(engine::Object& page, bool shown);
  void ShowSliderRows(engine::Object& panel, bool shown) const;
  void FillContainers();
  bool AnyContainerHasRows() const;
  void PlayParameterSound();

  ConsequenceStyle _style;
  Phase _phase = Phase::Pages;
  std::vector<engine::Handle<NPS_PanelComponent>> _npsPanelComponents;
  int _nps_panelIndex = 0;  // NOLINT(readability-identifier-naming): as content names it
  std::vector<AnimatedParam> _animatedParams;
  std::vector<AnimatedParam> _animatedRelations;
  std::vector<engine::Handle<engine::RectTransform>> _containers;
  engine::Handle<engine::Object> _activePanel;
  bool _playSound = true;
  // The changes shown, after they were applied.
  std::vector<core::ParameterValue> _parameterValues;
  std::vector<core::RelationValue> _relationValues;
  std::vector<core::StatusValue> _statusValues;
  engine::Connection _fadeListener;

  // The first steps of the hand-over once the postgame is over: the button goes dead, the opened scene is marked as
  // shown, the postgame's end is no longer heard, and the announcements begin.
  void HandOver(engine::Button* button);
  // A game saved after the pages were read resumes here; true when it did, and the pages are not shown again.
  bool ResumeAfterPages();

 private:
  // Announces a game event through its registered copy; false when it shows nothing.
  bool ShowEvent(const core::GameEvent& gameEvent) const;
  std::string StatusTitle(const core::Character& character, const std::string& statusKey) const;
};

template <class T>
void ConsequenceCourse::DescribeCourse(engine::TypeBuilder<T>& type) {
  type.Field("BigParameterRow", &T::BigParameterRow)
      .Field("SmallParameterRow", &T::SmallParameterRow)
      .Field("RelationRow", &T::RelationRow)
      .Field("StatusRow", &T::StatusRow)
      .Field("NPS_Panel", &T::NPS_Panel)
      .Field("ParamsPanel", &T::ParamsPanel)
      .Field("ShowObjective", &T::ShowObjective)
      .Field("Objective", &T::Objective)
      .Field("Objectives", &T::Objectives);
  for (std::size_t i = 0; i < kCategoryCount; ++i) {
    type.Field(std::string(kCategoryPanels.at(i)), kPanelFields.at(i));
  }
  for (std::size_t i = 0; i < kCategoryCount; ++i) {
    type.Field(std::string(kCategoryPanels.at(i)) + "ElementsContainer", kContainerFields.at(i));
  }
  type.Method("OpenParamsPanel", &T::OpenParamsPanel)
      .Method("CloseParamsPanel", &T::CloseParamsPanel)
      .Method("RecalculateLayout", &T::RecalculateLayout)
      .Method("Handler", &T::Handler)
      .Method("EarnObjective", &T::EarnObjective);
}

}  // namespace narrative
