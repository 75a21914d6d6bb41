#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/ui_manager.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/references.h"

namespace ui {

// One button of the HUD bar: its three looks, the chapter from which it may be used, and whether it is drawn
// pressed because its window is open. The window it opens presses and releases it through the window manager's
// IButtonEvents; the tooltip handler reads whether it is unlocked and whether it wants its tooltip.
class HudButtonBehavior : public engine::Component,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
 public:
  static void Describe(engine::TypeBuilder<HudButtonBehavior>& type);

  // What a pressed button grows by, so that the open window's button stands out.
  static constexpr engine::Vec2 kPressedGrowth{20, 20};

  int ChapterToUnlock() const { return _chapterToUnlock; }
  bool Unlocked() const { return _unlocked; }
  void SetUnlocked(bool unlocked) { _unlocked = unlocked; }
  bool DontShowTooltip() const { return _dontShowTooltip; }
  void SetDontShowTooltip(bool dontShow) { _dontShowTooltip = dontShow; }
  bool IsButtonClicked() const { return _isButtonClicked; }
  // The size the rectangle had when the button started.
  engine::Vec2 StoredSize() const { return sizeDelta; }

  // The three looks; the work button's changer swaps them for the hero's occupation.
  void SetLooks(engine::Asset<engine::Picture> normal, engine::Asset<engine::Picture> highlighted,
                engine::Asset<engine::Picture> pressed);
  void ShowNormalLook();

  void PressButton();
  void NormalButton();
  // The normal look only; the size and the pressed mark stay.
  void DeselectButton();

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Image> _btnPctr;
  engine::Handle<engine::RectTransform> _rectTransform;
  engine::Asset<engine::Picture> _normalButton;
  engine::Asset<engine::Picture> _highlightedButton;
  engine::Asset<engine::Picture> _pressedButton;
  int _chapterToUnlock = 0;
  bool _unlocked = false;
  engine::Vec2 sizeDelta;  // NOLINT(readability-identifier-naming): as the scenes name it
  bool _dontShowTooltip = false;
  bool _isButtonClicked = false;
};

// The term of the chapter's name that the HUD shows: chapters 2 to 5 their own, every other value the first's.
std::string HudChapterTerm(int chapter);
// Whether a button that unlocks in one chapter may be used in another.
constexpr bool IsUnlockedInChapter(int chapterToUnlock, int chapter) { return chapter >= chapterToUnlock; }

// The HUD bar over every story scene: the year and the chapter, the buttons that open the windows about the hero
// (each from its chapter on), the pause menu, and the main button that brings the story back from an open window.
// It only asks the window manager; it opens and closes nothing itself. Its click handlers are bound in content with
// the pressed button's path from the HUD's own object, since a binding carries no object.
class HudController : public engine::Component {
 public:
  engine::Handle<engine::Label> Year;
  engine::Handle<engine::Label> YearValue;
  engine::Handle<engine::Label> ChapterName;
  engine::Handle<engine::Label> ChapterValue;
  std::vector<engine::Handle<engine::Object>> Buttons;
  // Run once by the next press of the main button that is not blocked, then cleared.
  std::function<void()> backPressedCallback;  // NOLINT(readability-identifier-naming): as its callers name it

  static void Describe(engine::TypeBuilder<HudController>& type);

  // The HUD of the loaded scenes, or nullptr.
  static HudController* Find(engine::World& world);

  // Unlocks each button whose chapter has come; never locks one.
  void CheckHudButtons();
  void TurnBackButton(bool value);

  // ---- What the buttons do; each does nothing while the window manager blocks the HUD.
  // NOLINTBEGIN(readability-identifier-naming): the handlers as the scenes bind them
  void WindowMainButton_Click(engine::Object* sender);
  void WindowDestinyButton_Click(engine::Object* sender);
  void WindowCharacterButton_Click(engine::Object* sender);
  void WindowFamilyButton_Click(engine::Object* sender);
  void WindowRelationsButton_Click(engine::Object* sender);
  void WindowEmpireButton_Click(engine::Object* sender);
  void WindowInquisitionButton_Click(engine::Object* sender);
  void WindowHomeButton_Click(engine::Object* sender);
  void WindowSoulButton_Click(engine::Object* sender);
  void WindowMapButton_Click(engine::Object* sender);
  void WindowInsurrectionButton_Click(engine::Object* sender);
  void WindowSettingsButton_Click(engine::Object* sender);
  // NOLINTEND(readability-identifier-naming)

  engine::Object* MainChapterButton() const { return _mainChapterButton.TryGet(); }
  engine::Object* BackButton() const { return _backButton.TryGet(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  // The button at a path from the HUD's object, for the bindings of content: none for an empty path, an error when
  // there is nothing there.
  engine::Object* SenderAt(const std::string& path) const;
  template <void (HudController::*Handler)(engine::Object*)>
  void ClickFrom(const std::string& senderPath) {
    (this->*Handler)(SenderAt(senderPath));
  }
  // Opens a window for the button, unless the HUD is blocked, and sounds the click.
  void OpenWindow(core::WindowsList window, engine::Object* sender);
  static bool IsBlocked();
  static void PlayHudClick();

  engine::Handle<engine::Object> _mainChapterButton;
  engine::Handle<engine::Object> _backButton;
};

// Sounds the locked-button click when a button that cannot be pressed is tapped. It stands before the button and
// hands the click on.
class NoInteractableButtonBehaviour : public engine::Component, public engine::IPointerClickHandler {
 public:
  static void Describe(engine::TypeBuilder<NoInteractableButtonBehaviour>& /*type*/) {}
  void OnPointerClick(const engine::PointerEvent& event) override;
};

// The three sets of looks of the work button.
enum class WorkLooks { Prefect, Cleric, Rebel };
// The set for the hero's occupation, the key chapter parameter "CharactersActivities": prefect for anything but a
// cleric or a rebel.
WorkLooks WorkLooksFor(std::string_view activity);

// The work button's looks follow the hero's occupation: prefect, cleric or rebel.
class WorkButtonChanger : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<WorkButtonChanger>& type);

 protected:
  void OnCreate() override;

 private:
  engine::Asset<engine::Picture> _normalPrefectButton;
  engine::Asset<engine::Picture> _highlightedPrefectButton;
  engine::Asset<engine::Picture> _pressedPrefectButton;
  engine::Asset<engine::Picture> _normalClericButton;
  engine::Asset<engine::Picture> _highlightedClericButton;
  engine::Asset<engine::Picture> _pressedClericButton;
  engine::Asset<engine::Picture> _normalRebelButton;
  engine::Asset<engine::Picture> _highlightedRebelButton;
  engine::Asset<engine::Picture> _pressedRebelButton;
};

}  // namespace ui
