/*
 * Runs the loading screen that shows the hero's life as a time line and then lets the player on
 * into the story. Start sets a routine going that moves the slider from the start of the current
 * chapter to the hero's place in it, marks chapter items as it passes them, and finally decides
 * whether the continue button appears. Pressing that button loads nothing directly: it broadcasts
 * the start of the transition, SceneTransitionDissolve answers by triggering its animator, and its
 * LoadScene broadcasts the end, upon which the screen opens the next scene and unloads itself. The
 * two classes share no pointers, just these two messages. The slider, the age text and the reached
 * marks are shared by the routine, the hover handler and the reset.
 */
#include "windows/loading/game_loading_screen_behaviour.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/events.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/ui/selectable.h"
#include "engine/world/world.h"
#include "save/save_load_manager.h"
#include "ui/popups/popup_text.h"
#include "windows/loading/loading_events.h"
#include "windows/restart/restart_events.h"

namespace windows {

namespace {

constexpr std::string_view kMainMenu = "MainMenu";
// Opened by AutomaticSceneLoad when the game manager has no last scene to go back to.
constexpr std::string_view kFirstStoryScene = "Disclaimer";
// Whether the player has asked to restart; the story is continued from here only when it says exactly this.
constexpr std::string_view kPlayerWantRestart = "PlayerWantRestart";
constexpr std::string_view kNoRestart = "No";
// The progress-mode screen holds the finished time line this long before it lets the player on.
constexpr double kProgressModeHold = 2;

// Throws instead of returning null, so callers use the reference without a check of their own.
core::GameManager& TheGameManager() {
  core::GameManager* manager = core::GameManager::Instance();
  if (manager == nullptr) throw engine::NullReferenceError("There is no game manager");
  return *manager;
}

int HeroAge() {
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("There is no parameters manager");
  return hero->Age();
}

// A missing parameter counts as a wish to restart, as any value but "No" does.
bool PlayerWantsToGoOn() {
  // With no controller the answer is false, so the run ends with the continue button hidden.
  const core::KeyChapterParametersController* parameters = core::KeyChapterParametersController::Initiate();
  if (parameters == nullptr) return false;
  const auto& all = parameters->AllKeyParameters;
  const auto found = std::ranges::find(all, kPlayerWantRestart, &core::KeyChapterParameterModel::Name);
  return found != all.end() && found->Value == kNoRestart;
}

// An unset handle is passed over, so a variant of the screen may leave out panels it does not
// have.
void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* target = object.TryGet()) target->SetActive(shown);
}

void StopTakingInput(engine::Object* button) {
  if (button == nullptr) return;
  if (auto* control = button->GetComponent<engine::Selectable>()) control->SetInteractable(false);
}

}  // namespace

// The strings are the names under which content reaches these members, so they have to change
// together with the content that uses them.
void GameLoadingScreenBehaviour::Describe(engine::TypeBuilder<GameLoadingScreenBehaviour>& type) {
  using T = GameLoadingScreenBehaviour;
  type.Field("_windowSfx", &T::_windowSfx)
      .Field("_slider", &T::_slider)
      .Field("_ageTmp", &T::_ageTmp)
      .Field("_blockPanel", &T::_blockPanel)
      .Field("_topPanel", &T::_topPanel)
      .Field("_continueButton", &T::_continueButton)
      .Field("_restartHelpTextBox", &T::_restartHelpTextBox)
      .Field("_container", &T::_container)
      .Field("_childRatio", &T::_childRatio)
      .Field("_teenRatio", &T::_teenRatio)
      .Field("_youthRatio", &T::_youthRatio)
      .Field("_peaceRatio", &T::_peaceRatio)
      .Field("_warRatio", &T::_warRatio)
      .Field("_childScale", &T::_childScale)
      .Field("_teenScale", &T::_teenScale)
      .Field("_youthScale", &T::_youthScale)
      .Field("_peaceScale", &T::_peaceScale)
      .Field("_warScale", &T::_warScale)
      .Field("_childAgeScale", &T::_childAgeScale)
      .Field("_teenAgeScale", &T::_teenAgeScale)
      .Field("_youthAgeScale", &T::_youthAgeScale)
      .Field("_peaceAgeScale", &T::_peaceAgeScale)
      .Field("_warAgeScale", &T::_warAgeScale)
      .Field("_childItem", &T::_childItem)
      .Field("_teenItem", &T::_teenItem)
      .Field("_youthItem", &T::_youthItem)
      .Field("_peaceItem", &T::_peaceItem)
      .Field("_warItem", &T::_warItem)
      .Field("_loadingProgressMode", &T::_loadingProgressMode)
      .Field("_windowCanUseEsc", &T::_windowCanUseEsc)
      .Field("_speedOfAnimations", &T::_speedOfAnimations)
      // Content's buttons name no object to pass, so the screen hands over the one it knows.
      .Method("ContinueButton_Click", &T::ContinueClicked)
      .Method("BackToMainMenuButton_Click", &T::BackToMainMenuClicked)
      .Method("LoadChapterItem_Click", &T::LoadChapterItem_Click)
      .Method("ResetSlider", &T::ResetSlider);
}

