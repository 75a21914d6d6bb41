/*
 * Runs the popups that put a question to the player: the case of the year, restarting a chapter,
 * leaving for the main menu, and cancelling a new game. A popup's opener hands it its texts
 * through a configure call, and the buttons then reach the handlers by the names registered in
 * Describe. The first three destroy their own object when they close, so their answers do their
 * work before that. The new-game confirmation goes through the window manager instead.
 */
#include "ui/popups/confirmation_popups.h"

#include <fmt/format.h>

#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/game_services.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/input/input_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "save/save_load_manager.h"
#include "ui/popups/popup_events.h"
#include "ui/popups/popup_text.h"

namespace ui {

namespace {

// SDL's code of the key that answers no.
constexpr int kEscapeKey = 27;
constexpr std::string_view kMainMenu = "MainMenu";
// Set while a story scene may be left without saving; leaving for the menu clears it.
constexpr std::string_view kClickButtonUnsave = "ClickButtonUnsave";

// Turns a missing manager into an exception where it is needed, so callers use the reference
// without a test of their own.
core::GameManager& TheGameManager() {
  core::GameManager* manager = core::GameManager::Instance();
  if (manager == nullptr) throw engine::NullReferenceError("There is no game manager");
  return *manager;
}

save::SaveLoadManager& TheSaveManager() {
  save::SaveLoadManager* saves = save::SaveLoadManager::Instance();
  if (saves == nullptr) throw engine::NullReferenceError("There is no save manager");
  return *saves;
}

}  // namespace

// ---- ConfirmationPopupController

void ConfirmationPopupController::Describe(engine::TypeBuilder<ConfirmationPopupController>& type) {
  // These strings are what content binds to, so they must stay as they are even if a C++ member is
  // renamed.
  type.Field("Title", &ConfirmationPopupController::Title)
      .Field("MainText", &ConfirmationPopupController::MainText)
      .Field("ConfirmButtonTMP", &ConfirmationPopupController::ConfirmButtonTMP)
      .Field("CancelButtonTMP", &ConfirmationPopupController::CancelButtonTMP)
      .Method("ConfirmButton_Click", &ConfirmationPopupController::ConfirmButton_Click)
      .Method("CancelButton_Click", &ConfirmationPopupController::CancelButton_Click);
}

void ConfirmationPopupController::OnEnable() {
  ApplyCurrentFont({Title.TryGet(), MainText.TryGet(), ConfirmButtonTMP.TryGet(), CancelButtonTMP.TryGet()});
}

void ConfirmationPopupController::ConfigurePopupHandler(const std::string& titleKey, const std::string& mainTextKey,
                                                        const core::Case* currentCase) {
  // Keeps a copy, so the popup does not depend on how long the caller's case lives. A null case
  // clears one left by an earlier call.
  _currentCase = currentCase != nullptr ? std::optional<core::Case>(*currentCase) : std::nullopt;
  ShowTerm(GetWorld(), Title, titleKey);
  ShowTerm(GetWorld(), MainText, mainTextKey);
}

void ConfirmationPopupController::ConfirmButton_Click() {
  // The event carries no argument, so its listeners are not given the stored case. It is raised
  // before the popup is destroyed.
  TheGameManager().OnShowCaseOfYearPopup.Invoke();
  GetWorld().Destroy(GetObject());
}

void ConfirmationPopupController::CancelButton_Click() { GetWorld().Destroy(GetObject()); }

// ---- RestartOrContinuePopupController

void RestartOrContinuePopupController::Describe(engine::TypeBuilder<RestartOrContinuePopupController>& type) {
  // Registers the eight shared text fields first, then the popup's own field and methods.
  DescribeTexts(type);
  type.Field("_chapterId", &RestartOrContinuePopupController::_chapterId)
      .Method("RestartButton_Click", &RestartOrContinuePopupController::RestartButton_Click)
      .Method("ContinueButton_Click", &RestartOrContinuePopupController::ContinueButton_Click)
      .Method("CloseWindow", &RestartOrContinuePopupController::CloseWindow);
}

// Stores the chapter for a later restart and joins two translations into the title: for chapter 3,
// the text of _titleKey, a space, and the text of "Loading.Chapter3".
void RestartOrContinuePopupController::ConfigurePopup(int chapterId) {
  engine::World& world = GetWorld();
  _chapterId = chapterId;
  ShowTexts(world, fmt::format("{} {}", core::Translate(world, _titleKey),
                               core::Translate(world, LoadingChapterTerm(chapterId))));
}

// Needs the id that ConfigurePopup stored. Without a save manager the throw comes before the
// close, so the popup stays open.
void RestartOrContinuePopupController::RestartButton_Click() {
  TheSaveManager().LoadChapterState(_chapterId);
  CloseWindow();
}

// Loads the saved game whatever chapter the popup was configured for; _chapterId plays no part
// here.
void RestartOrContinuePopupController::ContinueButton_Click() {
  TheSaveManager().LoadGame();
  CloseWindow();
}

void RestartOrContinuePopupController::CloseWindow() { GetWorld().Destroy(GetObject()); }

// ---- ExitConfirmationPopupController

void ExitConfirmationPopupController::Describe(engine::TypeBuilder<ExitConfirmationPopupController>& type) {
  DescribeTexts(type);
  // The content name "ConfirmButton_Click" leads to ConfirmClicked, which takes no argument, and
  // not to the public method of that name, which needs the pressed object.
  type.Method("ConfirmButton_Click", &ExitConfirmationPopupController::ConfirmClicked)
      .Method("CancelButton_Click", &ExitConfirmationPopupController::CancelButton_Click)
      .Method("CloseWindow", &ExitConfirmationPopupController::CloseWindow);
}

void ExitConfirmationPopupController::OnEnable() { ApplyFont(); }

void ExitConfirmationPopupController::ConfigurePopup() {
  ShowTexts(GetWorld());
  // Drops the current selection, so a control selected before the popup opened does not stay
  // selected beneath it.
  engine::UiSystem::Of(GetWorld()).SetSelected(nullptr);
}

void ExitConfirmationPopupController::Update() {
  if (GetWorld().Statics<engine::InputState>().WasKeyPressed(kEscapeKey)) CloseWindow();
}

// Climbs from the confirm caption to the nearest Selectable among its parents. The button stays
// null when the caption is not set or nothing selectable stands above it; the exit then goes ahead
// without the guard against a second press.
void ExitConfirmationPopupController::ConfirmClicked() {
  engine::Object* button = nullptr;
  if (const engine::Label* caption = _confirmButtonText.TryGet()) {
    if (auto* control = caption->GetObject().GetComponentInParent<engine::Selectable>()) button = &control->GetObject();
  }
  ConfirmButton_Click(button);
}

void ExitConfirmationPopupController::ConfirmButton_Click(engine::Object* button) {
  engine::World& world = GetWorld();
  engine::LogDebug("Confirm click");
  if (button != nullptr) {
    auto* control = button->GetComponent<engine::Selectable>();
    // The way to the menu is taken once: a second press finds the button already spent.
    if (control != nullptr && !control->Interactable) return;
    // Spent before any of the steps below, so a repeated press returns above without asking for
    // the scene again.
    if (control != nullptr) control->SetInteractable(false);
  }
  // Hidden tooltips are included, so each is told to close whatever its present state.
  for (core::ITooltip* tooltip : world.FindComponents<core::ITooltip>(/*includeHidden=*/true)) tooltip->CloseTooltip();
  TheGameManager().UpdateGameState(core::GameState::PREGAME);
  // The load is asynchronous: the lines below still run after it is requested, telling other
  // popups to close and clearing the stored flag.
  world.LoadSceneAsync(kMainMenu, engine::LoadMode::Single);
  world.GetMessenger().Broadcast(kClosePopupEvent);
  core::GameServices::Of(world).Prefs().DeleteKey(kClickButtonUnsave);
  world.Destroy(GetObject());
}

void ExitConfirmationPopupController::CancelButton_Click() { CloseWindow(); }

void ExitConfirmationPopupController::CloseWindow() { GetWorld().Destroy(GetObject()); }

// ---- NewGameConfirmController

void NewGameConfirmController::Describe(engine::TypeBuilder<NewGameConfirmController>& type) {
  type.Method("OkButton_Click", &NewGameConfirmController::OkButton_Click)
      .Method("CancelButton_Click", &NewGameConfirmController::CancelButton_Click);
}

// Leaves the window's state to the window manager and does not destroy this object, unlike the
// cancel handlers above.
void NewGameConfirmController::CancelButton_Click() {
  core::UIManager* windows = core::UIManager::Initiate();
  if (windows == nullptr) throw engine::NullReferenceError("There is no window manager");
  windows->CallNewGameConfirm();
}

}  // namespace ui
