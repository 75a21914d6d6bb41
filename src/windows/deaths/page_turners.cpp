/*
 * Turns the pages of a short text made of blocks, and keeps its dots, buttons and tap areas in
 * step with the page shown. A turn comes from a button click or a gamepad action, goes through
 * NextPageTurn or PreviousPageTurn into Turn, and then UpdateControlButtons brings the controls up
 * to date and tells the listeners whether the last page is open. The state the methods share is
 * _pageIndex, PageCount and _dots; PageCount has to be set before the controls are updated or the
 * dots are made, which is why SimplePageTurner's Start sets it first. Text passes through
 * PageText, which turns a failed lookup into an empty page and a log entry.
 */
#include "windows/deaths/page_turners.h"

#include "core/hero/hero_text.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "input/input_package.h"
#include "narrative/events.h"

namespace windows {
namespace {

// Channels run from 0 to 1, so the byte values are divided by 255: 205 becomes about 0.80, 152
// about 0.60 and 93 about 0.36.
constexpr engine::Color kShownDot{205.0F / 255, 152.0F / 255, 93.0F / 255, 1};
constexpr engine::Color kOtherDot{1, 1, 1, 1};
constexpr std::string_view kTextAnimation = "TextBlockAnimation";

// A dot whose object is gone, or that carries no Image, is passed over, so callers need not check
// the handle first.
void Tint(const engine::Handle<engine::RectTransform>& dot, engine::Color color) {
  if (const engine::RectTransform* rect = dot.TryGet()) {
    if (auto* image = rect->GetObject().GetComponent<engine::Image>()) image->Tint = color;
  }
}

void Interactable(engine::Button* button, bool interactable) {
  if (button != nullptr) button->SetInteractable(interactable);
}

}  // namespace

// A missing translation and a missing parameters manager both throw inside the try, so they end in
// the same catch: the key is logged as an error, the reason as a debug line, and the caller gets
// an empty string.
std::string PageText(engine::World& world, std::string_view key, std::string_view el) {
  try {
    const std::string text = core::Translate(world, key);
    if (!core::HasTranslation(world, key)) throw engine::Error("no translation of {}", key);
    const core::ParametersManager* hero = core::ParametersManager::Instance();
    if (hero == nullptr) throw engine::NullReferenceError("There is no parameters manager");
    return core::SubstituteHeroMarkers(text, hero->HeroName(), el);
  } catch (const std::exception& error) {
    engine::LogError("Отсутствует реплика с таким ключом!: {}", key);
    engine::LogDebug("{}", error.what());
    return {};
  }
}

// Both conditions must hold, the post and the sword; otherwise, or with no story parameters, the
// marker is replaced by nothing. The translation is made outside PageText's try, so a caller has
// to handle what it throws.
std::string FirstPageEl(engine::World& world) {
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr) return {};
  const bool judge = story->GetKeyChapterParameterValue("Post") == "Judge";
  return judge && story->GetNobleSwordStatus() ? core::Translate(world, "SwordNobleEl") : std::string();
}

// ---- UniversalPageTurner

void UniversalPageTurner::Describe(engine::TypeBuilder<UniversalPageTurner>& type) {
  using T = UniversalPageTurner;
  // The strings are the names content refers to, so renaming a C++ member must leave its string as
  // it is.
  type.Base<narrative::PageChecker>()
      .Field("disactiveButton", &T::disactiveButton)
      .Field("activeButton", &T::activeButton)
      .Field("PageCount", &T::PageCount)
      .Method("SetupLastPageOpenEventHandler", &T::SetupLastPageOpenEventHandler);
}

// Here the word depends on the noble sword alone, whatever the post, while FirstPageEl also asks
// for a judge.
std::string UniversalPageTurner::InsertCharacterName(const std::string& key) {
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  const bool noble = story != nullptr && story->GetNobleSwordStatus();
  return PageText(GetWorld(), key, noble ? core::Translate(GetWorld(), "SwordNobleEl") : std::string());
}

// Sends one message for each effect the block has switched on, in the order below. IsShowed ends
// true for a block without a title change and false for one with it, because the title branch
// comes last and clears it again.
void UniversalPageTurner::InvokeTextBlockEvent(core::TextBlock& block) {
  if (!block.UseTextBlockSpecialSceneries) return;
  core::TextBlockSpecialSceneries& effects = block.SpecialSceneries;
  engine::Messenger& messenger = GetWorld().GetMessenger();
  if (effects.TextBlockChangeSceneMusic)
    messenger.Broadcast(narrative::kTextBlockChangeSceneMusicEvent, effects.TextBlockMusic);
  if (effects.TextBlockUseSFX) messenger.Broadcast(narrative::kTextBlockUseSFXEvent, effects.TextBlockSfx);
  if (effects.TextBlockShowChangeHUD) messenger.Broadcast(narrative::kTextBlockChangeHUDEvent, effects.HudVisualEffect);
  if (effects.TextBlockHideChangeHUD) messenger.Broadcast(narrative::kTextBlockHideChangeHUDEvent);
  effects.IsShowed = true;
  if (effects.TextBlockChangeTitle) {
    messenger.Broadcast(narrative::kChangeSceneTitleEvent, effects.Key);
    effects.IsShowed = false;
  }
}

