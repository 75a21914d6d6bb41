/*
 * Drives the same course of character pages and parameter categories for a panel whose changes are
 * handed in from outside through InitializeParameters. Pages are swapped at once inside the Next
 * handler, with no fade and so no switching flag, and the layout is recalculated after the swap.
 * The last Next ends in one of two ways, chosen by _itsScene: in a scene it asks for the hide
 * animation and waits for its finish message before handing over, elsewhere it raises the game
 * manager's close event and is done. Many methods pass straight through to ConsequenceCourse.
 */
#include "narrative/consequences/universal_parameters_generator.h"

#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/ui/popup_contracts.h"
#include "core/ui/ui_manager.h"
#include "engine/base/error.h"
#include "engine/input/input_events.h"
#include "engine/ui/canvas.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/consequences/row_fields.h"
#include "narrative/events.h"
#include "ui/hud.h"
#include "ui/pressed_button.h"

namespace narrative {

namespace {

// The key that lays the panel out again, for whoever authors its pages.
constexpr int kLayoutKey = 'h';

// Switches a page together with the first slider row under it. The row goes on after the page and
// off before it, and hidden objects are searched because an earlier call may have switched the row
// off. A page without a slider row, such as one with just a status, is switched alone.
void ShowPage(engine::Object& page, bool shown) {
  if (shown) page.SetActive(true);
  if (auto* row = page.GetComponentInChildren<SliderAnimation>(/*includeHidden=*/true)) {
    row->GetObject().SetActive(shown);
  }
  if (!shown) page.SetActive(false);
}

}  // namespace

UniversalParametersGenerator::UniversalParametersGenerator()
    : ConsequenceCourse({.GoodStatusTitle = true, .SoundOncePerPage = true, .LayoutContainers = true}) {}

void UniversalParametersGenerator::Describe(engine::TypeBuilder<UniversalParametersGenerator>& type) {
  DescribeCourse(type);
  // As content calls it, NPS_PanelNextButton_Click takes a path and so leads to NextButtonAt.
  type.Field("_itsScene", &UniversalParametersGenerator::_itsScene)
      .Method("NPS_PanelNextButton_Click", &UniversalParametersGenerator::NextButtonAt)
      .Method("TurnOnFirstNpsPanel", &UniversalParametersGenerator::TurnOnFirstNpsPanel);
}

// Stores what to announce; EarnObjective is called at the end of GoNextScene, which a panel
// outside a scene does not get past.
void UniversalParametersGenerator::SetObjectives(bool show, const engine::Asset<core::Objective>& objective,
                                                 const std::vector<engine::Asset<core::Objective>>& objectives) {
  ShowObjective = show;
  Objective = objective;
  Objectives = objectives;
}

void UniversalParametersGenerator::OnEnable() { RecalculateLayout(); }

void UniversalParametersGenerator::Start() {
  ListenToTheEnd();
  _fadeListener =
      GetWorld().GetMessenger().Listen(kOnEventConsequenceFinishFadeInAnimation,
                                       std::function<void(engine::Button* const&)>([this](engine::Button* button) {
                                         FinishConsequenceAnimationEventHandler(button);
                                       }));
  // The result is not needed: Start builds no pages here, so there is nothing to skip when the
  // pages were read before the save.
  if (_itsScene) ResumeAfterPages();
}

void UniversalParametersGenerator::Update() {
  if (GetWorld().Statics<engine::InputState>().WasKeyPressed(kLayoutKey)) RecalculateLayout();
}

// Replaces the three lists and builds nothing. Call it before Next can be pressed, because the
// Next handler reads _parameterValues to decide whether categories follow the character pages.
void UniversalParametersGenerator::InitializeParameters(const std::vector<core::ParameterValue>& parameters,
                                                        const std::vector<core::RelationValue>& relations,
                                                        const std::vector<core::StatusValue>& statuses) {
  _parameterValues = parameters;
  _relationValues = relations;
  _statusValues = statuses;
}

// ---- Pages

void UniversalParametersGenerator::GenerateNPS_Panel(const std::vector<core::RelationValue>& relations,
                                                     const std::vector<core::StatusValue>& statuses) {
  ConsequenceCourse::GenerateNPS_Panel(relations, statuses);
  // New pages change what has to be laid out. GenerateParams does not do this itself; its rows are
  // laid out when a later step recalculates.
  RecalculateLayout();
}

void UniversalParametersGenerator::OnPageBuilt(NPS_PanelComponent& page) {
  engine::Button* button = page.Button.TryGet();
  if (button == nullptr) return;
  // Clears both the bindings the button arrives with and the listeners added in code, so that a
  // press runs just the listener added below.
  button->OnClick.Bindings.clear();
  button->OnClick.RemoveAllListeners();
  // Captures a handle, not the reference, so a press after the page is gone does nothing.
  Keep(button->OnClick.AddListener([this, handle = engine::Handle<NPS_PanelComponent>(&page)] {
    if (const NPS_PanelComponent* shown = handle.TryGet()) ShowCharacterOfPage(*shown);
  }));
}

void UniversalParametersGenerator::ShowCharacterOfPage(const NPS_PanelComponent& page) {
  if (!page.Character) return;
  OpenCharacterWindow(*page.Character.Get());
  // A panel inside an interlude gives the window the screen, and the HUD's back button brings the interlude back.
  auto* interlude = GetObject().GetComponentInParent<core::IInterludePopup>(/*includeHidden=*/true);
  if (interlude == nullptr) return;
  // IInterludePopup gives no object of its own, so the cast crosses over to the component that
  // implements it.
  engine::Object& popup = dynamic_cast<engine::Component*>(interlude)->GetObject();
  // This panel lies inside the popup and disappears with it. The HUD is unblocked next, since its
  // back button is now the way to return.
  popup.SetActive(false);
  core::UIManager* windows = core::UIManager::Initiate();
  if (windows != nullptr) windows->BlockHudButtons(false);
  if (ui::HudController* hud = ui::HudController::Find(GetWorld())) {
    // Undoes the two steps above: shows the popup and blocks the HUD again. The popup is held by
    // handle because it may be destroyed while the window is open.
    hud->backPressedCallback = [handle = engine::Handle<engine::Object>(&popup)] {
      if (engine::Object* shown = handle.TryGet()) shown->SetActive(true);
      if (core::UIManager* manager = core::UIManager::Initiate()) manager->BlockHudButtons(true);
    };
  }
}

void UniversalParametersGenerator::TurnOnFirstNpsPanel() {
  if (!_npsPanelComponents.empty()) {
    // Goes through ShowPage so that the slider row is switched on along with the page.
    if (NPS_PanelComponent* first = _npsPanelComponents.front().TryGet()) ShowPage(first->GetObject(), true);
  }
  RecalculateLayout();
}

// Splits the pair for the course's own overload. The character is dereferenced here, so the
// relation must carry one.
void UniversalParametersGenerator::SetRelationRow(const core::RelationValue& relation, engine::RectTransform& page) {
  ConsequenceCourse::SetRelationRow(*relation.Character.Get(), relation.Value, page);
}

void UniversalParametersGenerator::SetStatusRow(const core::StatusValue& status, engine::RectTransform& page) {
  // Passes on the character alone; the status held in the pair is not used for the row.
  ConsequenceCourse::SetStatusRow(*status.Character.Get(), page);
}

std::vector<engine::Asset<core::Character>> UniversalParametersGenerator::CalculateNPS_Count(
    const std::vector<core::RelationValue>& relations, const std::vector<core::StatusValue>& statuses) const {
  return ConsequenceCourse::CalculateNPS_Count(relations, statuses);
}

void UniversalParametersGenerator::GenerateParams(const std::vector<core::ParameterValue>& parameters) {
  ConsequenceCourse::GenerateParams(parameters);
}

void UniversalParametersGenerator::SetParamRow(const ParameterComponent& rowTemplate,
                                               const core::ParameterValue& parameter,
                                               engine::RectTransform& container) {
  ConsequenceCourse::SetParamRow(rowTemplate, parameter.Name, parameter.Value, container);
}

engine::RectTransform& UniversalParametersGenerator::SetParameterContainer(core::ParameterCategory category,
                                                                           int itemNumber) const {
  return ConsequenceCourse::SetParameterContainer(category, itemNumber);
}

// Uses the given row template and ignores the change. The heir is read from the hero's present
// value, so the change must be applied before this runs: a value of 2 puts GetHeir(2) after the
// parameter's name, and the value label is left blank.
void UniversalParametersGenerator::SetHeirRow(const ParameterComponent& rowTemplate,
                                              const engine::Asset<core::Parameter>& parameter, int /*change*/,
                                              engine::RectTransform& container) {
  engine::Object& copy = GetWorld().Instantiate(rowTemplate.GetObject(), &container.GetObject());
  auto* row = copy.GetComponent<ParameterComponent>();
  if (row == nullptr) throw engine::NullReferenceError("{} is not a parameter row", copy.Path());
  // An heir has no amount to slide, so the simple slider is hidden.
  if (engine::Object* slider = row->SimpleSlider.TryGet()) slider->SetActive(false);
  auto* holder = copy.GetComponent<ParameterGetSet>();
  if (holder == nullptr) holder = copy.AddComponent<ParameterGetSet>();
  // Given to the holder before the copy is switched on, so the row does not wake without its
  // parameter.
  holder->Parameter = parameter;
  copy.SetActive(true);
  if (auto* rect = copy.GetComponent<engine::RectTransform>()) {
    rect->Scale = {1, 1};
    rect->AnchoredPosition = {0, 0};
  }
  const core::ParametersManager& hero = *core::ParametersManager::Instance();
  engine::World& world = GetWorld();
  // The hero's value of the heir after the change names the heir now.
  if (engine::Label* name = row->Name.TryGet()) {
    name->Text = core::Translate(world, engine::EnumName(parameter->ParameterName)) + " " +
                 hero.GetHeir(hero.GetParameterValue(*parameter.Get()));
  }
  if (engine::Label* value = row->TextValue.TryGet()) value->Text.clear();
  if (engine::Label* description = row->Descr.TryGet()) description->Text = core::Translate(world, "VostelrHeir");
  if (engine::Image* icon = row->Icon.TryGet()) icon->SetPicture(parameter->Icon);
}

void UniversalParametersGenerator::OpenParamsPanel() { ConsequenceCourse::OpenParamsPanel(); }
void UniversalParametersGenerator::CloseParamsPanel() { ConsequenceCourse::CloseParamsPanel(); }

std::string UniversalParametersGenerator::CheckSegment(const core::Parameter& parameter, int value) const {
  return ConsequenceCourse::CheckSegment(parameter, value);
}

// A total is where a slider ends and a value the change that led there: total 5 with value 2 runs
// from 3 up to 5, which takes one second at two units a second.
void UniversalParametersGenerator::StartSliderAnimation(const std::vector<ISliderAnimation*>& sliders,
                                                        const std::vector<int>& totals,
                                                        const std::vector<int>& values) {
  ConsequenceCourse::StartSliderAnimation(sliders, totals, values);
}

void UniversalParametersGenerator::StartSliderAnimation(const std::vector<AnimatedParam>& entries) {
  ConsequenceCourse::StartSliderAnimation(entries);
}

// ---- Next

void UniversalParametersGenerator::NextButtonAt(const std::string& path) {
  NPS_PanelNextButton_Click(engine::Handle<engine::Button>(&ui::PressedButton(*this, path)));
}

void UniversalParametersGenerator::NPS_PanelNextButton_Click(const engine::Handle<engine::Button>& /*button*/) {
  // Once the last Next has moved the phase on, further presses do nothing, so the ending below
  // runs once.
  if (_phase != Phase::Pages) return;
  _playSound = true;
  // Keeps the old position, so index + 1 still names the new page after the counter moves: of
  // three pages at index 0, page 0 is hidden, the counter becomes 1 and page 1 is shown.
  const auto index = static_cast<std::size_t>(_nps_panelIndex);
  if (index + 1 < _npsPanelComponents.size()) {
    if (NPS_PanelComponent* current = _npsPanelComponents[index].TryGet()) ShowPage(current->GetObject(), false);
    ++_nps_panelIndex;
    if (NPS_PanelComponent* next = _npsPanelComponents[index + 1].TryGet()) ShowPage(next->GetObject(), true);
    // Started after ShowPage, when the new page and its slider row are switched on.
    StartSliderAnimation(Shown(_animatedRelations));
    RecalculateLayout();
    return;
  }
  if (!_parameterValues.empty()) {
    // False when there were no character pages. The index stays on the last page from here on, so
    // later presses hide that page again, which changes nothing.
    if (index < _npsPanelComponents.size()) {
      if (NPS_PanelComponent* current = _npsPanelComponents[index].TryGet()) ShowPage(current->GetObject(), false);
    }
    // Repeated presses return here, one category at a time, until no container has rows; then
    // control falls through to the ending.
    if (AnyContainerHasRows()) {
      if (engine::Object* panel = ParamsPanel.TryGet()) panel->SetActive(true);
      CloseParamsPanel();
      OpenParamsPanel();
      StartSliderAnimation(Shown(_animatedParams));
      RecalculateLayout();
      return;
    }
  }
  core::GameManager* game = core::GameManager::Instance();
  // Thrown before the phase changes, so the panel remains in its Pages phase.
  if (game == nullptr) throw engine::NullReferenceError("No game manager");
  if (_itsScene) {
    // Set before the broadcast, so that GoNextScene accepts the finish message even if it comes
    // back during the call.
    _phase = Phase::AwaitingHandOver;
    game->CurrentState = core::SceneStates::SceneState_SHOW_ANIMATION;
    GetWorld().GetMessenger().Broadcast(kHideConsequenceSceneEvent);
  } else {
    // With Done, a finish message meant for a scene is refused by GoNextScene, and this panel
    // hands nothing over.
    _phase = Phase::Done;
    game->OnParametersChangePanelCloseEvent.Invoke();
  }
  // Keeps the finished panel from catching presses while it is still in view.
  if (auto* group = GetObject().GetComponent<engine::CanvasGroup>()) group->BlocksRaycasts = false;
  RecalculateLayout();
}

// ---- Hand-over

void UniversalParametersGenerator::FinishConsequenceAnimationEventHandler(engine::Button* /*button*/) {
  GoNextScene(nullptr);
}

void UniversalParametersGenerator::GoNextScene(const engine::Handle<engine::Button>& button) {
  if (_phase != Phase::AwaitingHandOver) return;
  HandOver(button.TryGet());
  // Set after HandOver, so the show-animation state stands whatever HandOver left. A missing game
  // manager is passed over here, unlike in the Next handler.
  if (core::GameManager* game = core::GameManager::Instance()) {
    game->CurrentState = core::SceneStates::SceneState_SHOW_ANIMATION;
  }
  EarnObjective();
}

}  // namespace narrative