// Built afresh from the fields on each call, in chapter order: chapter k sits at index k - 1,
// which CheckChapterItems and the hover handler rely on.
TimeLine GameLoadingScreenBehaviour::Line() const {
  return {{
      {_childRatio, _childScale, _childAgeScale},
      {_teenRatio, _teenScale, _teenAgeScale},
      {_youthRatio, _youthScale, _youthAgeScale},
      {_peaceRatio, _peaceScale, _peaceAgeScale},
      {_warRatio, _warScale, _warAgeScale},
  }};
}

// Null means either a chapter outside 1 to 5 or an item that is not set; Reach treats both alike.
LoadChapterItemBehavior* GameLoadingScreenBehaviour::ItemOf(int chapter) const {
  switch (chapter) {
    case 1:
      return _childItem.TryGet();
    case 2:
      return _teenItem.TryGet();
    case 3:
      return _youthItem.TryGet();
    case 4:
      return _peaceItem.TryGet();
    case 5:
      return _warItem.TryGet();
    default:
      return nullptr;
  }
}

// Sets the value without notifying the slider's listeners, so moves made by the animation or by
// hovering do not count as changes by the player.
void GameLoadingScreenBehaviour::SetSlider(float value) const {
  if (engine::Slider* slider = _slider.TryGet()) slider->SetValueWithoutNotify(value);
}

float GameLoadingScreenBehaviour::SliderValue() const {
  const engine::Slider* slider = _slider.TryGet();
  return slider != nullptr ? slider->Value : 0.0F;
}

void GameLoadingScreenBehaviour::Start() {
  core::GameManager& manager = TheGameManager();
  manager.ChangeFontAsset(_ageTmp.TryGet());
  SetSlider(0);
  StartSliderAnimation(CalculateSliderValue());
  Listen(core::kLoadGameComplete, [this] { LoadGameCompleteHandler(); });
  Listen(kLoadChapterItemPointerEnter,
         [this](int chapter, bool isCurrent) { LoadChapterItem_PointerEnter(chapter, isCurrent); });
  Listen(kSceneTransitionCompleteEvent, [this] { AutomaticSceneLoad(); });
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
  // In progress mode the help text keeps whatever state content gave it; otherwise it is hidden
  // for iron man games.
  if (!_loadingProgressMode) SetShown(_restartHelpTextBox, !manager.IronManMode);
  if (engine::Label* age = _ageTmp.TryGet()) age->Text = AgeLine();
  // Lifts the block on Esc while the screen lives; OnDestroy sets it again under the same flag, so
  // a screen that never lifted the block does not touch it.
  if (_windowCanUseEsc) {
    if (core::UIManager* windows = core::UIManager::Initiate()) windows->IsEscButtonBlocked = false;
  }
  if (_windowSfx) {
    if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlaySingle(*_windowSfx.Get());
  }
}

void GameLoadingScreenBehaviour::OnDestroy() {
  if (!_windowCanUseEsc) return;
  if (core::UIManager* windows = core::UIManager::Initiate()) windows->IsEscButtonBlocked = true;
}

std::string GameLoadingScreenBehaviour::AgeInterpretator(int age) const {
  return fmt::format("{0} {1}", age, core::Translate(GetWorld(), YearVerbalFormTerm(age)));
}

std::string GameLoadingScreenBehaviour::DayStageLine() const {
  return core::Translate(GetWorld(), DayStageTerm(TheGameManager().InsurrectionDayStage()));
}

// Chapter 5 is told in stages of the rising's day, not in years: in chapter 4 this gives the
// hero's age with its word for years, in chapter 5 the translated day stage.
std::string GameLoadingScreenBehaviour::AgeLine() const {
  if (TheGameManager().Chapter() > 4) return DayStageLine();
  return AgeInterpretator(HeroAge());
}

float GameLoadingScreenBehaviour::CalculateSliderValue() const {
  const core::GameManager& manager = TheGameManager();
  return SliderValueOf(Line(), manager.Chapter(), HeroAge(), manager.InsurrectionDayStage());
}

void GameLoadingScreenBehaviour::StartSliderAnimation(float total) {
  // A reset starts the run again rather than racing the one under way.
  _sliderRoutine.Stop();
  _sliderRoutine = StartRoutine(SliderAnimation(total));
  if (_loadingProgressMode) return;
  // Outside progress mode the first chapter's item is reached at once, without waiting for the
  // slider to pass its start.
  Reach(1);
  SetShown(_blockPanel, false);
}

