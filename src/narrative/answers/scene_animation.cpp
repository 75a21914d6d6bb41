/*
 * Leads a scene visually from the turning book to the answers panel, on to the chosen answer's
 * consequence and out again. Most steps are routines that move an alpha a little each frame and
 * then broadcast a messenger event that starts the next stage. SceneAnimationController keeps the
 * chosen answer in _parameterButtonChanger; when a reopened scene has none, it finds the answer by
 * the name stored in the game manager. EndAnimationHelper swaps the scene picture and later
 * replaces it with the answers panel, whose finished fade releases the HUD buttons again.
 */
#include "narrative/answers/scene_animation.h"

#include <optional>

#include <algorithm>

#include "core/events.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_system.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/answers/scene_controller.h"
#include "narrative/consequences/scene_consequence_generator.h"
#include "narrative/events.h"
#include "narrative/text/scene_key_injector.h"
#include "narrative/text/text_controller.h"
#include "ui/layout_widgets.h"

namespace narrative {

namespace {

void BlockHud(bool blocked) {
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->BlockHudButtons(blocked);
}

void PlayPageTurn() {
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayPageTurn();
}

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
  if (engine::Object* found = object.TryGet()) found->SetActive(active);
}

engine::CanvasGroup* GroupOf(const engine::Handle<engine::Object>& object) {
  engine::Object* found = object.TryGet();
  return found != nullptr ? found->GetComponent<engine::CanvasGroup>() : nullptr;
}

// The main pages give way to the consequence: their text stops listening and they are hidden.
void HideMainPages(const ParameterButtonChanger& button) {
  engine::Object* main = button.MainContainer.TryGet();
  if (main == nullptr) return;
  // The text is unsubscribed before its container is hidden, and hidden children are searched as
  // well, so a page that is already out of sight also stops listening.
  if (auto* text = main->GetComponentInChildren<TextController>(/*includeHidden=*/true)) text->Unsubscribe();
  main->SetActive(false);
}

// Runs the layout passes, where the object has a layout group, and then places it at once, so that
// the result counts in the current frame.
void RebuildNow(engine::Object& object) {
  if (auto* layout = object.GetComponent<engine::LayoutGroup>()) ui::LayoutRecalculator::RunLayoutPasses(*layout);
  engine::UiSystem::PlaceNow(object);
}

// Wrapped in a type of its own because the world's statics are looked up by type;
// EndAnimationHelper::ButtonsList hands out the list inside.
struct ShownAnswers {
  std::vector<engine::Handle<ParameterButtonChanger>> Buttons;
};

}  // namespace

// Moves alpha towards target by speed times deltaTime and never past it. With alpha 0.95, target
// 1, speed 2 and a frame of 0.05 seconds the step is 0.1, and 1.05 is cut to 1. The fade loops
// rely on this exact end value to stop, and on a speed above zero to get there.
float FadeStep(float alpha, float target, float speed, double deltaTime) {
  const auto step = static_cast<float>(deltaTime) * speed;
  return target > alpha ? std::min(target, alpha + step) : std::max(target, alpha - step);
}

// ---- SceneAnimationController

void SceneAnimationController::Describe(engine::TypeBuilder<SceneAnimationController>& type) {
  using S = SceneAnimationController;
  type.Field("Image", &S::Image)
      .Field("_animationSpeed", &S::_animationSpeed)
      .Field("_leftPage", &S::_leftPage)
      .Field("_rightPage", &S::_rightPage)
      .Field("BookAnimation", &S::BookAnimation)
      .Field("_consequences", &S::_consequences)
      .Field("_sceneController", &S::_sceneController)
      .Method("PageStartEventHandler", &S::PageStartEventHandler)
      .Method("DisableBook", &S::DisableBook);
}

