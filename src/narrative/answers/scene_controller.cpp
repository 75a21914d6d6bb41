/*
 * Carries the answer chosen on a story page through to its result. The event heard by
 * NextButton_Click leads past the advert to ApplyChosenAnswer and GoToConsequence, and
 * ApplyAnswerChanges then writes the answer into the hero's state. After that either the book's
 * animation takes over or the game manager is told that the scene was shown. SelectedButton holds
 * the choice and _button the answer already applied; comparing the two keeps an answer from being
 * applied twice, so SelectedButton has to be set before the event is sent. The confirm popup takes
 * a shorter way through the same ApplyAnswerChanges.
 */
#include "narrative/answers/scene_controller.h"

#include "core/events.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/game_services.h"
#include "core/managers/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/ui/layout_group.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/answers/scene_animation.h"
#include "narrative/answers/scene_lookup.h"
#include "narrative/consequences/rows.h"
#include "narrative/events.h"
#include "narrative/text/scene_key_injector.h"
#include "narrative/text/text_controller.h"
#include "platform/ads_manager.h"
#include "ui/hud.h"
#include "ui/layout_widgets.h"

namespace narrative {

namespace {

// ApplyChosenAnswer writes 0 under this preference key and OnApplicationQuit deletes it, so both
// have to use the same spelling.
constexpr std::string_view kClickButtonUnsave = "ClickButtonUnsave";

// For objects an answer cannot be applied without: a null becomes an exception that names what is
// absent. The reference is borrowed, not owned.
template <class T>
T& Required(T* instance, std::string_view what) {
  if (instance == nullptr) throw engine::NullReferenceError("There is no {}", what);
  return *instance;
}

// Gives the serialize helper's own list by reference, so changes made through it land in that list
// and not in a copy.
std::vector<core::CharacterModel>& Characters() {
  return Required(core::CharacterParametersSerializeHelper::Initiate(), "CharacterParametersSerializeHelper")
      .Characters;
}

// An empty asset throws. ApplyAnswerChanges calls this change by change, so the changes made
// before the empty one stay in place.
template <class T>
const T& AssetOf(const engine::Asset<T>& asset, std::string_view what) {
  if (!asset) throw engine::NullReferenceError("An answer's change names no {}", what);
  return *asset.Get();
}

// Hidden children are searched too, so a title that is not on screen yet still gets its text and
// font. Gives nullptr for a missing title object.
engine::Label* TitleLabel(const engine::Handle<engine::Object>& title) {
  const engine::Object* object = title.TryGet();
  return object != nullptr ? object->GetComponentInChildren<engine::Label>(/*includeHidden=*/true) : nullptr;
}

// A missing sound manager or an unset clip means silence, not an error.
void PlayOnce(const engine::Asset<engine::SoundClip>& clip) {
  if (core::SoundManager* sound = core::SoundManager::Instance(); sound != nullptr && clip)
    sound->PlaySingle(*clip.Get());
}

// The answer chosen in the active scene, or nullptr.
const ParameterButtonChanger* ChosenAnswer() {
  // The flow calls from outside any component, so the search starts at the current world. Only the
  // active scene is looked at; a choice held by another loaded scene does not count.
  engine::World& world = engine::World::Current();
  const engine::Scene* scene = world.ActiveScene();
  const SceneController* controller = scene != nullptr ? FindInScene<SceneController>(*scene) : nullptr;
  return controller != nullptr ? controller->SelectedButton.TryGet() : nullptr;
}

}  // namespace

void ExposeAnswerOperations(engine::FlowOperations& flow) {
  // The answer is looked up at each call, not when the operation is exposed. An answer with index
  // 0 still gives a value, which differs from the empty one given before a choice.
  flow.Expose("SceneController.SelectedButton", [](std::span<const engine::Value> /*arguments*/) {
    const ParameterButtonChanger* chosen = ChosenAnswer();
    return chosen != nullptr ? engine::Value(chosen->ButtonIndex) : engine::Value();
  });
  flow.Expose("ParameterButtonChanger.UseConsequence", [](std::span<const engine::Value> /*arguments*/) {
    const ParameterButtonChanger* chosen = ChosenAnswer();
    return chosen != nullptr ? engine::Value(chosen->UseConsequence) : engine::Value();
  });
}

// A scene named "Forest" gives "Forest_Title".
std::string SceneTitleKey(const std::string& sceneName) { return sceneName + "_Title"; }

// ---- CharacterStatusesHandler

void CharacterStatusesHandler::Describe(engine::TypeBuilder<CharacterStatusesHandler>& /*type*/) {}

void CharacterStatusesHandler::Remember(core::CharacterList character, core::CharacterStatus previous) {
  // If one answer moves a character from A to B and then to C, the first call stores A and the
  // second returns here. After BeginAnswer the next answer's change stores C over A. BeginAnswer
  // clears only these flags, so entries of characters the new answer does not touch stay in
  // OldStatuses.
  if (_answerRecorded[character]) return;
  _answerRecorded[character] = true;
  OldStatuses[character] = previous;
}

// ---- SceneController

void SceneController::Describe(engine::TypeBuilder<SceneController>& type) {
  // TitleKey is described here, but Start replaces whatever value it was given. The run's own
  // state, such as _button and _offering, is left out.
  type.Field("SceneSFX", &SceneController::SceneSFX)
      .Field("Title", &SceneController::Title)
      .Field("TitleKey", &SceneController::TitleKey)
      .Field("WindowCanvasGroup", &SceneController::WindowCanvasGroup)
      .Field("IsButtonClicked", &SceneController::IsButtonClicked)
      .Field("SelectedButton", &SceneController::SelectedButton)
      .Field("_leftPage", &SceneController::_leftPage)
      .Field("_rightPage", &SceneController::_rightPage)
      .Method("SetButtonClickedState", &SceneController::SetButtonClickedState)
      .Method("SetButtonUnclickedState", &SceneController::SetButtonUnclickedState)
      .Method("GetButtonClickedState", &SceneController::GetButtonClickedState)
      .Method("RecalculateLayout", &SceneController::RecalculateLayout)
      .Method("InitializationScene", &SceneController::InitializationScene)
      .Method("OnDeselect", &SceneController::OnDeselect);
}

void SceneController::OnCreate() {
  // The scene that is being made is not yet the active one: the controller names its own.
  if (core::GameManager* game = core::GameManager::Instance()) {
    game->SetLastOpenScene(GetObject().GetScene().Name());
  } else {
    // The scene goes on without a game manager; only the remembered name is lost.
    engine::LogError("[SceneController] There is no game manager to remember {}", GetObject().GetScene().Name());
  }
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
  Listen(kGoToConsequenceEvent, [this] { NextButton_Click(); });
  // TurnPageConsequence sends this event with the object it sits on.
  Listen(kShowConsequence, [this](engine::Object* page) { ShowConsequence(page); });
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(TitleLabel(Title));
}

void SceneController::Start() {
  // Has to come before SetTitleText, which translates this key.
  TitleKey = SceneTitleKey(GetObject().GetScene().Name());
  SetTitleText();
  if (core::UIManager* ui = core::UIManager::Initiate()) {
    ui->CurrentScenePrefab = &GetObject();
    if (engine::Object* window = ui->OpenedWindow()) GetWorld().Destroy(*window);
  }
  if (core::GameManager* game = core::GameManager::Instance()) {
    // The listener may be called repeatedly, since InitializationScene acts only on its first
    // call.
    _sceneAnimationStart = game->OnSceneAnimationStart.AddListener([this] { InitializationScene(); });
  }
  StartRoutine(LayOutRightPage());
}

// Keeps the right page active but transparent for 0.2 seconds, so that it can be laid out unseen,
// then leaves it inactive and opaque, ready for whoever activates it.
engine::Routine SceneController::LayOutRightPage() {
  // A scene resumed past its page turn shows its pages at once; the page it shows is then left as it is, or the
  // answers it leads to would stay hidden for good.
  const auto shownAlready = [this] {
    // Asked again after each wait, because the pages may be shown in between. If that happens 0.2
    // seconds in, the first step has run, but the second is skipped and does not hide the page
    // being read.
    const auto* animation = GetObject().GetComponent<SceneAnimationController>();
    return animation != nullptr && animation->PagesShown();
  };
  co_await engine::Seconds(0.1);
  if (engine::CanvasGroup* page = _rightPage.TryGet(); page != nullptr && !shownAlready()) {
    page->Alpha = 0;
    page->GetObject().SetActive(true);
  }
  co_await engine::Seconds(0.2);
  // The handle is resolved anew, since the page may have been destroyed during the wait.
  if (engine::CanvasGroup* page = _rightPage.TryGet(); page != nullptr && !shownAlready()) {
    page->Alpha = 1;
    page->GetObject().SetActive(false);
  }
}

void SceneController::Update() {
  const core::UIManager* ui = core::UIManager::Initiate();
  if (engine::CanvasGroup* group = WindowCanvasGroup.TryGet(); group != nullptr && ui != nullptr) {
    // Set again each frame, so an alpha given to this group elsewhere lasts only until the next
    // update. The group's object stays active either way.
    group->Alpha = ui->SlotEmpty ? 1.0F : 0.0F;
  }
}

void SceneController::OnApplicationQuit() {
  if (core::GameServices::Of(GetWorld()).Store != nullptr) {
    core::GameServices::Of(GetWorld()).Prefs().DeleteKey(kClickButtonUnsave);
  }
}

void SceneController::SetTitleText() {
  if (engine::Label* label = TitleLabel(Title)) label->Text = core::Translate(GetWorld(), TitleKey);
}

void SceneController::ChangeLanguageEventHandler() {
  SetTitleText();
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(TitleLabel(Title));
}

void SceneController::InitializationScene() {
  if (_isInitialized) return;
  // Set before the sound is looked for, so a first call without a sound manager or clip is not
  // made up for later.
  _isInitialized = true;
  if (core::SoundManager* sound = core::SoundManager::Instance(); sound != nullptr && SceneSFX) {
    sound->PlaySceneSFX(*SceneSFX.Get());
  }
}

void SceneController::NextButton_Click() {
  // Every story scene hears the event; only the one whose answer was just chosen, and only once, answers it.
  ParameterButtonChanger* chosen = SelectedButton.TryGet();
  // A repeated event during the advert stops at _offering. Once the answer is applied, _button
  // equals the selection and stops it too. Selecting a different answer passes again.
  if (chosen == nullptr || chosen == _button.TryGet() || _offering) return;
  // Has to be set before the advert is asked for: the continuation clears it and can run at once,
  // as in the branch without an advert manager. Set afterwards, it would stay true and block later
  // choices.
  _offering = true;
  // Holds a handle instead of a plain pointer, because the scene may be gone by the time the
  // advert ends.
  auto continuation = [controller = engine::Handle<SceneController>(this)] {
    if (SceneController* alive = controller.TryGet()) alive->ApplyChosenAnswer();
  };
  if (platform::AdsManager* ads = platform::AdsManager::Instance()) {
    ads->ShowInterstitial(platform::AdSource::SelectResults, continuation);
  } else {
    continuation();
  }
}

void SceneController::ApplyChosenAnswer() {
  // Cleared before the early return below, so that a lost answer does not block the next choice.
  _offering = false;
  IsButtonClicked = false;
  // Read again rather than passed along from NextButton_Click: the answer may have been destroyed
  // during the advert, and the one selected now is the one applied.
  ParameterButtonChanger* chosen = SelectedButton.TryGet();
  if (chosen == nullptr) {
    engine::LogError("[SceneController] {}: the chosen answer is gone", Path());
    return;
  }
  if (core::GameServices::Of(GetWorld()).Store != nullptr) {
    core::GameServices::Of(GetWorld()).Prefs().SetInt(kClickButtonUnsave, 0);
  }
  GoToConsequence(*chosen);
  if (const core::SoundManager* sound = core::SoundManager::Instance()) PlayOnce(sound->ChoiseButtonClickSFX);
  const core::GameManager* game = core::GameManager::Instance();
  // Sent after the changes are made, so listeners find the hero's state with this answer in it.
  GetWorld().GetMessenger().Broadcast(core::kWriteAnswerInLog, game != nullptr ? game->OpenedSceneName() : "",
                                      chosen->ButtonIndex);
  RecalculateLayout();
}

void SceneController::GoToConsequence(ParameterButtonChanger& button) {
  // Marks the answer as applied before anything else, so a repeated event is ignored from here on.
  _button = &button;
  ApplyAnswerChanges(GetWorld(), button, /*rememberStatuses=*/true);
  if (button.UseConsequence) {
    auto* animation = GetObject().GetComponent<SceneAnimationController>();
    if (animation == nullptr) throw engine::NullReferenceError("{} has no scene animation controller", Path());
    // The animation moves the game on when it ends, so this branch returns without marking the
    // scene as shown.
    StartRoutine(animation->AlphaAnim(button, *_leftPage, *_rightPage));
    return;
  }
  Required(core::GameManager::Instance(), "game manager").MarkSceneAsShown();
}

void SceneController::ResumeChosen(ParameterButtonChanger& button) {
  // With both handles equal, NextButton_Click takes the answer as already applied, so no second
  // advert, change or log entry follows.
  SelectedButton = &button;
  _button = &button;
}

void SceneController::ShowConsequence(engine::Object* page) {
  // Hides the page, whatever the method's name suggests. The sender chooses the object, and null
  // is ignored.
  if (page != nullptr) page->SetActive(false);
}

void SceneController::RecalculateLayout() {
  auto* recalculator = GetObject().GetComponent<ui::LayoutRecalculator>();
  // Added on first use and found again by later calls, so the object does not gather several.
  if (recalculator == nullptr) recalculator = GetObject().AddComponent<ui::LayoutRecalculator>();
  recalculator->RecalculateLayout<ParameterComponent, engine::HorizontalLayoutGroup>(GetObject());
  recalculator->RecalculateLayout<ParameterComponent, engine::VerticalLayoutGroup>(GetObject());
}

void SceneController::OnSelect(engine::Object* button) {
  // Stored before the null check, so selecting null makes a later OnDeselect do nothing. The
  // button held before is not reset here; call OnDeselect first if it should return to normal.
  _hudButton = button;
  if (button == nullptr) return;
  if (auto* hud = button->GetComponent<ui::HudButtonBehavior>()) hud->PressButton();
}

// The handle is kept, so HudButton still gives the button after it is deselected.
void SceneController::OnDeselect() {
  engine::Object* button = _hudButton.TryGet();
  if (button == nullptr) return;
  if (auto* hud = button->GetComponent<ui::HudButtonBehavior>()) hud->NormalButton();
}

// ---- Applying an answer

void ApplyAnswerChanges(engine::World& world, const ParameterButtonChanger& button, bool rememberStatuses) {
  // Fetched first, so without a manager this throws before anything has changed.
  core::ParametersManager& hero = Required(core::ParametersManager::Instance(), "ParametersManager");
  for (const ParameterButtonChanger::Param& change : button.Parameters) {
    hero.SetParameterValue(AssetOf(change.Name, "parameter"), change.Value);
    hero.OnBeforeSerialize();
  }
  // Fetched even for an answer with no relations or statuses, so the serialize helper has to exist
  // for any answer.
  std::vector<core::CharacterModel>& characters = Characters();
  for (const ParameterButtonChanger::Relation& change : button.Relations) {
    hero.SetCharacterRelation(AssetOf(change.Character, "character"), change.Value, characters);
  }
  // Null either because the caller did not ask for it or because the world has none; the error
  // below is logged only in the second case.
  CharacterStatusesHandler* handler =
      rememberStatuses ? world.FindComponent<CharacterStatusesHandler>(/*includeHidden=*/true) : nullptr;
  if (handler != nullptr) handler->BeginAnswer();
  // Only the memory of the old statuses is lost then; the new ones are still applied below.
  if (rememberStatuses && handler == nullptr && !button.Statuses.empty()) {
    engine::LogError("[SceneController] No CharacterStatusesHandler keeps the statuses before {}",
                     button.GetObject().Path());
  }
  for (const ParameterButtonChanger::Status& change : button.Statuses) {
    const core::Character& character = AssetOf(change.Character, "character");
    // Has to come before the change on the next line, or the new status would be recorded as the
    // previous one.
    if (handler != nullptr) handler->Remember(character.Name(), hero.GetCharacterStatus(character, characters));
    hero.SetParameterValue(character, change.CurrentStatus, characters);
  }
}

// ---- Small companions

void ConfirmPopupController::Describe(engine::TypeBuilder<ConfirmPopupController>& type) {
  type.Method("ConfirmButton_Click", &ConfirmPopupController::ConfirmButton_Click);
}

void ConfirmPopupController::Start() {
  engine::World& world = GetWorld();
  // Looks through the whole world, not just the popup's own scene, and keeps what it found at the
  // start.
  _sceneController = world.FindComponent<SceneController>(/*includeHidden=*/true);
}

void ConfirmPopupController::ConfirmButton_Click() {
  // A missing controller and a missing selection end in the same exception. Hiding the popup comes
  // last, so it stays open in that case.
  ParameterButtonChanger* selected = _sceneController ? _sceneController->SelectedButton.TryGet() : nullptr;
  if (selected == nullptr) throw engine::NullReferenceError("{}: no answer is selected", Path());
  GoToConsequence(*selected);
  GetObject().SetActive(false);
}

void ConfirmPopupController::GoToConsequence(ParameterButtonChanger& button) {
  // Records no previous statuses, so CharacterStatusesHandler keeps those of an earlier answer.
  // The scene controller's _button is not set on this path either.
  ApplyAnswerChanges(GetWorld(), button, /*rememberStatuses=*/false);
  if (!button.UseConsequence) {
    Required(core::GameManager::Instance(), "game manager").MarkSceneAsShown();
    return;
  }
  // The main container and the consequence are each optional: without the first, the second is
  // still shown.
  if (engine::Object* main = button.MainContainer.TryGet()) {
    if (auto* text = main->GetComponentInChildren<TextController>(/*includeHidden=*/true)) text->Unsubscribe();
    main->SetActive(false);
  }
  if (engine::Object* consequence = button.Consequence.TryGet()) consequence->SetActive(true);
}

void TurnPageConsequence::Describe(engine::TypeBuilder<TurnPageConsequence>& type) {
  type.Method("ShowConsequence", &TurnPageConsequence::ShowConsequence);
}

// Sends its own object, which SceneController::ShowConsequence then deactivates; with no such
// controller listening, the page stays.
void TurnPageConsequence::ShowConsequence() { GetWorld().GetMessenger().Broadcast(kShowConsequence, &GetObject()); }

void SceneTransitionEnabler::Describe(engine::TypeBuilder<SceneTransitionEnabler>& type) {
  type.Field("Parent", &SceneTransitionEnabler::Parent).Method("ChangeState", &SceneTransitionEnabler::ChangeState);
}

// Additive loading keeps the story's scene loaded beside the new one.
void SceneTransitionEnabler::Start() { GetWorld().LoadScene("ChapterWindow", engine::LoadMode::Additive); }

void SceneTransitionEnabler::ChangeState() const {
  // Works in one direction only: nothing here activates the parent again, and an unset parent is
  // ignored.
  if (engine::Object* parent = Parent.TryGet()) parent->SetActive(false);
}

}  // namespace narrative
