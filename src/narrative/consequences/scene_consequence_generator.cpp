/*
 * Shows an answer's changes page by page: Start copies them from the chosen answer and has the
 * pages built, and Next walks through the character pages first and the parameter categories after
 * them. A press on Next starts either a coroutine that swaps two pages or the closing fade-out.
 * Two pieces of state keep the order: _switching turns Next away while pages swap, and _phase
 * becomes AwaitingHandOver at the last press, before which GoNext and GoNextScene do nothing. Page
 * and row building comes from ConsequenceCourse.
 */
#include "narrative/consequences/scene_consequence_generator.h"

#include <algorithm>

#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/game_services.h"
#include "core/ui/ui_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/store/prefs_store.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/answers/scene_animation.h"
#include "narrative/answers/scene_controller.h"
#include "narrative/consequences/row_fields.h"
#include "narrative/events.h"
#include "ui/pressed_button.h"

namespace narrative {

namespace {

// How long Next stays held once the sliders start. At kSliderUnitsPerSecond a slider covers 0.75 *
// 2 = 1.5 units in that time, so a larger change may still be moving when Next is freed.
constexpr double kSlidersSeconds = 0.75;

// Adds a group to a page authored without one, so the fades below can rely on having an opacity to
// change.
engine::CanvasGroup& OpacityOf(engine::Object& page) {
  if (auto* group = page.GetComponent<engine::CanvasGroup>()) return *group;
  return *page.AddComponent<engine::CanvasGroup>();
}

void BlockHud(bool blocked) {
  if (core::UIManager* windows = core::UIManager::Initiate()) windows->BlockHudButtons(blocked);
}

}  // namespace

SceneConsequenceGenerator::SceneConsequenceGenerator()
    : ConsequenceCourse({.HideTemplates = true, .ReapplyFonts = true, .AnnouncesEvents = true}) {}

void SceneConsequenceGenerator::Describe(engine::TypeBuilder<SceneConsequenceGenerator>& type) {
  DescribeCourse(type);
  // Content's NPS_PanelNextButton_Click is bound to NextButtonAt, which takes a path, and not to
  // the method of the same name, which takes a handle.
  type.Field("HeirRow", &SceneConsequenceGenerator::HeirRow)
      .Field("Events", &SceneConsequenceGenerator::Events)
      .Field("switchPanelsSpeed", &SceneConsequenceGenerator::switchPanelsSpeed)
      .Field("switchPanelsDelay", &SceneConsequenceGenerator::switchPanelsDelay)
      .Field("_leftPage", &SceneConsequenceGenerator::_leftPage)
      .Field("_rightPage", &SceneConsequenceGenerator::_rightPage)
      .Method("NPS_PanelNextButton_Click", &SceneConsequenceGenerator::NextButtonAt)
      .Method("BlockButtons", &SceneConsequenceGenerator::BlockButtons)
      .Method("ShowCharacterInfo", &SceneConsequenceGenerator::ShowCharacterInfo);
}

// Only stores the objectives; earning them waits for GoNextScene.
void SceneConsequenceGenerator::SetObjective(const engine::Asset<core::Objective>& objective,
                                             const std::vector<engine::Asset<core::Objective>>& objectives) {
  Objective = objective;
  Objectives = objectives;
}

void SceneConsequenceGenerator::Start() {
  // The listeners come first, so that a fault in the pages below cannot leave the scene without its end.
  ListenToTheEnd();
  // Listening this early does no harm: GoNext drops the message until the last Next has set the
  // phase to AwaitingHandOver.
  _fadeListener = GetWorld().GetMessenger().Listen(
      kOnEventConsequenceFinishFadeInAnimation,
      std::function<void(engine::Button* const&)>([this](engine::Button* button) { GoNext(button); }));
  if (_style.HideTemplates) {
    for (engine::Component* rowTemplate :
         {static_cast<engine::Component*>(BigParameterRow.TryGet()),
          static_cast<engine::Component*>(SmallParameterRow.TryGet()),
          static_cast<engine::Component*>(RelationRow.TryGet()), static_cast<engine::Component*>(StatusRow.TryGet()),
          static_cast<engine::Component*>(NPS_Panel.TryGet())}) {
      if (rowTemplate != nullptr) rowTemplate->GetObject().SetActive(false);
    }
  }
  FillContainers();
  if (ResumeAfterPages()) {
    // The pages were read before the game was saved: the consequence stays faded out.
    for (const auto& half : {_leftPage, _rightPage}) {
      // Opacity hides the half, and the raycast flag keeps the unseen half from catching presses.
      if (engine::CanvasGroup* group = half.TryGet()) {
        group->Alpha = 0;
        group->BlocksRaycasts = false;
      }
    }
    return;
  }
  // Without a chosen answer the three lists stay empty, no page is built, and the first Next goes
  // straight to the closing fade.
  const auto* scene = GetWorld().FindComponent<SceneController>(/*includeHidden=*/true);
  const ParameterButtonChanger* answer = scene != nullptr ? scene->SelectedButton.TryGet() : nullptr;
  if (answer == nullptr) {
    engine::LogError("{}: the scene has no chosen answer, so its consequence shows no change", Path());
  } else {
    for (const auto& change : answer->Parameters) _parameterValues.push_back({change.Name, change.Value});
    for (const auto& change : answer->Relations) _relationValues.push_back({change.Character, change.Value});
    for (const auto& change : answer->Statuses) _statusValues.push_back({change.Character, change.CurrentStatus});
  }
  // Character pages open first. The parameter rows are built now all the same, but their panel is
  // opened later by SwitchCategoryPage; with no character page to show, it opens at once.
  if (!_relationValues.empty() || !_statusValues.empty()) {
    GenerateNPS_Panel(_relationValues, _statusValues);
    if (!_npsPanelComponents.empty()) {
      engine::Object& first = _npsPanelComponents.front()->GetObject();
      first.SetActive(true);
      // SwitchCategoryPage fades out whatever _activePanel names, so each newly shown character
      // page has to be recorded here.
      _activePanel = &first;
      if (!ShowSliderRow(first, true)) PlayParameterSound();
    }
    GenerateParams(_parameterValues);
  } else {
    GenerateParams(_parameterValues);
    OpenParamsPanel();
  }
}

void SceneConsequenceGenerator::OnPageBuilt(NPS_PanelComponent& page) {
  // The portrait leads to the person's window; the window's close brings this page back.
  engine::Button* button = page.Button.TryGet();
  if (button == nullptr) return;
  // The listener holds a handle to the button's object, and ShowCharacterInfo finds the character
  // from the page above it.
  Keep(button->OnClick.AddListener(
      [this, pressed = engine::Handle<engine::Object>(&button->GetObject())] { ShowCharacterInfo(pressed); }));
}

// Copies the authored HeirRow and leaves the template it is given unused. The name label shows the
// parameter and the value label the heir: a change of 2 shows GetHeir(2), not the number.
void SceneConsequenceGenerator::SetHeirRow(const ParameterComponent& /*rowTemplate*/,
                                           const engine::Asset<core::Parameter>& parameter, int change,
                                           engine::RectTransform& container) {
  engine::Object& copy = GetWorld().Instantiate(HeirRow->GetObject(), &container.GetObject());
  if (auto* rect = copy.GetComponent<engine::RectTransform>()) {
    rect->Scale = {1, 1};
    rect->AnchoredPosition = {0, 0};
  }
  auto* holder = copy.GetComponent<ParameterGetSet>();
  if (holder == nullptr) holder = copy.AddComponent<ParameterGetSet>();
  // Set before the copy is switched on, so that whatever wakes with the row finds its parameter in
  // place.
  holder->Parameter = parameter;
  copy.SetActive(true);
  auto* row = copy.GetComponent<ParameterComponent>();
  if (row == nullptr) throw engine::NullReferenceError("{} is not a parameter row", copy.Path());
  if (engine::Label* name = row->Name.TryGet()) {
    name->Text = core::Translate(GetWorld(), engine::EnumName(parameter->ParameterName));
  }
  if (engine::Image* icon = row->Icon.TryGet()) icon->SetPicture(parameter->Icon);
  // The answer's value of the heir is the number of the heir who takes the place.
  if (engine::Label* value = row->TextValue.TryGet())
    value->Text = core::ParametersManager::Instance()->GetHeir(change);
  ApplyLanguageFont(row->Name);
  ApplyLanguageFont(row->TextValue);
  ApplyLanguageFont(row->Descr);
}

// ---- Paging

void SceneConsequenceGenerator::HoldButton(engine::Button* button) {
  // Remembers the button so that ReleaseButton can enable it when the coroutine ends. Under fast
  // scroll the button stays pressable, and _switching alone turns further presses away.
  _continueButton = button;
  _switching = true;
  const core::GameManager* game = core::GameManager::Instance();
  if (button != nullptr && (game == nullptr || !game->FastScroll())) button->Interactable = false;
}

// Both switch coroutines must end here: until _switching is cleared, Next does nothing, and the
// HUD they blocked stays blocked.
void SceneConsequenceGenerator::ReleaseButton() {
  if (engine::Button* button = _continueButton.TryGet()) button->Interactable = true;
  BlockHud(false);
  _switching = false;
}

void SceneConsequenceGenerator::NextButtonAt(const std::string& path) {
  NPS_PanelNextButton_Click(engine::Handle<engine::Button>(&ui::PressedButton(*this, path)));
}

void SceneConsequenceGenerator::NPS_PanelNextButton_Click(const engine::Handle<engine::Button>& button) {
  // One switch at a time and one fade-out per scene, however fast Next is pressed.
  if (_phase != Phase::Pages || _switching) return;
  if (engine::PrefsStore* store = core::GameServices::Of(GetWorld()).Store) store->DeleteKey("ClickButtonUnsave");
  if (core::UIManager* windows = core::UIManager::Initiate()) windows->CloseAllTooltips();
  // Adding 1 on the left instead of subtracting it from size() keeps an empty list from wrapping
  // round. With three pages, index 1 gives 2 < 3 and another character page; index 2 gives 3 < 3
  // and falls through to the parameters.
  if (static_cast<std::size_t>(_nps_panelIndex) + 1 < _npsPanelComponents.size()) {
    HoldButton(button.TryGet());
    StartRoutine(SwitchCharacterPage());
  } else if (!_parameterValues.empty() && AnyContainerHasRows()) {
    if (engine::Object* panel = ParamsPanel.TryGet()) panel->SetActive(true);
    HoldButton(button.TryGet());
    StartRoutine(SwitchCategoryPage());
  } else {
    // Set before the fade or the broadcast starts, so that a second press is refused and an answer
    // that arrives during the call is accepted by GoNext.
    _phase = Phase::AwaitingHandOver;
    auto* animation = GetWorld().FindComponent<SceneAnimationController>(/*includeHidden=*/true);
    if (animation == nullptr || !_leftPage || !_rightPage) {
      engine::LogError("{}: no scene animation fades the consequence out; the postgame begins at once", Path());
      GetWorld().GetMessenger().Broadcast(kPostgameStateEvent);
      return;
    }
    StartRoutine(animation->ConsequenceAlphaAnim(button.TryGet(), *_leftPage, *_rightPage));
  }
}

// With the default speed of 4 and delay of 0.25, a fully opaque page takes about 0.25 s to fade
// out, 0.25 s of pause, 0.25 s to fade in and 0.75 s for the sliders: some 1.5 s before Next is
// free.
engine::Routine SceneConsequenceGenerator::SwitchCharacterPage() {
  BlockHud(true);
  engine::Object& oldPage = _npsPanelComponents.at(static_cast<std::size_t>(_nps_panelIndex))->GetObject();
  engine::CanvasGroup& oldOpacity = OpacityOf(oldPage);
  // Needs a switchPanelsSpeed above 0 to end. A last step below 0 does not show, since the page is
  // switched off next.
  while (oldOpacity.Alpha > 0) {
    oldOpacity.Alpha -= switchPanelsSpeed * static_cast<float>(GetWorld().DeltaTime());
    co_await engine::NextFrame();
  }
  ShowSliderRow(oldPage, false);
  oldPage.SetActive(false);
  // The index moves only after the fade-out, so without _switching a second press in the meantime
  // would start the same switch again.
  ++_nps_panelIndex;
  engine::Object& newPage = _npsPanelComponents.at(static_cast<std::size_t>(_nps_panelIndex))->GetObject();
  newPage.SetActive(true);
  engine::CanvasGroup& newOpacity = OpacityOf(newPage);
  // No wait lies between switching the page on and this line, so the page is not drawn opaque for
  // a frame before it fades in.
  newOpacity.Alpha = 0;
  _activePanel = &newPage;
  co_await engine::Seconds(switchPanelsDelay);
  while (newOpacity.Alpha < 1) {
    newOpacity.Alpha =
        std::min(1.0F, newOpacity.Alpha + switchPanelsSpeed * static_cast<float>(GetWorld().DeltaTime()));
    co_await engine::NextFrame();
  }
  // The slider row appears and moves after the fade-in, so its movement is not spent on a page
  // that cannot be seen yet.
  if (!ShowSliderRow(newPage, true)) PlayParameterSound();
  StartSliderAnimation(Shown(_animatedRelations));
  co_await engine::Seconds(kSlidersSeconds);
  ReleaseButton();
}

engine::Routine SceneConsequenceGenerator::SwitchCategoryPage() {
  BlockHud(true);
  // On the first category this is the last character page, if there was one. With no active panel
  // the fade-out is skipped.
  if (engine::Object* active = _activePanel.TryGet()) {
    engine::CanvasGroup& opacity = OpacityOf(*active);
    while (opacity.Alpha > 0) {
      opacity.Alpha -= switchPanelsSpeed * static_cast<float>(GetWorld().DeltaTime());
      co_await engine::NextFrame();
    }
  }
  CloseParamsPanel();
  OpenParamsPanel();
  // Read again, because the panel to fade in is the one in force after OpenParamsPanel, not the
  // one faded out above.
  if (engine::Object* opened = _activePanel.TryGet()) {
    engine::CanvasGroup& opacity = OpacityOf(*opened);
    opacity.Alpha = 0;
    co_await engine::Seconds(switchPanelsDelay);
    while (opacity.Alpha < 1) {
      opacity.Alpha = std::min(1.0F, opacity.Alpha + switchPanelsSpeed * static_cast<float>(GetWorld().DeltaTime()));
      co_await engine::NextFrame();
    }
  }
  StartSliderAnimation(Shown(_animatedParams));
  co_await engine::Seconds(kSlidersSeconds);
  ReleaseButton();
}

// ---- Scene data

void SceneConsequenceGenerator::BlockButtons() const { BlockHud(true); }

void SceneConsequenceGenerator::Handler() {
  // A consequence that is switched off must not free the HUD or move its sliders.
  if (!GetObject().IsActiveInHierarchy()) return;
  ConsequenceCourse::Handler();
  BlockHud(false);
}

void SceneConsequenceGenerator::ShowCharacterInfo(const engine::Handle<engine::Object>& buttonObject) {
  const core::UIManager* windows = core::UIManager::Initiate();
  // Page switches block the HUD buttons, so a portrait pressed during one opens no window over the
  // fading page.
  if (windows != nullptr && windows->IsButtonsBlocked()) return;
  const auto* page = buttonObject->GetComponentInParent<NPS_PanelComponent>(/*includeHidden=*/true);
  if (page == nullptr || !page->Character) {
    throw engine::NullReferenceError("{} lies on no character's page", buttonObject->Path());
  }
  OpenCharacterWindow(*page->Character.Get());
}

// ---- Hand-over

void SceneConsequenceGenerator::GoNext(const engine::Handle<engine::Button>& button) {
  if (_phase != Phase::AwaitingHandOver) return;
  engine::LogDebug("Go next scene");
  GoNextScene(button);
}

void SceneConsequenceGenerator::GoNextScene(const engine::Handle<engine::Button>& button) {
  // Tested here as well as in GoNext, because this method is public and can be called directly.
  if (_phase != Phase::AwaitingHandOver) return;
  HandOver(button.TryGet());
  EarnObjective();
}

}  // namespace narrative
