/*
 * Runs the new-game form from its showing to its own removal. Enabling it fills the labels and
 * caches the text label and rectangle that the font fitting needs. While it is open, each reported
 * change of the name is filtered and refitted, and each update sets the Next button by the name's
 * length. Confirming sets _clicked, which stops both the updates and a second confirmation, then
 * passes the name and the two modes to the managers and destroys the window's object.
 */
#include "windows/menus/name_request_window.h"

#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/text/fonts.h"
#include "engine/ui/image.h"
#include "platform/ads_manager.h"
#include "save/save_load_manager.h"
#include "windows/menus/menu_rules.h"

namespace windows {

void NameRequestWindow::Describe(engine::TypeBuilder<NameRequestWindow>& type) {
  using Self = NameRequestWindow;
  // The strings are the names scene data binds to, so they must stay as they are when a member is
  // renamed. StoryModeSwitch and IronManModeSwitch lead to the private setters that take the flag.
  type.Field("_toggleClickSfx", &Self::_toggleClickSfx)
      .Field("MainTitleKey", &Self::MainTitleKey)
      .Field("SubtitleKey", &Self::SubtitleKey)
      .Field("GameModeTitleKey", &Self::GameModeTitleKey)
      .Field("NamePrefixKey", &Self::NamePrefixKey)
      .Field("NamePostfixKey", &Self::NamePostfixKey)
      .Field("IronManGameModeKey", &Self::IronManGameModeKey)
      .Field("LoadingsToogleOnKey", &Self::LoadingsToogleOnKey)
      .Field("LoadingsToogleOffKey", &Self::LoadingsToogleOffKey)
      .Field("ConsequenceGameModeKey", &Self::ConsequenceGameModeKey)
      .Field("ConditionsToogleOnKey", &Self::ConditionsToogleOnKey)
      .Field("ConditionsToogleOffKey", &Self::ConditionsToogleOffKey)
      .Field("MainTitleText", &Self::MainTitleText)
      .Field("Subtitle", &Self::Subtitle)
      .Field("GameModeTitleText", &Self::GameModeTitleText)
      .Field("NamePrefixText", &Self::NamePrefixText)
      .Field("NamePostfixText", &Self::NamePostfixText)
      .Field("IronManGameModeTitle", &Self::IronManGameModeTitle)
      .Field("LoadingsToogleOn", &Self::LoadingsToogleOn)
      .Field("LoadingsToogleOff", &Self::LoadingsToogleOff)
      .Field("ConsequenceGameModeTitle", &Self::ConsequenceGameModeTitle)
      .Field("ConditionsToogleOn", &Self::ConditionsToogleOn)
      .Field("ConditionsToogleOff", &Self::ConditionsToogleOff)
      .Field("_name", &Self::_name)
      .Field("_nextButton", &Self::_nextButton)
      .Field("_maxFontSize", &Self::_maxFontSize)
      .Field("_minFontSize", &Self::_minFontSize)
      .Method("OnNameInputChanged", &Self::OnNameInputChanged)
      .Method("ResizeNameText", &Self::ResizeNameText)
      .Method("StoryModeOn", &Self::StoryModeOn)
      .Method("StoryModeOff", &Self::StoryModeOff)
      .Method("IronManModeOn", &Self::IronManModeOn)
      .Method("IronManModeOff", &Self::IronManModeOff)
      .Method("StoryModeSwitch", &Self::SetStoryMode)
      .Method("IronManModeSwitch", &Self::SetIronManMode)
      .Method("SetCharacterName", &Self::SetCharacterName)
      .Method("ClosePopup", &Self::ClosePopup);
}

// Pairs each label with its key so that OnEnable can loop over them. An unset handle gives a null
// label, so test it before dereferencing. The key pointers refer to this component's own fields
// and must not outlive it. Another text needs a new row and a larger array size.
std::array<std::pair<engine::Label*, const std::string*>, 11> NameRequestWindow::Texts() const {
  return {{{MainTitleText.TryGet(), &MainTitleKey},
           {Subtitle.TryGet(), &SubtitleKey},
           {GameModeTitleText.TryGet(), &GameModeTitleKey},
           {NamePrefixText.TryGet(), &NamePrefixKey},
           {NamePostfixText.TryGet(), &NamePostfixKey},
           {IronManGameModeTitle.TryGet(), &IronManGameModeKey},
           {LoadingsToogleOn.TryGet(), &LoadingsToogleOnKey},
           {LoadingsToogleOff.TryGet(), &LoadingsToogleOffKey},
           {ConsequenceGameModeTitle.TryGet(), &ConsequenceGameModeKey},
           {ConditionsToogleOn.TryGet(), &ConditionsToogleOnKey},
           {ConditionsToogleOff.TryGet(), &ConditionsToogleOffKey}}};
}

void NameRequestWindow::OnEnable() {
  const core::GameManager* game = core::GameManager::Instance();
  for (const auto& [label, key] : Texts()) {
    if (game != nullptr) game->ChangeFontAsset(label);
  }
  for (const auto& [label, key] : Texts()) {
    if (label != nullptr) label->Text = core::Translate(GetWorld(), *key);
  }
  // An advert may follow the first chapter's opening; it starts loading while the player types.
  if (platform::AdsManager* ads = platform::AdsManager::Instance()) ads->PreloadAd();
  // ResizeNameText does nothing until both of these handles are set.
  if (engine::TextField* field = _name.TryGet()) {
    _textComponent = field->TextLabel;
    if (engine::Label* text = _textComponent.TryGet()) _textRect = &text->Transform();
  }
}

// Checks the name on each update, not just on input, so the button is also right before anything
// is typed. Without the early return on _clicked, this would enable the button that
// SetCharacterName has just disabled.
void NameRequestWindow::Update() {
  engine::TextField* field = _name.TryGet();
  engine::Button* next = _nextButton.TryGet();
  if (_clicked || field == nullptr || next == nullptr) return;
  const bool usable = NameLongEnough(field->Text);
  next->SetInteractable(usable);
  // Only the opacity changes, so that the button keeps the colours of the book it is drawn in.
  const float alpha = usable ? 1.0F : 0.5F;
  if (auto* image = next->GetObject().GetComponent<engine::Image>()) image->Tint.A = alpha;
  if (auto* text = next->GetObject().GetComponentInChildren<engine::Label>()) text->Tint.A = alpha;
}

void NameRequestWindow::OnNameInputChanged(const std::string& value) {
  // The filtered text goes back without a notification, so that the correction is not reported as
  // another change. The fitting follows, and so measures the kept characters.
  if (engine::TextField* field = _name.TryGet()) field->SetTextWithoutNotify(MakeNameAcceptable(value));
  ResizeNameText();
}

bool NameRequestWindow::IsLetterAcceptable(char32_t letter) const {
  const engine::Label* title = MainTitleText.TryGet();
  return engine::Fonts::Instance().HasGlyph(title != nullptr ? title->Font : std::string(), letter);
}

std::string NameRequestWindow::MakeNameAcceptable(const std::string& name) const {
  std::string kept = KeepAcceptable(name, [this](char32_t letter) { return IsLetterAcceptable(letter); });
  engine::LogDebug("[NameRequestWindow] The name kept: {}", kept);
  return kept;
}

void NameRequestWindow::ResizeNameText() {
  engine::Label* text = _textComponent.TryGet();
  const engine::RectTransform* rect = _textRect.TryGet();
  if (text == nullptr || rect == nullptr) return;
  const float before = text->FontSize;
  // The measuring callback puts each tried size on the label itself, which leaves the label at the
  // last size tried. The size is therefore written again afterwards: the fitting one if found,
  // otherwise the one held before the search. With the default fields the limits passed are 32 and
  // 24.
  const std::optional<int> fitting = FittingFontSize(_maxFontSize, _minFontSize, rect->Size().X, [text](int size) {
    text->FontSize = static_cast<float>(size);
    return text->PreferredSize(0);
  });
  text->FontSize = fitting ? static_cast<float>(*fitting) : before;
}

// The flag is just remembered here until SetCharacterName passes it to the new slot. The On and
// Off methods come through these setters too, so they make the same click.
void NameRequestWindow::SetStoryMode(bool on) {
  _storyModeOn = on;
  PlayClick(_toggleClickSfx);
}

void NameRequestWindow::SetIronManMode(bool on) {
  _ironmanModeOn = on;
  PlayClick(_toggleClickSfx);
}

void NameRequestWindow::SetCharacterName() {
  engine::TextField* field = _name.TryGet();
  // Once accepted, the window is on its way out: a second press must not begin a second game.
  if (field == nullptr || field->Text.empty() || _clicked) return;
  _clicked = true;
  if (engine::Button* next = _nextButton.TryGet()) next->SetInteractable(false);
  // The name is handed over before the slot is created, so the hero already has it at that point.
  if (core::ParametersManager* parameters = core::ParametersManager::Instance()) parameters->SetHeroName(field->Text);
  if (save::SaveLoadManager* saves = save::SaveLoadManager::Instance()) {
    saves->CreateSaveLoadSlot(_storyModeOn, _ironmanModeOn);
  }
  core::GameManager* game = core::GameManager::Instance();
  if (game != nullptr) game->UpdateGameState(core::GameState::RUNNING);
  ClosePopup();
  // Uses the local pointer, because the window has been given up for destruction and its members
  // should not be touched any more.
  if (game != nullptr) game->ClickTriggerEvent();
}

// Scene data can call this directly too, and then no slot is created. It destroys the whole
// object, not just this component.
void NameRequestWindow::ClosePopup() {
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->CloseAllTooltips();
  GetWorld().Destroy(GetObject());
}

}  // namespace windows