void SceneAnimationController::OnCreate() {
  // Keeps the state in which the scene was opened. CurrentState moves on while the scene runs, so
  // the later checks for a reopened scene cannot read it from the game manager.
  if (const core::GameManager* game = core::GameManager::Instance()) _resumedIn = game->CurrentState;
  Listen(kStartPageTurnAnim, [this] { StartPageTurnAnimHandler(); });
  Listen(kPregameStateFinished, [this] { PregameStateFinishedHandler(); });
  Listen(core::kStartGameSetupStateEvent, [this] { InitiateSceneAnimation(); });
  Listen(kSetConsequenceActiveEvent, [this] { SetConsequenceActive(); });
  Listen(core::kFinishConsequenceAnimationEvent, [this] { FinishConsequenceAnimationEventHandler(); });
  // A scene reopened in its hide animation has no consequence screen awake to hear that the animation is over.
  if (_resumedIn == core::SceneStates::SceneState_HIDE_ANIMATION) {
    Listen(core::kFinishHideAnimationStateEvents, [this] { ResumeHideAnimation(); });
  }
}

engine::CanvasGroup* SceneAnimationController::Cover() const {
  engine::PageCurlBook* book = BookAnimation.TryGet();
  return book != nullptr ? book->GetObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

void SceneAnimationController::StartPageTurnAnimHandler() { StartRoutine(PageTurn()); }

// Opens the scene on a fixed timetable: the book is up for half a second, the pages vanish as it
// turns, and two seconds later the pregame state is announced. The book is looked up again after
// the wait instead of keeping a raw pointer across it.
engine::Routine SceneAnimationController::PageTurn() {
  if (engine::PageCurlBook* book = BookAnimation.TryGet()) book->GetObject().SetActive(true);
  co_await engine::Seconds(0.5);
  PlayPageTurn();
  SetActive(_leftPage, false);
  SetActive(_rightPage, false);
  if (engine::PageCurlBook* book = BookAnimation.TryGet()) book->TurnRightPage();
  co_await engine::Seconds(2);
  GetWorld().GetMessenger().Broadcast(kPregameStateEvent);
}

// Links two stages: the end of the pregame state becomes the request for game setup, and the start
// of the core's setup state then brings InitiateSceneAnimation.
void SceneAnimationController::PregameStateFinishedHandler() {
  GetWorld().GetMessenger().Broadcast(kGameSetupStateEvent);
}

void SceneAnimationController::InitiateSceneAnimation() {
  if (!GetObject().IsActiveSelf()) return;
  BlockHud(false);
  ShowPagesAndFadeCover();
}

// The pages are activated while the book's cover still lies over them; the cover's fade then
// reveals them. Both a fresh scene and one resumed in its consequence come through here.
void SceneAnimationController::ShowPagesAndFadeCover() {
  _pagesShown = true;
  SetActive(_leftPage, true);
  SetActive(_rightPage, true);
  SetActive(Image, true);
  StartRoutine(PageFadeOutRoutine());
}

engine::Routine SceneAnimationController::PageFadeOutRoutine() {
  engine::Handle<engine::CanvasGroup> cover = Cover();
  while (cover && cover->Alpha > 0) {
    cover->Alpha = FadeStep(cover->Alpha, 0, _animationSpeed, GetWorld().DeltaTime());
    co_await engine::NextFrame();
  }
  // Reached at once when there is no cover to fade, so the book is put away in that case too.
  if (engine::PageCurlBook* book = BookAnimation.TryGet()) book->GetObject().SetActive(false);
}

// Takes the reader from the answers to the consequence: the cover fades in, the pages fade out
// beneath it, the book turns, and after two seconds the resolve state is announced and the cover
// fades away again while the consequence text is built. The HUD buttons stay blocked throughout
// and are released by ShowChosenConsequence.
engine::Routine SceneAnimationController::AlphaAnim(ParameterButtonChanger& chosen, engine::CanvasGroup& leftPage,
                                                    engine::CanvasGroup& rightPage) {
  // The routine outlives its first slice: it holds what it works on by handles.
  const engine::Handle<ParameterButtonChanger> button = &chosen;
  const engine::Handle<engine::CanvasGroup> left = &leftPage;
  const engine::Handle<engine::CanvasGroup> right = &rightPage;
  const engine::Handle<SceneAnimationController> self = this;
  engine::World& world = GetWorld();
  BlockHud(true);
  const engine::Handle<engine::CanvasGroup> cover = Cover();
  // Made clear before the book is activated, so that the cover fades in from nothing instead of
  // appearing at once.
  if (cover) cover->Alpha = 0;
  // Both pages stop taking pointer input before the first wait, so no other answer can be pressed
  // during the fade.
  left->BlocksRaycasts = false;
  right->BlocksRaycasts = false;
  if (engine::PageCurlBook* book = BookAnimation.TryGet()) book->GetObject().SetActive(true);
  while (cover && cover->Alpha < 1) {
    cover->Alpha = FadeStep(cover->Alpha, 1, self->_animationSpeed, world.DeltaTime());
    co_await engine::NextFrame();
  }
  // The left page's alpha alone decides how long this loop runs; the right page takes a step in
  // the same frames.
  while (left && left->Alpha > 0) {
    left->Alpha = FadeStep(left->Alpha, 0, self->_animationSpeed, world.DeltaTime());
    if (right) right->Alpha = FadeStep(right->Alpha, 0, self->_animationSpeed, world.DeltaTime());
    co_await engine::NextFrame();
  }
  if (engine::PageCurlBook* book = self->BookAnimation.TryGet()) book->TurnRightPage();
  PlayPageTurn();
  co_await engine::Seconds(2);
  // Stored before the resolve event goes out: SetConsequenceActive takes an empty
  // _parameterButtonChanger as the sign of a reopened scene and would try to resume one.
  self->_parameterButtonChanger = button;
  world.GetMessenger().Broadcast(kGameResolveStateEvent);
  self->StartRoutine(self->PageFadeOutRoutine());
  HideMainPages(*button);
  if (SceneKeyInjector* keys = button->textController.TryGet()) {
    keys->GenerateConsequenceText(button->ButtonIndex);
  } else {
    engine::LogError("[SceneAnimationController] {} has no key injector to build its consequence text",
                     button->GetObject().Path());
  }
}

// An answer whose UseConsequence is false has its consequence object switched off here, yet the
// main pages are hidden and the HUD released all the same.
void SceneAnimationController::ShowChosenConsequence(ParameterButtonChanger& button) {
  if (engine::Object* consequence = button.Consequence.TryGet()) consequence->SetActive(button.UseConsequence);
  HideMainPages(button);
  BlockHud(false);
}

// Has two ways in. After AlphaAnim the chosen answer is known and is shown directly; without one,
// the answer is restored from the stored name first.
void SceneAnimationController::SetConsequenceActive() {
  if (ParameterButtonChanger* button = _parameterButtonChanger.TryGet()) {
    ShowChosenConsequence(*button);
    return;
  }
  // The scene was reopened from a save made inside the consequence.
  ParameterButtonChanger* button = ResumedAnswer();
  if (button == nullptr) return;
  // AlphaAnim, which starts the cover's fade in a scene played through, has not run for a resumed
  // answer, so the pages are shown and the cover faded from here.
  ShowPagesAndFadeCover();
  ShowChosenConsequence(*button);
  // Needs no null test: ResumedAnswer throws when there is no game manager. The stored name is
  // cleared only now because ResumedAnswer looks the answer up by it.
  core::GameManager* game = core::GameManager::Instance();
  game->CurrentConsequene.clear();
  game->CurrentState = core::SceneStates::SceneState_SHOW_ANIMATION;
}

// Finds the answer that was chosen before the save and makes it the current one, here and in the
// scene controller. A null result means that the scene has already been marked as shown, so
// callers must simply return.
ParameterButtonChanger* SceneAnimationController::ResumedAnswer() {
  core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) throw engine::NullReferenceError("There is no game manager to resume {}", Path());
  ParameterButtonChanger* button = nullptr;
  // An empty name is kept away from GetConsequence, which throws on it; here it counts as an
  // answer that was not found.
  if (!game->CurrentConsequene.empty()) button = GetConsequence(game->CurrentConsequene);
  if (button == nullptr) {
    // Nothing can be shown of an answer that the scene does not have: the scene hands over as if it had ended.
    engine::LogError("[SceneAnimationController] {} has no answer \"{}\" to resume; the story goes on",
                     GetObject().GetScene().Name(), game->CurrentConsequene);
    game->CurrentConsequene.clear();
    game->CurrentState = core::SceneStates::SceneState_SHOW_ANIMATION;
    // Keeps ResumeHideAnimation, should its event still arrive, from resuming and handing the
    // scene over a second time.
    _handedOver = true;
    game->MarkSceneAsShown();
    return nullptr;
  }
  _parameterButtonChanger = button;
  if (SceneController* controller = _sceneController.TryGet()) controller->ResumeChosen(*button);
  return button;
}

