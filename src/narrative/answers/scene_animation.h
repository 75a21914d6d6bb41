#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/scene_states.h"
#include "engine/animation/animator.h"
#include "engine/animation/page_curl_book.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"

namespace narrative {

class ParameterButtonChanger;
class SceneController;

// The book of a story scene and its animations, which move the scene's state machine on: it answers each state's
// exit event by playing the next animation and then sending the next state's enter event. It turns the page into a
// scene, fades the cover away to show the pages, turns from the chosen answer to its consequence, switches the
// page to the consequence, and fades the consequence away at the end.
class SceneAnimationController : public engine::Component {
 public:
  engine::Handle<engine::Object> Image;
  engine::Handle<engine::PageCurlBook> BookAnimation;
  // NOLINTBEGIN(readability-identifier-naming): as content names them
  // Alpha per second of every fade here.
  float _animationSpeed = 1;
  engine::Handle<engine::Object> _leftPage;
  engine::Handle<engine::Object> _rightPage;
  // The scene's answers, searched by object name when a loaded game resumes inside a consequence.
  std::vector<engine::Handle<ParameterButtonChanger>> _consequences;
  engine::Handle<SceneController> _sceneController;
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<SceneAnimationController>& type);

  // From the chosen answer to its consequence; ends by entering the game's resolution.
  engine::Routine AlphaAnim(ParameterButtonChanger& chosen, engine::CanvasGroup& leftPage,
                            engine::CanvasGroup& rightPage);
  // The consequence pages fade out; ends by entering the postgame. The button is handed on to whoever shows the
  // objectives and events.
  engine::Routine ConsequenceAlphaAnim(engine::Button* button, engine::CanvasGroup& leftPage,
                                       engine::CanvasGroup& rightPage);
  // The same for a consequence-only scene, which hands on no button.
  engine::Routine ConsequenceAlphaAnim(engine::CanvasGroup& left, engine::CanvasGroup& right);
  // The answer of the name; throws for an empty name.
  ParameterButtonChanger* GetConsequence(const std::string& consequenceName) const;
  void PageStartEventHandler() const;
  void DisableBook() const;
  ParameterButtonChanger* ShownConsequence() const { return _parameterButtonChanger.TryGet(); }

  void StartPageTurnAnimHandler();
  void PregameStateFinishedHandler();
  void InitiateSceneAnimation();
  void SetConsequenceActive();
  void FinishConsequenceAnimationEventHandler();

  // Whether the scene's pages have been shown for reading.
  bool PagesShown() const { return _pagesShown; }

 protected:
  void OnCreate() override;

 private:
  engine::Routine FadeOutConsequence(std::optional<engine::Handle<engine::Button>> ending, engine::CanvasGroup& left,
                                     engine::CanvasGroup& right);
  engine::Routine PageTurn();
  engine::Routine PageFadeOutRoutine();
  engine::CanvasGroup* Cover() const;
  void ShowPagesAndFadeCover();
  void ShowChosenConsequence(ParameterButtonChanger& button);
  // The answer a reopened scene was saved in, made the chosen one; nothing, with the scene handed over, when the
  // scene has no such answer.
  ParameterButtonChanger* ResumedAnswer();
  // Wakes the consequence screen of a reopened scene's answer, with its pages out of sight.
  void WakeConsequence(ParameterButtonChanger& button);
  void ResumeHideAnimation();
  engine::Routine AfterStarts(std::function<void(SceneAnimationController&)> then);

  engine::Handle<ParameterButtonChanger> _parameterButtonChanger;
  engine::Handle<engine::Button> _consequenceButton;
  // The state the game manager held when the scene was made: a loaded game's state, else the first one.
  core::SceneStates _resumedIn = core::SceneStates::SceneState_SHOW_ANIMATION;
  // This scene's own consequence faded out, so its postgame is not a reopened one.
  bool _consequenceFadedOut = false;
  bool _pagesShown = false;
  bool _handedOver = false;
};

// Fades the answers panel in and keeps its layout fresh; the panel takes no presses while it fades.
class ButtonsPanelFadeAnimator : public engine::Component {
 public:
  // NOLINTBEGIN(readability-identifier-naming): as content names them
  float _alphaSpeed = 1;
  engine::Handle<engine::CanvasGroup> _canvasGroup;
  engine::Handle<engine::RectTransform> buttonsGroup;
  bool disableDuringAnim = true;
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<ButtonsPanelFadeAnimator>& type);
  void StartFadeAnimation();
  void RebuildLayout() const;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine FadeIn();
};

// Fades a panel out and hides it.
class ButtonsPanelFadeOutAnimator : public engine::Component {
 public:
  // NOLINTBEGIN(readability-identifier-naming): as content names them
  float _alphaSpeed = 1;
  engine::Handle<engine::CanvasGroup> _canvasGroup;
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<ButtonsPanelFadeOutAnimator>& type);
  void StartFadeOutAnimation();

 protected:
  void Start() override;

 private:
  engine::Routine FadeOut();
};

// On the scene picture: when the text has been read it hides the picture and fades the answers panel in; it also
// cross-fades the picture when a text block changes it.
class EndAnimationHelper : public engine::Component {
 public:
  engine::Handle<engine::Object> Panel;
  bool IsAnimationDone = false;

  static void Describe(engine::TypeBuilder<EndAnimationHelper>& type);

  // The answers present when the panel was last shown.
  static std::vector<engine::Handle<ParameterButtonChanger>>& ButtonsList(engine::World& world);

  void EndAnimation();
  void StartSwappingPicture(const engine::Asset<engine::Picture>& newPicture);
  void SwapPicture();
  void SwapPictureEnd();
  void ShowAnimationDone() { IsAnimationDone = true; }
  void OnFadeConsequenceAnimationFinished();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Image* Picture() const;

  engine::Handle<engine::Animator> _anim;
  engine::Asset<engine::Picture> _oldPicture;
  engine::Asset<engine::Picture> _newScenePicture;
  bool _hidePicture = false;
  bool _swapEnded = true;
  engine::Connection _fadeFinished;
};

// On the overlay over the picture: its show animation ends here.
class ButtonsOverlayBehaviour : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ButtonsOverlayBehaviour>& type);
  void ShowAnimationComplete();
};

// Opens a window's book: the right page turns and the pages fade in.
class MainWindowsBookAnimationController : public engine::Component {
 public:
  engine::Handle<engine::Object> LeftPage;
  engine::Handle<engine::Object> RightPage;
  engine::Handle<engine::PageCurlBook> BookAnimation;

  static void Describe(engine::TypeBuilder<MainWindowsBookAnimationController>& type);

 protected:
  void Start() override;

 private:
  engine::Routine Open() const;
};

// ---- Rules

// One frame of a fade: the alpha moved by the frame's time times the speed, towards the target, and kept within
// 0 .. 1.
float FadeStep(float alpha, float target, float speed, double deltaTime);

}  // namespace narrative