void UniversalPageTurner::AnimateButtonClick(engine::RectTransform* button, bool next, bool keepEnabled) {
  ClickAnimation(button, next, keepEnabled);
}

// Only the index goes back to the first page; the text, the dots and the buttons stay as they are
// until something else refreshes them.
void UniversalPageTurner::SetupLastPageOpenEventHandler() { _pageIndex = 0; }

// The target is checked before anything changes, so a refused turn leaves no trace. With three
// blocks and index 2, a step of 1 gives target 3, which is not below 3, and the result is false;
// from index 0 a step of -1 is refused the same way.
bool UniversalPageTurner::Turn(std::vector<core::TextBlock>& textBlocks, engine::Label* textComp, int step) {
  const int target = _pageIndex + step;
  if (target < 0 || target >= static_cast<int>(textBlocks.size())) return false;
  // The old dot must lose its colour before _pageIndex moves, as the index is the sole record of
  // which dot is lit. The bound is checked because _dots stays empty when there is no container or
  // template.
  if (static_cast<std::size_t>(_pageIndex) < _dots.size()) Tint(_dots[static_cast<std::size_t>(_pageIndex)], kOtherDot);
  _pageIndex = target;
  core::TextBlock& block = textBlocks[static_cast<std::size_t>(_pageIndex)];
  InvokeTextBlockEvent(block);
  if (textComp != nullptr) textComp->Text = InsertCharacterName(block.SpeechByKey);
  if (static_cast<std::size_t>(_pageIndex) < _dots.size()) Tint(_dots[static_cast<std::size_t>(_pageIndex)], kShownDot);
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayPageTurn();
  return true;
}

void UniversalPageTurner::NextPageTurn(std::vector<core::TextBlock>& textBlocks, engine::Label* textComp) {
  Turn(textBlocks, textComp, 1);
}

void UniversalPageTurner::PreviousPageTurn(std::vector<core::TextBlock>& textBlocks, engine::Label* textComp) {
  Turn(textBlocks, textComp, -1);
}

// Note the order of the parameters: the right tap area comes before the left one. A null button is
// skipped. With a PageCount of 0 or 1, index 0 is both first and last, so both directions are
// switched off.
void UniversalPageTurner::UpdateControlButtons(engine::Button* leftButton, engine::Button* rightButton,
                                               engine::Button* clickPanelRight, engine::Button* clickPanelLeft) {
  const bool first = _pageIndex == 0;
  const bool last = _pageIndex >= PageCount - 1;
  const auto look = [this](engine::Button* button, bool off) {
    if (button == nullptr) return;
    if (auto* image = button->GetObject().GetComponent<engine::Image>())
      image->SetPicture(off ? disactiveButton : activeButton);
    button->SetInteractable(!off);
  };
  look(leftButton, first);
  look(rightButton, last);
  Interactable(clickPanelLeft, !first);
  Interactable(clickPanelRight, !last);
  // One of the two events goes out on every call, not just when the state changes. Stepping
  // through three pages sends close, close, open, so listeners must put up with repeats.
  core::Events& events = core::Events::Of(GetWorld());
  if (!last) {
    events.OnLastPageCloseEvent.Invoke();
  } else {
    events.OnLastPageOpenEvent.Invoke();
  }
  // Both tap areas appear and vanish together, by whether the last page is open; the left one
  // follows only when a right one was given.
  if (clickPanelRight != nullptr) {
    clickPanelRight->GetObject().SetActive(!last);
    if (clickPanelLeft != nullptr) clickPanelLeft->GetObject().SetActive(!last);
  }
}

// Makes PageCount copies of the template under the container, so PageCount must already be right.
// With no container or no template the list is left empty, and Turn then simply colours nothing.
void UniversalPageTurner::GeneratePageDots(engine::RectTransform* dotContainer, engine::Object* dotGameObject) {
  _dots.clear();
  if (dotContainer == nullptr || dotGameObject == nullptr) return;
  engine::World& world = GetWorld();
  for (int i = 0; i < PageCount; ++i) {
    engine::Object& dot = world.Instantiate(*dotGameObject, &dotContainer->GetObject());
    dot.SetActive(true);
    auto* rect = dot.GetComponent<engine::RectTransform>();
    if (rect != nullptr) rect->Scale = {1, 1};
    // A handle is added even when the copy has no RectTransform, so that a dot's place in the list
    // stays equal to its page index.
    _dots.emplace_back(rect);
  }
  // The template is hidden only after the copying; each copy is switched on by itself above, so a
  // template that was already hidden works too.
  dotGameObject->SetActive(false);
  if (!_dots.empty()) Tint(_dots.front(), kShownDot);
}

// ---- SimplePageTurner