// Matches the name of the answer's object exactly and returns the first match. Handles whose
// answer is gone are skipped, and an unknown name gives null, while an empty one is an error.
ParameterButtonChanger* SceneAnimationController::GetConsequence(const std::string& consequenceName) const {
  if (consequenceName.empty()) throw engine::Error("message (Parameter 'consequenceName')");
  const auto found = std::ranges::find_if(_consequences, [&](const engine::Handle<ParameterButtonChanger>& answer) {
    return answer && answer->GetObject().Name() == consequenceName;
  });
  return found == _consequences.end() ? nullptr : found->TryGet();
}

engine::Routine SceneAnimationController::ConsequenceAlphaAnim(engine::Button* button, engine::CanvasGroup& left,
                                                               engine::CanvasGroup& right) {
  // Wrapped in a handle even when button is null: a present but empty handle still overwrites
  // _consequenceButton, whereas the nullopt of the other overload leaves it alone.
  return FadeOutConsequence(engine::Handle<engine::Button>(button), left, right);
}

engine::Routine SceneAnimationController::ConsequenceAlphaAnim(engine::CanvasGroup& left, engine::CanvasGroup& right) {
  return FadeOutConsequence(std::nullopt, left, right);
}

// The consequence's end, for an answer's pages and for a scene that is only read alike: only the answer's hands on
// the button of its last page, for the objectives' announcements that follow.
engine::Routine SceneAnimationController::FadeOutConsequence(std::optional<engine::Handle<engine::Button>> ending,
                                                             engine::CanvasGroup& left, engine::CanvasGroup& right) {
  const engine::Handle<engine::CanvasGroup> leftPage = &left;
  const engine::Handle<SceneAnimationController> self = this;
  engine::World& world = GetWorld();
  BlockHud(true);
  world.GetMessenger().Broadcast(kTextBlockHideChangeHUDEvent);
  left.BlocksRaycasts = false;
  // The right page leaves by its own animator, so the loop below steps only the left page's alpha
  // and takes its timing from it.
  if (auto* animator = right.GetObject().GetComponent<engine::Animator>()) animator->SetTrigger("Hide");
  right.BlocksRaycasts = false;
  while (leftPage && leftPage->Alpha > 0) {
    leftPage->Alpha = FadeStep(leftPage->Alpha, 0, self->_animationSpeed, world.DeltaTime());
    co_await engine::NextFrame();
  }
  // The controller can go away during the fade; its members must not be touched then.
  if (!self) co_return;
  if (ending) self->_consequenceButton = *ending;
  // Set before the postgame event goes out, so that FinishConsequenceAnimationEventHandler can
  // tell a postgame reached by this fade from one the scene was reopened in.
  self->_consequenceFadedOut = true;
  BlockHud(false);
  world.GetMessenger().Broadcast(kPostgameStateEvent);
}

