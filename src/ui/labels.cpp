/*
 * Puts translated words, fonts and pictures on labels and menu buttons, and lets small components
 * react to the pointer beside a button. The language reaches them in three ways: text labels
 * listen for the change event, menu buttons compare the settings each frame, and map items read it
 * as they are enabled and started. Fonts, settings and cursors come from the one game manager, and
 * without it those steps are skipped. Components that take a press, release or click themselves
 * pass it on through HandOnToOthers, whether or not they acted on it.
 */
#include "ui/labels.h"

#include "core/events.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "engine/ui/image.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "ui/pointer_relay.h"
#include "ui/tooltip_views.h"

namespace ui {

namespace {

// Does nothing without a game manager, so the label then keeps the font it has.
void GiveLanguageFont(engine::Label* label) {
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(label);
}

// An object without a button counts as one that cannot be pressed.
bool IsButtonInteractable(const engine::Object& object) {
  const auto* button = object.GetComponent<engine::Button>();
  return button != nullptr && button->IsInteractable();
}

}  // namespace

// ---- TextLabelLocalization

std::string LocalizedLabelText(engine::World& world, bool keysCombination, const std::string& key,
                               const std::vector<std::string>& keys) {
  // With the flag set, Key is ignored and only the first two entries of Keys count: {"A", "B",
  // "C"} gives the translations of A and B with a space between them. A missing entry is looked up
  // as an empty term instead of reading past the end, and the space is added all the same.
  if (!keysCombination) return core::Translate(world, key);
  const auto term = [&](std::size_t index) { return index < keys.size() ? keys[index] : std::string(); };
  return core::Translate(world, term(0)) + " " + core::Translate(world, term(1));
}

void TextLabelLocalization::Describe(engine::TypeBuilder<TextLabelLocalization>& type) {
  type.Field("Key", &TextLabelLocalization::Key)
      .Field("ItsKeysCombination", &TextLabelLocalization::ItsKeysCombination)
      .Field("Keys", &TextLabelLocalization::Keys)
      .Field("tmp_text", &TextLabelLocalization::tmp_text)
      .Method("ChangeLanguageEventHandler", &TextLabelLocalization::ChangeLanguageEventHandler);
}

void TextLabelLocalization::OnCreate() {
  // A label on the component's own object replaces the one set in content; without one, the
  // content's label stays.
  if (auto* label = GetObject().GetComponent<engine::Label>()) tmp_text = label;
}

void TextLabelLocalization::Start() {
  // The first text is set directly, since the event only reports later changes. A missing label
  // throws here, before the listener is registered.
  ChangeLanguageEventHandler();
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
}

void TextLabelLocalization::ChangeLanguageEventHandler() {
  engine::Label* label = tmp_text.TryGet();
  if (label == nullptr) throw engine::NullReferenceError("{}: there is no label to translate", Path());
  GiveLanguageFont(label);
  label->Text = LocalizedLabelText(GetWorld(), ItsKeysCombination, Key, Keys);
}

// ---- MapItemTranslation

void MapItemTranslation::Describe(engine::TypeBuilder<MapItemTranslation>& type) {
  type.Field("_nameKey", &MapItemTranslation::_nameKey);
}

// The font is chosen again at each enable, while the name is written once, in Start.
void MapItemTranslation::OnEnable() { GiveLanguageFont(_nameKey.TryGet()); }

void MapItemTranslation::Start() {
  const auto* source = GetObject().GetComponent<TooltipWithTitleBehavior>();
  // The title key lives only in the tooltip source, so its absence is an error, whereas a missing
  // label merely leaves nothing to write.
  if (source == nullptr) throw engine::Error("{}: the map item has no TooltipWithTitleBehavior to name it", Path());
  if (engine::Label* name = _nameKey.TryGet()) name->Text = core::Translate(GetWorld(), source->TitleKey);
}

// ---- CustomMainMenuButton

void CustomMainMenuButton::Describe(engine::TypeBuilder<CustomMainMenuButton>& type) {
  using T = CustomMainMenuButton;
  type.Field("button", &T::button)
      .Field("Rus_NormalSprite", &T::Rus_NormalSprite)
      .Field("Rus_HighlightedSprite", &T::Rus_HighlightedSprite)
      .Field("Rus_DisabledSprite", &T::Rus_DisabledSprite)
      .Field("Eng_NormalSprite", &T::Eng_NormalSprite)
      .Field("Eng_HighlightedSprite", &T::Eng_HighlightedSprite)
      .Field("Eng_DisabledSprite", &T::Eng_DisabledSprite)
      .Field("Ko_NormalSprite", &T::Ko_NormalSprite)
      .Field("Ko_HighlightedSprite", &T::Ko_HighlightedSprite)
      .Field("Ko_DisabledSprite", &T::Ko_DisabledSprite)
      .Field("Pr_NormalSprite", &T::Pr_NormalSprite)
      .Field("Pr_HighlightedSprite", &T::Pr_HighlightedSprite)
      .Field("Pr_DisabledSprite", &T::Pr_DisabledSprite)
      .Field("Ch_NormalSprite", &T::Ch_NormalSprite)
      .Field("Ch_HighlightedSprite", &T::Ch_HighlightedSprite)
      .Field("Ch_DisabledSprite", &T::Ch_DisabledSprite)
      .Field("Jp_NormalSprite", &T::Jp_NormalSprite)
      .Field("Jp_HighlightedSprite", &T::Jp_HighlightedSprite)
      .Field("Jp_DisabledSprite", &T::Jp_DisabledSprite)
      .Field("_current", &T::_current)
      .Method("SetButtonNormalState", &T::SetButtonNormalState);
}

// The result points into this component's own fields, so it must not outlive the component.
// English has no return of its own: it leaves the switch and shares the last line with values
// outside the enumeration.
MenuButtonSprites CustomMainMenuButton::SpritesFor(core::Languages language) const {
  switch (language) {
    case core::Languages::Rus:
      return {&Rus_NormalSprite, &Rus_HighlightedSprite, &Rus_DisabledSprite};
    case core::Languages::Ko:
      return {&Ko_NormalSprite, &Ko_HighlightedSprite, &Ko_DisabledSprite};
    case core::Languages::Pt_Br:
      return {&Pr_NormalSprite, &Pr_HighlightedSprite, &Pr_DisabledSprite};
    case core::Languages::Jap:
      return {&Jp_NormalSprite, &Jp_HighlightedSprite, &Jp_DisabledSprite};
    case core::Languages::Chin:
      return {&Ch_NormalSprite, &Ch_HighlightedSprite, &Ch_DisabledSprite};
    case core::Languages::Eng:
      break;
  }
  return {&Eng_NormalSprite, &Eng_HighlightedSprite, &Eng_DisabledSprite};
}

void CustomMainMenuButton::Start() {
  SetButtonNormalState();
  // The first frame applies the set again, after whoever set up the button in between.
  _current = -1;
}

// Cheap enough to call each frame, because _current remembers the language last applied. From -1,
// which is taken as no language yet, the first call sets the pictures and records the language;
// the next call finds them equal and returns.
void CustomMainMenuButton::SetButtonNormalState() {
  const core::GameManager* game = core::GameManager::Instance();
  // Returns before _current is touched, so a later frame tries again once there is a game manager.
  if (game == nullptr) return;
  const core::Languages language = game->GameSettings.Language;
  if (_current == static_cast<int>(language)) return;
  _current = static_cast<int>(language);
  engine::Button& menuButton = *button;
  const MenuButtonSprites set = SpritesFor(language);
  menuButton.Pictures.Highlighted = *set.Highlighted;
  // The pressed slot holds the normal picture, and ShowNormal reads it back from there; giving the
  // button a different pressed picture would change what it shows after the pointer leaves.
  menuButton.Pictures.Pressed = *set.Normal;
  menuButton.Pictures.Selected = {};
  menuButton.Pictures.Disabled = *set.Disabled;
  if (auto* image = menuButton.GetObject().GetComponent<engine::Image>()) image->SetPicture(*set.Normal);
}

void CustomMainMenuButton::ShowHighlighted() const {
  engine::Button* menuButton = button.TryGet();
  // A button that cannot be pressed keeps its current picture, so hovering or selecting does not
  // paint over its disabled look.
  if (menuButton == nullptr || !menuButton->IsInteractable()) return;
  if (auto* image = menuButton->GetObject().GetComponent<engine::Image>())
    image->SetPicture(menuButton->Pictures.Highlighted);
}

void CustomMainMenuButton::ShowNormal() const {
  engine::Button* menuButton = button.TryGet();
  if (menuButton == nullptr || !menuButton->IsInteractable()) return;
  if (auto* image = menuButton->GetObject().GetComponent<engine::Image>())
    image->SetPicture(menuButton->Pictures.Pressed);
}

void CustomMainMenuButton::Update() {
  // The language comes first, so that a selection change in the same frame already uses the new
  // set's pictures.
  SetButtonNormalState();
  const engine::Button* menuButton = button.TryGet();
  const bool selected = menuButton != nullptr && menuButton->IsSelected();
  // Acts only on the frame where the selection flips. Repeating it each frame would overwrite what
  // the pointer handlers have just shown.
  if (selected == _wasSelected) return;
  _wasSelected = selected;
  if (selected) {
    OnSelect();
  } else {
    OnDeselect();
  }
}

void CustomMainMenuButton::OnPointerEnter(const engine::PointerEvent& /*event*/) { ShowHighlighted(); }
void CustomMainMenuButton::OnPointerExit(const engine::PointerEvent& /*event*/) { ShowNormal(); }
void CustomMainMenuButton::OnSelect() { ShowHighlighted(); }
void CustomMainMenuButton::OnDeselect() { ShowNormal(); }

// ---- PageControlButtonAnimator

void PageControlButtonAnimator::Describe(engine::TypeBuilder<PageControlButtonAnimator>& type) {
  type.Field("_button", &PageControlButtonAnimator::_button).Field("_animator", &PageControlButtonAnimator::_animator);
}

void PageControlButtonAnimator::Start() {
  // Both handles are taken from the component's own object, replacing whatever content had set.
  _button = GetObject().GetComponent<engine::Button>();
  _animator = GetObject().GetComponent<engine::Animator>();
}

// Also checks that both handles are filled, so the handlers below can use the animator without a
// test of their own.
bool PageControlButtonAnimator::IsInteractable() const { return _button && _button->IsInteractable() && _animator; }

void PageControlButtonAnimator::OnPointerEnter(const engine::PointerEvent& /*event*/) {
  if (IsInteractable()) _animator->SetBool("Enter", true);
}

void PageControlButtonAnimator::OnPointerExit(const engine::PointerEvent& /*event*/) {
  if (IsInteractable()) _animator->SetBool("Enter", false);
}

void PageControlButtonAnimator::OnPointerDown(const engine::PointerEvent& event) {
  if (IsInteractable()) {
    _animator->SetBool("Click", true);
    // The hover flag is dropped with the press and is not raised again on release; it takes a new
    // pointer entry.
    _animator->SetBool("Enter", false);
  }
  // Outside the condition, so the other handlers get the press even when nothing is animated.
  HandOnToOthers<engine::IPointerDownHandler>(*this, [&](auto& other) { other.OnPointerDown(event); });
}

void PageControlButtonAnimator::OnPointerUp(const engine::PointerEvent& event) {
  if (IsInteractable()) _animator->SetBool("Click", false);
  HandOnToOthers<engine::IPointerUpHandler>(*this, [&](auto& other) { other.OnPointerUp(event); });
}

// ---- CursorSwapper

void CursorSwapper::OnPointerEnter(const engine::PointerEvent& /*event*/) {
  core::GameManager* game = core::GameManager::Instance();
  if (game != nullptr && IsButtonInteractable(GetObject())) game->SetArrowCursor();
}

void CursorSwapper::OnPointerExit(const engine::PointerEvent& /*event*/) {
  // Unlike entering, leaving does not ask about the button: it may have stopped being pressable
  // under the pointer, and the arrow cursor would then remain.
  if (core::GameManager* game = core::GameManager::Instance()) game->SetDefaultCursor();
}

// ---- The name entry's hint

void NameLengthTooltipController::Describe(engine::TypeBuilder<NameLengthTooltipController>& type) {
  type.Field("Text", &NameLengthTooltipController::Text)
      .Method("DisactivePopup", &NameLengthTooltipController::DisactivePopup);
}

void NameLengthTooltipController::DisactivePopup() { GetObject().SetActive(false); }

void NextButtonClick::Describe(engine::TypeBuilder<NextButtonClick>& type) {
  type.Field("NameLengthHelpTooltip", &NextButtonClick::NameLengthHelpTooltip);
}

void NextButtonClick::OnPointerClick(const engine::PointerEvent& event) {
  if (!IsButtonInteractable(GetObject())) {
    // Only shows the hint; hiding it is left to DisactivePopup, which switches off the hint's
    // whole object.
    if (NameLengthTooltipController* hint = NameLengthHelpTooltip.TryGet()) hint->GetObject().SetActive(true);
  }
  HandOnToOthers<engine::IPointerClickHandler>(*this, [&](auto& other) { other.OnPointerClick(event); });
}

// ---- UserAgreement

Browser& Browser::Of(engine::World& world) { return world.Statics<Browser>(); }

void UserAgreement::Describe(engine::TypeBuilder<UserAgreement>& type) {
  type.Method("OnButtonPressed", &UserAgreement::OnButtonPressed).Method("OpenUrl", &UserAgreement::OpenUrl);
}

// The method is named by a string, so renaming OpenUrl means changing it here and in Describe as
// well.
void UserAgreement::OnButtonPressed() { Invoke("OpenUrl", kOpenDelay); }

void UserAgreement::OpenUrl() {
  engine::World& world = GetWorld();
  // Asks first whether the term exists, so that whatever Translate returns for an unknown term is
  // never opened as an address.
  if (!core::HasTranslation(world, "USERAGREEMENT_URL")) return;
  const std::string url = core::Translate(world, "USERAGREEMENT_URL");
  const Browser& browser = Browser::Of(world);
  // Open may be unset, and calling an empty std::function throws, so the press then has no effect.
  if (!url.empty() && browser.Open) browser.Open(url);
}

}  // namespace ui