// Runs over many frames. The target is fixed when the routine starts, so a later change of age or
// day stage shows on the slider only after a reset.
engine::Routine GameLoadingScreenBehaviour::SliderAnimation(float total) {
  engine::World& world = GetWorld();
  if (engine::Label* age = _ageTmp.TryGet()) age->Text = AgeLine();
  SetShown(_blockPanel, false);
  SetSlider(SliderStartOf(Line(), TheGameManager().Chapter()));
  // A slider cannot pass its maximum, so a target beyond it ends the run there rather than never.
  if (const engine::Slider* slider = _slider.TryGet()) total = std::min(total, slider->MaxValue);
  // The run quickens with age: a hero of 20 adds 0.2 to the configured speed, one of 5 adds 0.05.
  const float speed = _speedOfAnimations + static_cast<float>(HeroAge()) / 100.0F;
  while (SliderValue() < total) {
    SetSlider(SliderValue() + static_cast<float>(world.DeltaTime()) * speed);
    CheckChapterItems();
    co_await engine::NextFrame();
  }
  // The last step may overshoot: with a target of 0.50, a slider at 0.49 and a step of 0.02, the
  // loop ends at 0.51 and this brings it back to 0.50. A start already beyond the target skips the
  // loop and is pulled back here too.
  if (SliderValue() > total) SetSlider(total);
  if (_loadingProgressMode) co_await engine::Seconds(kProgressModeHold);
  SetShown(_topPanel, true);
  // From here on hovering over chapter items may move the slider; earlier it would have fought
  // with the loop above.
  _isSliderAnimationDone = true;
  SetShown(_continueButton, PlayerWantsToGoOn());
}

// An item needs both the slider at or past the start of its stretch and a hero who has got that
// far. In chapter 3, items 4 and 5 stay unreached wherever the slider stands.
void GameLoadingScreenBehaviour::CheckChapterItems() {
  const TimeLine line = Line();
  const int chapter = TheGameManager().Chapter();
  for (int k = 1; k <= 5; ++k) {
    if (SliderValue() >= line[static_cast<std::size_t>(k - 1)].Scale.X && chapter >= k) Reach(k);
  }
}

void GameLoadingScreenBehaviour::Reach(int chapter) {
  // The index is checked, so a chapter below 1 throws before the item is even looked up.
  bool& reached = _itemsReached.at(static_cast<std::size_t>(chapter - 1));
  LoadChapterItemBehavior* item = ItemOf(chapter);
  // The mark is set only when there is an item, and nothing here clears it. Each item is therefore
  // switched once, though CheckChapterItems calls this every frame and a reset runs the line
  // again.
  if (reached || item == nullptr) return;
  reached = true;
  item->SetItemInteractive(_loadingProgressMode);
}

// Previews a chapter on the time line. Another chapter shows the start of its stretch, the current
// one the hero's own place; a number outside 1 to 5 changes nothing.
void GameLoadingScreenBehaviour::LoadChapterItem_PointerEnter(int chapter, bool isCurrentChapter) {
  if (!_isSliderAnimationDone) return;
  const TimeLine line = Line();
  const int age = HeroAge();
  engine::Label* ageLine = _ageTmp.TryGet();
  if (chapter >= 1 && chapter <= 4) {
    const ChapterStretch& stretch = line[static_cast<std::size_t>(chapter - 1)];
    const int startAge = StartAgeOf(stretch);
    if (!isCurrentChapter) {
      SetSlider(stretch.Scale.X);
      if (ageLine != nullptr) ageLine->Text = AgeInterpretator(startAge);
    } else {
      // At the very start of a chapter the stretch's own start is used in place of the calculated
      // value. If a stretch starts at age 10, a hero of 10 gets its X and a hero of 12 the
      // calculated position.
      SetSlider(age == startAge ? stretch.Scale.X : CalculateSliderValue());
      if (ageLine != nullptr) ageLine->Text = AgeInterpretator(age);
    }
  } else if (chapter == 5) {
    const bool atStart = !isCurrentChapter || age == StartAgeOf(line[4]);
    SetSlider(atStart ? line[4].Scale.X : CalculateSliderValue());
    // The fifth chapter shows the present day stage even when it is not the current one, as it has
    // no age line.
    if (ageLine != nullptr) ageLine->Text = DayStageLine();
  }
  engine::LogDebug("===-== SLider pointer enter {}", SliderValue());
}

