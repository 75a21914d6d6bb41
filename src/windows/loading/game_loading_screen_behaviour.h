#pragma once

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/content/assets.h"
#include "engine/media/sound_clip.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"
#include "windows/loading/loading_rules.h"
#include "windows/restart/load_chapter_item_behavior.h"

namespace windows {

// The screen between a loaded game (or a restarted chapter, a death, a progress point of the flow) and the story
// scene that follows. It shows where the hero's life stands on the time line of the five chapters, and from it the
// player goes on with the story, restarts a chapter already reached, or returns to the main menu. One component
// serves the four loading scenes; the progress-mode one only shows the time line.
class GameLoadingScreenBehaviour : public engine::Component {
 public:
  static constexpr std::string_view kGameLoadingScreen = "GameLoadingScreen";
  static constexpr std::string_view kLoadingScreen = "LoadingScreen";
  static constexpr std::string_view kLoadingScreenChild = "LoadingScreen_Child";

  static void Describe(engine::TypeBuilder<GameLoadingScreenBehaviour>& type);

  // ---- From scene data
  // NOLINTBEGIN(readability-identifier-naming): the names that scene content calls them by
  void ContinueButton_Click(engine::Object* button);
  void BackToMainMenuButton_Click(engine::Object* button);
  void LoadChapterItem_Click(int chapter);
  void ResetSlider();

  // ---- Messenger handlers
  void LoadGameCompleteHandler();
  void LoadChapterItem_PointerEnter(int chapter, bool isCurrentChapter);
  void AutomaticSceneLoad();
  void ChangeLanguageEventHandler();
  // NOLINTEND(readability-identifier-naming)

  // "{age} {year form}".
  std::string AgeInterpretator(int age) const;
  float CalculateSliderValue() const;
  void StartSliderAnimation(float total);
  bool IsSliderAnimationDone() const { return _isSliderAnimationDone; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ContinueClicked() { ContinueButton_Click(_continueButton.TryGet()); }
  void BackToMainMenuClicked() { BackToMainMenuButton_Click(nullptr); }
  engine::Routine SliderAnimation(float total);
  engine::Routine AwaitUnload(std::string scene);
  void CheckChapterItems();
  void Reach(int chapter);
  std::string AgeLine() const;
  std::string DayStageLine() const;
  void UnloadLoadingScreen();
  TimeLine Line() const;
  LoadChapterItemBehavior* ItemOf(int chapter) const;
  void SetSlider(float value) const;
  float SliderValue() const;

  engine::Asset<engine::SoundClip> _windowSfx;
  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Label> _ageTmp;
  engine::Handle<engine::Object> _blockPanel;
  engine::Handle<engine::Object> _topPanel;
  engine::Handle<engine::Object> _continueButton;
  engine::Handle<engine::Object> _restartHelpTextBox;
  engine::Handle<engine::CanvasGroup> _container;
  float _childRatio = 0;
  float _teenRatio = 0;
  float _youthRatio = 0;
  float _peaceRatio = 0;
  float _warRatio = 0;
  engine::Vec2 _childScale;
  engine::Vec2 _teenScale;
  engine::Vec2 _youthScale;
  engine::Vec2 _peaceScale;
  engine::Vec2 _warScale;
  engine::Vec2 _childAgeScale;
  engine::Vec2 _teenAgeScale;
  engine::Vec2 _youthAgeScale;
  engine::Vec2 _peaceAgeScale;
  engine::Vec2 _warAgeScale;
  engine::Handle<LoadChapterItemBehavior> _childItem;
  engine::Handle<LoadChapterItemBehavior> _teenItem;
  engine::Handle<LoadChapterItemBehavior> _youthItem;
  engine::Handle<LoadChapterItemBehavior> _peaceItem;
  engine::Handle<LoadChapterItemBehavior> _warItem;
  bool _loadingProgressMode = false;
  bool _windowCanUseEsc = false;
  float _speedOfAnimations = 1;
  bool _isSliderAnimationDone = false;
  engine::RoutineHandle _sliderRoutine;
  // Items already reached keep their look when the time line runs again, so a pressed one still shows it.
  std::array<bool, 5> _itemsReached{};
};

// Covers the hand-over from the loading screen to the next scene with a dissolve. Its animation calls LoadScene
// when the screen is covered.
class SceneTransitionDissolve : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SceneTransitionDissolve>& type);
  void LoadScene();

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::Animator> _animator;
};

}  // namespace windows