// Announces that the consequence's fade is over. The scene counts as reopened only when it was
// opened in the postgame, has not faded a consequence out itself, has no chosen answer and does
// have answers. A scene opened in its postgame with an empty _consequences list therefore takes
// the plain broadcast.
void SceneAnimationController::FinishConsequenceAnimationEventHandler() {
  BlockHud(true);
  const bool resumed = _resumedIn == core::SceneStates::SceneState_POSTGAME && !_consequenceFadedOut &&
                       !_parameterButtonChanger && !_consequences.empty();
  if (!resumed) {
    GetWorld().GetMessenger().Broadcast(kOnEventConsequenceFinishFadeInAnimation, _consequenceButton.TryGet());
    return;
  }
  // A scene reopened in its postgame: the chosen answer's consequence screen wakes, takes the answer's objectives
  // and events, and hears the postgame's end once it has started.
  ParameterButtonChanger* button = ResumedAnswer();
  if (button == nullptr) return;
  WakeConsequence(*button);
  StartRoutine(AfterStarts([](SceneAnimationController& self) {
    // The cast gives the argument the type engine::Button*, as in the broadcast above; a bare
    // nullptr would have a type of its own.
    self.GetWorld().GetMessenger().Broadcast(kOnEventConsequenceFinishFadeInAnimation,
                                             static_cast<engine::Button*>(nullptr));
  }));
}