void GameLoadingScreenBehaviour::ContinueButton_Click(engine::Object* button) {
  StopTakingInput(button);
  // Cuts off clicks on everything in the container, not just this button, so no other choice can
  // be made while the transition plays.
  if (engine::CanvasGroup* container = _container.TryGet()) container->BlocksRaycasts = false;
  GetWorld().GetMessenger().Broadcast(kStartSceneTransitionEvent);
}

// Picks where the story resumes. The main menu, or a listed scene already shown, fires the click
// trigger instead of loading; a listed scene not yet shown, or an unlisted one, is loaded by name.
void GameLoadingScreenBehaviour::AutomaticSceneLoad() {
  core::GameManager& manager = TheGameManager();
  const std::string last = manager.LastOpenScene();
  if (last != kMainMenu) {
    const auto& shown = manager.ShowedScenesList();
    const auto entry = std::ranges::find(shown, last, &core::ShowedScenes::SceneName);
    if (entry != shown.end()) {
      if (entry->IsShowed) {
        manager.ClickTriggerEvent();
      } else {
        manager.LoadScene(last);
      }
    } else {
      manager.LoadScene(last.empty() ? std::string(kFirstStoryScene) : last);
    }
  } else {
    manager.ClickTriggerEvent();
  }
  UnloadLoadingScreen();
}

void GameLoadingScreenBehaviour::UnloadLoadingScreen() {
  engine::World& world = GetWorld();
  if (world.UnloadSceneAsync(_loadingProgressMode ? kLoadingScreen : kGameLoadingScreen) != nullptr) return;
  // No scene of that name is loaded: this is the child variant.
  auto& shown = TheGameManager().ShowedScenesList();
  const auto entry = std::ranges::find(shown, kLoadingScreenChild, &core::ShowedScenes::SceneName);
  // The list is held by reference, so the mark outlives this screen: should the child screen be
  // the last open scene later, AutomaticSceneLoad fires the trigger instead of loading it again.
  if (entry != shown.end()) entry->IsShowed = true;
  world.UnloadSceneAsync(kLoadingScreenChild);
}

void GameLoadingScreenBehaviour::LoadGameCompleteHandler() {
  TheGameManager().ClickTriggerEvent();
  StartRoutine(AwaitUnload(std::string(kGameLoadingScreen)));
}

// The name is taken by value because the routine can outlive the caller's argument; a reference
// could dangle after the first wait.
engine::Routine GameLoadingScreenBehaviour::AwaitUnload(std::string scene) {
  const std::shared_ptr<engine::SceneUnload> unload = GetWorld().UnloadSceneAsync(scene);
  // Nothing to unload under that name, so there is nothing to wait for.
  if (unload == nullptr) co_return;
  while (!unload->IsDone()) co_await engine::EndOfFrame();
}

void GameLoadingScreenBehaviour::LoadChapterItem_Click(int chapter) {
  save::SaveLoadManager* saves = save::SaveLoadManager::Instance();
  // Without a save manager the click throws before any chapter state is touched.
  if (saves == nullptr) throw engine::NullReferenceError("There is no save manager");
  saves->LoadChapterState(chapter);
}

void GameLoadingScreenBehaviour::BackToMainMenuButton_Click(engine::Object* button) {
  StopTakingInput(button);
  // The screen is left once, however often the button is pressed before the menu is in.
  if (engine::CanvasGroup* container = _container.TryGet()) container->BlocksRaycasts = false;
  GetWorld().LoadSceneAsync(kMainMenu, engine::LoadMode::Single);
}

void GameLoadingScreenBehaviour::ChangeLanguageEventHandler() {
  // Writes the hero's own line again, replacing a start age that hovering may have left there. The
  // slider stays where it is.
  if (engine::Label* age = _ageTmp.TryGet()) age->Text = AgeLine();
}

// Works out the target anew, so the rerun takes in any change of chapter, age or day stage since
// the last one.
void GameLoadingScreenBehaviour::ResetSlider() { StartSliderAnimation(CalculateSliderValue()); }

// ---- SceneTransitionDissolve

void SceneTransitionDissolve::Describe(engine::TypeBuilder<SceneTransitionDissolve>& type) {
  type.Method("LoadScene", &SceneTransitionDissolve::LoadScene);
}

void SceneTransitionDissolve::OnCreate() {
  _animator = GetObject().GetComponent<engine::Animator>();
  // The animator is looked up through its handle at each broadcast, so one that is absent or gone
  // by then is passed over.
  Listen(kStartSceneTransitionEvent, [this] {
    if (engine::Animator* animator = _animator.TryGet()) animator->SetTrigger("Play");
  });
}

// Despite its name it loads nothing itself: it reports the transition as complete, and the loading
// screen's listener chooses and opens the scene.
void SceneTransitionDissolve::LoadScene() { GetWorld().GetMessenger().Broadcast(kSceneTransitionCompleteEvent); }

}  // namespace windows