void SimplePageTurner::Describe(engine::TypeBuilder<SimplePageTurner>& type) {
  using T = SimplePageTurner;
  type.Base<UniversalPageTurner>()
      .Field("_leftButton", &T::_leftButton)
      .Field("_rightButton", &T::_rightButton)
      .Field("_dotGO", &T::_dotGO)
      .Field("_dotContainer", &T::_dotContainer)
      .Field("_mainText_TMP", &T::_mainText_TMP)
      .Field("_textBlock", &T::_textBlock)
      .Field("ClickPanelRight", &T::ClickPanelRight)
      .Field("ClickPanelLeft", &T::ClickPanelLeft)
      .Field("Animator", &T::Animator)
      .Method("LeftButton_Click", &T::LeftButton_Click)
      .Method("RightButton_Click", &T::RightButton_Click);
}

// FirstPageEl runs before PageText is entered, outside its try, so this catch is what keeps an
// error there from leaving Start.
std::string SimplePageTurner::InsertCharacterName(const std::string& key) {
  try {
    return PageText(GetWorld(), key, FirstPageEl(GetWorld()));
  } catch (const std::exception& error) {
    engine::LogError("{}: {}", GetObject().Path(), error.what());
    return {};
  }
}

void SimplePageTurner::OnEnable() {
  if (const core::GameManager* manager = core::GameManager::Instance())
    manager->ChangeFontAsset(_mainText_TMP.TryGet());
}

// PageCount comes first because both calls at the end read it. The first block's text is set
// directly and not through Turn, so opening the window plays neither that block's effects nor the
// page sound.
void SimplePageTurner::Start() {
  PageCount = static_cast<int>(_textBlock.size());
  if (engine::Label* text = _mainText_TMP.TryGet(); text != nullptr && !_textBlock.empty()) {
    text->Text = InsertCharacterName(_textBlock.front().SpeechByKey);
  }
  UpdateControlButtons(_leftButton.TryGet(), _rightButton.TryGet(), ClickPanelRight.TryGet(), ClickPanelLeft.TryGet());
  GeneratePageDots(_dotContainer.TryGet(), _dotGO.TryGet());
}

// If both actions come in the same frame, the step back is made first: from index 1 the page goes
// to 0 and returns to 1, while from index 0 the step back is refused and the page becomes 1.
void SimplePageTurner::Update() {
  engine::World& world = GetWorld();
  if (input::InputPackage::ButtonDown(world, "PrevPage")) PreviousPageTurn(_textBlock, _mainText_TMP.TryGet());
  if (input::InputPackage::ButtonDown(world, "NextPage")) NextPageTurn(_textBlock, _mainText_TMP.TryGet());
}

void SimplePageTurner::PlayTextAnimation() const {
  if (engine::Animator* animator = Animator.TryGet()) animator->PlayAt(std::string(kTextAnimation), 0);
}

// The outcome of the turn is not reported here, so the controls, the last-page event and the text
// animation are renewed even when there was no further page. The nulls are fine because this
// class's UpdateControlButtons ignores its arguments.
void SimplePageTurner::NextPageTurn(std::vector<core::TextBlock>& textBlocks, engine::Label* textComp) {
  UniversalPageTurner::NextPageTurn(textBlocks, textComp);
  UpdateControlButtons(nullptr, nullptr, nullptr, nullptr);
  PlayTextAnimation();
}

void SimplePageTurner::PreviousPageTurn(std::vector<core::TextBlock>& textBlocks, engine::Label* textComp) {
  UniversalPageTurner::PreviousPageTurn(textBlocks, textComp);
  PlayTextAnimation();
  UpdateControlButtons(nullptr, nullptr, nullptr, nullptr);
}

void SimplePageTurner::UpdateControlButtons(engine::Button* /*leftButton*/, engine::Button* /*rightButton*/,
                                            engine::Button* /*clickPanelRight*/, engine::Button* /*clickPanelLeft*/) {
  // The window's own buttons, whatever it is handed.
  UniversalPageTurner::UpdateControlButtons(_leftButton.TryGet(), _rightButton.TryGet(), ClickPanelRight.TryGet(),
                                            ClickPanelLeft.TryGet());
}

void SimplePageTurner::GeneratePageDots(engine::RectTransform* /*dotContainer*/, engine::Object* /*dotGameObject*/) {
  UniversalPageTurner::GeneratePageDots(_dotContainer.TryGet(), _dotGO.TryGet());
}

// A button that UpdateControlButtons has switched off ignores the click even if content still
// calls this method. The two flags of ClickAnimation are, as in AnimateButtonClick, the direction
// and keepEnabled.
void SimplePageTurner::LeftButton_Click() {
  engine::Button* button = _leftButton.TryGet();
  if (button == nullptr || !button->Interactable) return;
  PreviousPageTurn(_textBlock, _mainText_TMP.TryGet());
  ClickAnimation(button->GetObject().GetComponent<engine::RectTransform>(), false, true);
}

void SimplePageTurner::RightButton_Click() {
  engine::Button* button = _rightButton.TryGet();
  if (button == nullptr || !button->Interactable) return;
  NextPageTurn(_textBlock, _mainText_TMP.TryGet());
  ClickAnimation(button->GetObject().GetComponent<engine::RectTransform>(), true, true);
}

}  // namespace windows