// Picks up a scene that was saved during its hide animation. It does nothing when an answer is
// already current or when ResumedAnswer has handed the scene over, so a repeated event has no
// further effect.
void SceneAnimationController::ResumeHideAnimation() {
  if (_parameterButtonChanger || _handedOver) return;
  ParameterButtonChanger* button = ResumedAnswer();
  if (button == nullptr) return;
  WakeConsequence(*button);
  StartRoutine(AfterStarts([](SceneAnimationController& self) {
    // Read from the member once the wait is over, not captured, because the answer may have gone
    // in the meantime.
    ParameterButtonChanger* chosen = self._parameterButtonChanger.TryGet();
    SceneConsequenceGenerator* generator = chosen != nullptr ? chosen->ConsequenceGenerator() : nullptr;
    if (generator == nullptr) {
      engine::LogError("[SceneAnimationController] The resumed answer has no consequence screen; the story goes on");
      // The same way out as for an answer that cannot be found: the scene is marked as shown so
      // that the story does not stop here.
      if (core::GameManager* game = core::GameManager::Instance()) {
        game->CurrentState = core::SceneStates::SceneState_SHOW_ANIMATION;
        game->MarkSceneAsShown();
      }
      return;
    }
    // The generator's handler is called directly because the finish event has already been
    // broadcast by the time the screen is awake.
    generator->FinishHideAnimationStateEventsHandler();
  }));
}

// Brings back the chosen answer's consequence screen for its listeners and data, not for reading.
// It activates the screen whatever UseConsequence says, unlike ShowChosenConsequence, and an
// answer without a consequence object gets no further than hiding the main pages.
void SceneAnimationController::WakeConsequence(ParameterButtonChanger& button) {
  HideMainPages(button);
  engine::Object* consequence = button.Consequence.TryGet();
  if (consequence == nullptr) return;
  consequence->SetActive(true);
  // Its pages were read and faded out before the save; they stay out of sight.
  if (auto* group = consequence->GetComponent<engine::CanvasGroup>()) group->Alpha = 0;
  // The answers get their data from the scene's record again, and the consequence screen the answer's objectives
  // and events, which it announces when the postgame or the hide animation is over.
  if (SceneKeyInjector* keys = button.textController.TryGet()) {
    // Init has to come first, as it refills the answers from the scene's record; the text is then
    // generated for the answer's index, which counts from 1.
    keys->Init();
    keys->GenerateConsequenceText(button.ButtonIndex);
  } else {
    engine::LogError("[SceneAnimationController] {} has no key injector to give it its data again",
                     button.GetObject().Path());
  }
}

// Runs a step one frame later. The function is taken by value so that it lives in the routine's
// own frame across the wait; a reference to the caller's temporary would dangle by then.
engine::Routine SceneAnimationController::AfterStarts(std::function<void(SceneAnimationController&)> then) {
  // The components just woken start before the next frame's routines.
  co_await engine::NextFrame();
  then(*this);
}

void SceneAnimationController::PageStartEventHandler() const {
  SetActive(_leftPage, false);
  SetActive(_rightPage, false);
}

void SceneAnimationController::DisableBook() const {
  if (engine::PageCurlBook* book = BookAnimation.TryGet()) book->GetObject().SetActive(false);
}

// ---- The answers panel

