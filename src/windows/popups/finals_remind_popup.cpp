/*
 * Reminds the player of the finals that belong to the current chapter and post, and offers a
 * restart once the game is over. FinalsToRemind picks and orders the objectives; Start makes an
 * element for each, greys those out of reach and fills a separate death entry. Continuing plays
 * the hide, whose end tells the state machine to check its events and marks the popup as closed.
 * The restart popup is independent of this: it loads another scene or simply goes away.
 */
#include "windows/popups/finals_remind_popup.h"

#include <algorithm>

#include "core/events.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/story/objective_initializer.h"
#include "core/ui/ui_manager.h"
#include "engine/world/world.h"
#include "ui/popups/popup_text.h"

namespace windows {

// The result points into the registry, so it is valid only while the registry lives and is not
// resized. Start uses it up within a single loop.
std::vector<const core::Objective*> FinalsToRemind(const std::vector<core::Objective>& registry, int chapter,
                                                   std::string_view post) {
  std::vector<const core::Objective*> listed;
  for (const core::Objective& objective : registry) {
    if (objective.Chapter() != chapter || objective.Category() != core::EventCategoryEnum::Final) continue;
    // An objective without a post suits everyone. Otherwise the hero's post need only occur
    // somewhere in the text, so "A, B" suits both "A" and "B".
    if (!objective.Post().empty() && objective.Post().find(post) == std::string::npos) continue;
    // This final is left out of the list even when its chapter and post fit.
    if (objective.Name() == core::ObjectiveEnum::ИстиннаяСмерть) continue;
    listed.push_back(&objective);
  }
  // The sort is stable, so equal orders keep their place in the registry: orders 2, 1, 2 come out
  // as 1, then the first 2, then the second.
  std::ranges::stable_sort(listed, {}, &core::Objective::Order);
  return listed;
}

void GameFinalsRemindPopupController::Describe(engine::TypeBuilder<GameFinalsRemindPopupController>& type) {
  using T = GameFinalsRemindPopupController;
  type.Field("_hidePopupSfx", &T::_hidePopupSfx)
      .Field("_showPopupSfx", &T::_showPopupSfx)
      .Field("_objectiveConainer", &T::_objectiveConainer)
      .Field("_title", &T::_title)
      .Field("_description", &T::_description)
      .Field("_objectiveElement", &T::_objectiveElement)
      .Field("_objective", &T::_objective)
      .Field("_deathObjective", &T::_deathObjective)
      .Field("_titleKey", &T::_titleKey)
      .Field("_descriptionKey", &T::_descriptionKey)
      .Method("ContinueButton_Click", &T::ContinueButton_Click)
      .Method("PlayHidePopupSfx", &T::PlayHidePopupSfx)
      .Method("DisactivePopup", &T::DisactivePopup);
}

void GameFinalsRemindPopupController::OnEnable() { ui::ApplyCurrentFont({_title.TryGet(), _description.TryGet()}); }

// Both managers are checked before anything is shown or played, so a missing story leaves no
// half-filled popup.
void GameFinalsRemindPopupController::Start() {
  engine::World& world = GetWorld();
  core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  const core::GameManager* game = core::GameManager::Instance();
  if (story == nullptr || game == nullptr) throw engine::NullReferenceError("There is no story to remind of");
  _animator = GetObject().GetComponent<engine::Animator>();
  ui::ShowTerm(world, _title, _titleKey);
  ui::ShowTerm(world, _description, _descriptionKey);
  PlayPopupSound(_showPopupSfx);
  const std::string& post = story->GetKeyChapterParameterValue("Post");
  // Without a container of their own the elements are placed directly under the popup.
  engine::Object* container = _objectiveConainer ? &_objectiveConainer->GetObject() : &GetObject();
  for (const core::Objective* objective : FinalsToRemind(story->AllGameObjectives(), game->Chapter(), post)) {
    engine::Object& element = world.Instantiate(*_objectiveElement, container);
    element.SetActive(true);
    if (auto* rect = element.GetComponent<engine::RectTransform>()) rect->Scale = {1, 1};
    _listed.emplace_back(&element);
    // Each element made from the template has to carry an initializer, hidden or not; one without
    // it stops the listing with an error.
    auto* initializer = element.GetComponentInChildren<core::ObjectiveInitializer>(/*includeHidden=*/true);
    if (initializer == nullptr) throw engine::Error("{} shows no objective", element.Path());
    initializer->ConfigureObjective(*objective, /*needCheck=*/true, /*isNot=*/false);
    // Possibility decides the look only, so a final out of reach is still listed: its name turns
    // grey and its icon keeps its colours at half opacity.
    const bool possible = initializer->GetObjectivePossibility(*objective);
    if (engine::Label* name = initializer->ObjectiveName.TryGet()) {
      name->Tint = possible ? engine::kBlack : engine::Color{0.5F, 0.5F, 0.5F, 1};
    }
    if (engine::Image* icon = initializer->ObjectiveIcon.TryGet()) {
      icon->Tint = possible ? engine::kWhite : engine::Color{1, 1, 1, 0.5F};
    }
  }
  // The death entry already stands in the popup and is filled, not instantiated. The story's
  // registered objective is preferred over the asset, which serves when the registry has none of
  // that name. If either field is unset, the entry is left untouched.
  if (_objective && _deathObjective) {
    if (auto* death = _objective->GetComponentInChildren<core::ObjectiveInitializer>(/*includeHidden=*/true)) {
      const core::Objective* registered = story->GetObjectiveByName(_deathObjective->Name());
      death->ConfigureObjective(registered != nullptr ? *registered : *_deathObjective.Get(), /*needCheck=*/true,
                                /*isNot=*/false);
    }
  }
}

// Closing is handed to PlayHide as a callback, so the message and the destruction wait for
// DisactivePopup.
void GameFinalsRemindPopupController::ContinueButton_Click() {
  PlayHide(GetObject(), [this] { DisactivePopup(); });
}

void GameFinalsRemindPopupController::PlayHidePopupSfx() const {
  if (_hidePopupSfx) PlayPopupSound(_hidePopupSfx);
}

// The flag makes the message go out once, even if the hide's end is reported twice. Unlike in
// Start, a missing window manager is tolerated here, so the popup can still be destroyed.
void GameFinalsRemindPopupController::DisactivePopup() {
  if (_closed) return;
  _closed = true;
  GetObject().SetActive(false);
  GetWorld().GetMessenger().Broadcast(core::kCheckEventsInState);
  if (core::UIManager* windows = core::UIManager::Initiate()) windows->SetIsPopupOpened(false);
  GetWorld().Destroy(GetObject());
}

// ---- The restart once the game is over

void GameOverGameRestartController::Describe(engine::TypeBuilder<GameOverGameRestartController>& type) {
  using T = GameOverGameRestartController;
  DescribeTexts(type);
  type.Method("ConfigurePopup", &T::ConfigurePopup)
      .Method("ConfirmRestartButton_Click", &T::ConfirmRestartButton_Click)
      .Method("CancelButton_Click", &T::CancelButton_Click)
      .Method("CloseWindow", &T::CloseWindow);
}

void GameOverGameRestartController::OnEnable() { ApplyFont(); }

void GameOverGameRestartController::ConfigurePopup() { ShowTexts(GetWorld()); }

// The load is requested while the popup still exists, because it needs this component's world;
// only then does the popup remove itself.
void GameOverGameRestartController::ConfirmRestartButton_Click() {
  LoadInPlaceOfAll(GetWorld(), "GameLoadingScreenGameOver");
  CloseWindow();
}

void GameOverGameRestartController::CancelButton_Click() { CloseWindow(); }

// Both buttons end here. It sends no message and leaves the opened flag alone, unlike the finals
// popup above.
void GameOverGameRestartController::CloseWindow() { GetWorld().Destroy(GetObject()); }

}  // namespace windows
