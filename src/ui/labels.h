#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "engine/animation/animator.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "engine/ui/pointer.h"
#include "engine/world/component.h"
#include "engine/world/references.h"

namespace engine {
class World;
}

namespace ui {

// The label's text in the current language: one term, or two joined by a space.
std::string LocalizedLabelText(engine::World& world, bool keysCombination, const std::string& key,
                               const std::vector<std::string>& keys);

// A label that shows a term in the current language, in its font, and follows every change of language.
class TextLabelLocalization : public engine::Component {
 public:
  std::string Key;
  bool ItsKeysCombination = false;
  std::vector<std::string> Keys;
  engine::Handle<engine::Label> tmp_text;  // NOLINT(readability-identifier-naming): as the scenes name it

  static void Describe(engine::TypeBuilder<TextLabelLocalization>& type);

  void ChangeLanguageEventHandler();

 protected:
  void OnCreate() override;
  void Start() override;
};

// A map item's name: the translated title of the tooltip source on its object.
class MapItemTranslation : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MapItemTranslation>& type);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Handle<engine::Label> _nameKey;
};

// The three pictures of a main-menu button in one language.
struct MenuButtonSprites {
  const engine::Asset<engine::Picture>* Normal;
  const engine::Asset<engine::Picture>* Highlighted;
  const engine::Asset<engine::Picture>* Disabled;
};

// A main-menu button whose pictures carry its words, so they change with the language within a frame. The selection
// belongs to the button, so it watches the button's instead of taking it.
class CustomMainMenuButton : public engine::Component,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler {
 public:
  // NOLINTNEXTLINE(readability-identifier-naming): as the scenes name it
  engine::Handle<engine::Button> button;
  // NOLINTBEGIN(readability-identifier-naming): the pictures as the scenes name them, three per language
  engine::Asset<engine::Picture> Rus_NormalSprite, Rus_HighlightedSprite, Rus_DisabledSprite;
  engine::Asset<engine::Picture> Eng_NormalSprite, Eng_HighlightedSprite, Eng_DisabledSprite;
  engine::Asset<engine::Picture> Ko_NormalSprite, Ko_HighlightedSprite, Ko_DisabledSprite;
  engine::Asset<engine::Picture> Pr_NormalSprite, Pr_HighlightedSprite, Pr_DisabledSprite;
  engine::Asset<engine::Picture> Ch_NormalSprite, Ch_HighlightedSprite, Ch_DisabledSprite;
  engine::Asset<engine::Picture> Jp_NormalSprite, Jp_HighlightedSprite, Jp_DisabledSprite;
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<CustomMainMenuButton>& type);

  // The set of a language; English for any value outside the six.
  MenuButtonSprites SpritesFor(core::Languages language) const;
  // Applies the settings' language's pictures when the language changed since the last time.
  void SetButtonNormalState();

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnSelect();
  void OnDeselect();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowHighlighted() const;
  void ShowNormal() const;

  int _current = -1;
  bool _wasSelected = false;
};

// Drives the book's page-button animator from the pointer while the button can be pressed. It stands before the button
// and hands presses and releases on.
class PageControlButtonAnimator : public engine::Component,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler {
 public:
  static void Describe(engine::TypeBuilder<PageControlButtonAnimator>& type);

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  void Start() override;

 private:
  bool IsInteractable() const;

  engine::Handle<engine::Button> _button;
  engine::Handle<engine::Animator> _animator;
};

// Asks for the arrow cursor over a button that can be pressed, and the default one when the pointer leaves.
class CursorSwapper : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
 public:
  static void Describe(engine::TypeBuilder<CursorSwapper>& /*type*/) {}

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
};

// The name entry's hint that a name is too short or too long.
class NameLengthTooltipController : public engine::Component {
 public:
  engine::Handle<engine::Label> Text;

  static void Describe(engine::TypeBuilder<NameLengthTooltipController>& type);

  void DisactivePopup();
};

// Shows the name-length hint when the player taps the next button while the name does not yet let it be pressed. It
// stands before the button and hands the click on.
class NextButtonClick : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Handle<NameLengthTooltipController> NameLengthHelpTooltip;

  static void Describe(engine::TypeBuilder<NextButtonClick>& type);

  void OnPointerClick(const engine::PointerEvent& event) override;
};

// How the game opens an address in the system's browser; the program hands it the host's, a test one of its own.
struct Browser {
  std::function<void(std::string_view url)> Open;

  static Browser& Of(engine::World& world);
};

// Opens the user agreement, whose address is a text of the current language, a moment after the press, so that
// the button's sound and look are seen first.
class UserAgreement : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UserAgreement>& type);

  static constexpr double kOpenDelay = 0.35;

  void OnButtonPressed();
  void OpenUrl();
};

}  // namespace ui