void ButtonsPanelFadeAnimator::Describe(engine::TypeBuilder<ButtonsPanelFadeAnimator>& type) {
  type.Field("_alphaSpeed", &ButtonsPanelFadeAnimator::_alphaSpeed)
      .Field("_canvasGroup", &ButtonsPanelFadeAnimator::_canvasGroup)
      .Field("buttonsGroup", &ButtonsPanelFadeAnimator::buttonsGroup)
      .Field("disableDuringAnim", &ButtonsPanelFadeAnimator::disableDuringAnim)
      .Method("StartFadeAnimation", &ButtonsPanelFadeAnimator::StartFadeAnimation)
      .Method("RebuildLayout", &ButtonsPanelFadeAnimator::RebuildLayout);
}

void ButtonsPanelFadeAnimator::Start() {
  core::RegisterGO::Register(GetWorld(), &GetObject());
  if (GetObject().ChildCount() > 0) {
    // The first child, if it has a RectTransform, takes precedence over the group set in content.
    if (auto* rect = GetObject().Child(0).GetComponent<engine::RectTransform>()) buttonsGroup = rect;
  }
  RebuildLayout();
}

// Does nothing while the group is inactive anywhere up its hierarchy, so calling it every frame
// from Update costs no layout work for a hidden panel.
void ButtonsPanelFadeAnimator::RebuildLayout() const {
  engine::RectTransform* group = buttonsGroup.TryGet();
  if (group != nullptr && group->GetObject().IsActiveInHierarchy()) RebuildNow(group->GetObject());
}

void ButtonsPanelFadeAnimator::Update() { RebuildLayout(); }

void ButtonsPanelFadeAnimator::OnEnable() {
  // Looked up before the fade starts because FadeIn copies this handle at its beginning; an empty
  // one would skip the fade.
  _canvasGroup = GetObject().GetComponent<engine::CanvasGroup>();
  if (disableDuringAnim && _canvasGroup) _canvasGroup->BlocksRaycasts = false;
  StartFadeAnimation();
}

void ButtonsPanelFadeAnimator::StartFadeAnimation() { StartRoutine(FadeIn()); }

// Fades the panel in and lays it out again at every step. The closing event is sent even when
// there is no canvas group to fade, since EndAnimationHelper waits for it to release the HUD
// buttons.
engine::Routine ButtonsPanelFadeAnimator::FadeIn() {
  const engine::Handle<engine::CanvasGroup> group = _canvasGroup;
  while (group && group->Alpha < 1) {
    group->Alpha = FadeStep(group->Alpha, 1, _alphaSpeed, GetWorld().DeltaTime());
    RebuildLayout();
    co_await engine::NextFrame();
  }
  RebuildLayout();
  GetWorld().GetMessenger().Broadcast(kStartScenePictureAnimationEvent);
  // Pointer input comes back only at full alpha, undoing what OnEnable switched off, so answers
  // cannot be pressed while they are still appearing.
  if (disableDuringAnim && group) group->BlocksRaycasts = true;
}

void ButtonsPanelFadeOutAnimator::Describe(engine::TypeBuilder<ButtonsPanelFadeOutAnimator>& type) {
  type.Field("_alphaSpeed", &ButtonsPanelFadeOutAnimator::_alphaSpeed)
      .Field("_canvasGroup", &ButtonsPanelFadeOutAnimator::_canvasGroup)
      .Method("StartFadeOutAnimation", &ButtonsPanelFadeOutAnimator::StartFadeOutAnimation);
}

void ButtonsPanelFadeOutAnimator::Start() {
  _canvasGroup = GetObject().GetComponent<engine::CanvasGroup>();
  if (_canvasGroup) _canvasGroup->BlocksRaycasts = false;
}

void ButtonsPanelFadeOutAnimator::StartFadeOutAnimation() {
  // A panel that is already inactive has nothing to fade, and no routine is started for it.
  if (GetObject().IsActiveSelf()) StartRoutine(FadeOut());
}

engine::Routine ButtonsPanelFadeOutAnimator::FadeOut() {
  // The fade may be asked for before Start has looked the group up.
  if (!_canvasGroup) _canvasGroup = GetObject().GetComponent<engine::CanvasGroup>();
  const engine::Handle<engine::CanvasGroup> group = _canvasGroup;
  while (group && group->Alpha > 0) {
    group->Alpha = FadeStep(group->Alpha, 0, _alphaSpeed, GetWorld().DeltaTime());
    co_await engine::NextFrame();
  }
  // Pointer input is restored before the object is deactivated, ready for the next time it is
  // shown.
  if (group) group->BlocksRaycasts = true;
  GetObject().SetActive(false);
}

// ---- EndAnimationHelper

void EndAnimationHelper::Describe(engine::TypeBuilder<EndAnimationHelper>& type) {
  type.Field("Panel", &EndAnimationHelper::Panel)
      .Field("IsAnimationDone", &EndAnimationHelper::IsAnimationDone)
      .Method("EndAnimation", &EndAnimationHelper::EndAnimation)
      .Method("StartSwappingPicture", &EndAnimationHelper::StartSwappingPicture)
      .Method("SwapPicture", &EndAnimationHelper::SwapPicture)
      .Method("SwapPictureEnd", &EndAnimationHelper::SwapPictureEnd)
      .Method("ShowAnimationDone", &EndAnimationHelper::ShowAnimationDone);
}

std::vector<engine::Handle<ParameterButtonChanger>>& EndAnimationHelper::ButtonsList(engine::World& world) {
  return world.Statics<ShownAnswers>().Buttons;
}

engine::Image* EndAnimationHelper::Picture() const { return GetObject().GetComponent<engine::Image>(); }

void EndAnimationHelper::Start() {
  _anim = GetObject().GetComponent<engine::Animator>();
  Listen(kButtonsOverlayShowRoutineCompleteEvent, [this] { EndAnimation(); });
  Listen(kHideChapterPictureEvent, [this] { _hidePicture = true; });
}

// Restores what the picture missed while it was inactive: a picture already hidden gives way to
// the answers again, and an unfinished swap is begun anew.
void EndAnimationHelper::OnEnable() {
  if (_hidePicture) EndAnimation();
  if (!_swapEnded) {
    // A swap that was cut off when the picture was hidden starts again from the picture it left.
    if (engine::Image* image = Picture(); image != nullptr && _oldPicture) image->SetPicture(_oldPicture);
    // Set first because StartSwappingPicture returns early, leaving the flag alone, when there is
    // no image or no picture to swap from; otherwise each later enable would try the same swap
    // again. When the swap does start, it sets the flag back to false.
    _swapEnded = true;
    StartSwappingPicture(_newScenePicture);
  }
}

// Replaces the picture with the answers panel. It is run by the end of the overlay's show
// animation, or by OnEnable when the picture was hidden earlier.
void EndAnimationHelper::EndAnimation() {
  engine::World& world = GetWorld();
  GetObject().SetActive(false);
  if (engine::Object* panel = Panel.TryGet()) {
    panel->SetActive(true);
    if (auto* fade = panel->GetComponent<ButtonsPanelFadeAnimator>()) {
      BlockHud(true);
      // Brought to zero so that the panel fades in from clear, whatever alpha it was left with.
      if (auto* group = panel->GetComponent<engine::CanvasGroup>()) group->Alpha = 0;
      // Connected before the fade is started: a panel without a canvas group broadcasts this event
      // without waiting a single frame, and the HUD would then stay blocked.
      _fadeFinished = world.GetMessenger().Listen(
          kStartScenePictureAnimationEvent, std::function<void()>([this] { OnFadeConsequenceAnimationFinished(); }));
      fade->StartFadeAnimation();
      // Hidden answers are included, so that those shown later have their animators ready too.
      for (ParameterButtonChanger* answer : panel->GetComponentsInChildren<ParameterButtonChanger>(true)) {
        answer->InitAnimator();
      }
    }
  }
  std::vector<engine::Handle<ParameterButtonChanger>>& shown = ButtonsList(world);
  // The list is shared by the whole world, so it is emptied and refilled each time, and it is
  // complete before the event below tells others that the answers are up.
  shown.clear();
  for (ParameterButtonChanger* answer : world.FindComponents<ParameterButtonChanger>()) shown.emplace_back(answer);
  world.GetMessenger().Broadcast(kHideChapterPictureCompleteEvent);
}

void EndAnimationHelper::OnFadeConsequenceAnimationFinished() {
  // Good for one fade only: if the connection stayed, a later fade of the panel could unblock the
  // HUD while another animation keeps it blocked.
  _fadeFinished.Disconnect();
  BlockHud(false);
}

// Starts an animated change of picture; SwapPicture puts the new one in and SwapPictureEnd closes
// the swap. An image that has no picture yet gets the new one at once, without animation, and
// leaves _swapEnded untouched.
void EndAnimationHelper::StartSwappingPicture(const engine::Asset<engine::Picture>& newPicture) {
  engine::Image* image = Picture();
  if (image == nullptr) return;
  if (!image->Source) {
    image->SetPicture(newPicture);
    return;
  }
  _newScenePicture = newPicture;
  // Kept so that OnEnable can go back to this picture when the swap is cut off halfway, even if
  // SwapPicture has already put the new one in.
  _oldPicture = image->Source;
  _anim = GetObject().GetComponent<engine::Animator>();
  if (engine::Animator* animator = _anim.TryGet()) animator->SetTrigger("SwapPictureAnim");
  _swapEnded = false;
}

void EndAnimationHelper::SwapPicture() {
  if (engine::Image* image = Picture()) image->SetPicture(_newScenePicture);
}

// Marks the swap as finished, so a later OnEnable does not repeat it, and sets the same trigger
// that began it.
void EndAnimationHelper::SwapPictureEnd() {
  _swapEnded = true;
  if (engine::Animator* animator = _anim.TryGet()) animator->SetTrigger("SwapPictureAnim");
}

void ButtonsOverlayBehaviour::Describe(engine::TypeBuilder<ButtonsOverlayBehaviour>& type) {
  type.Method("ShowAnimationComplete", &ButtonsOverlayBehaviour::ShowAnimationComplete);
}

// The link from the overlay's show animation to the answers: EndAnimationHelper hears this event
// and runs EndAnimation.
void ButtonsOverlayBehaviour::ShowAnimationComplete() {
  GetWorld().GetMessenger().Broadcast(kButtonsOverlayShowRoutineCompleteEvent);
}

// ---- A window's book

void MainWindowsBookAnimationController::Describe(engine::TypeBuilder<MainWindowsBookAnimationController>& type) {
  type.Field("LeftPage", &MainWindowsBookAnimationController::LeftPage)
      .Field("RightPage", &MainWindowsBookAnimationController::RightPage)
      .Field("BookAnimation", &MainWindowsBookAnimationController::BookAnimation);
}

void MainWindowsBookAnimationController::Start() { StartRoutine(Open()); }

// Turns the book first, then fades the pages in under its cover, and only afterwards fades the
// cover away, so the pages are fully drawn when they come into view.
engine::Routine MainWindowsBookAnimationController::Open() const {
  // The pages fade in by a fixed step a frame, not by time.
  constexpr float kStep = 0.02F;
  const engine::Handle<engine::CanvasGroup> left = GroupOf(LeftPage);
  const engine::Handle<engine::CanvasGroup> right = GroupOf(RightPage);
  engine::PageCurlBook* book = BookAnimation.TryGet();
  const engine::Handle<engine::CanvasGroup> cover =
      book != nullptr ? book->GetObject().GetComponent<engine::CanvasGroup>() : nullptr;
  if (book != nullptr) book->GetObject().SetActive(true);
  co_await engine::Seconds(0.5);
  // Looked up afresh, since the pointer taken before the wait may no longer be valid.
  if (engine::PageCurlBook* turning = BookAnimation.TryGet()) turning->TurnRightPage();
  co_await engine::Seconds(2);
  // At 0.02 a frame, a fade from 0 to 1 takes about 50 frames, and the cover's fade about 50 more.
  // The left page drives the loop: without it the right page is not faded either.
  while (left && left->Alpha < 1) {
    left->Alpha = std::min(1.0F, left->Alpha + kStep);
    if (right) right->Alpha = std::min(1.0F, right->Alpha + kStep);
    co_await engine::NextFrame();
  }
  while (cover && cover->Alpha > 0) {
    cover->Alpha = std::max(0.0F, cover->Alpha - kStep);
    co_await engine::NextFrame();
  }
}

}  // namespace narrative
