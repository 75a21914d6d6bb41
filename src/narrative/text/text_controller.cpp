/*
 * Shows a scene's text block by block and runs each block's effects as it comes up.
 * GenerateTextBlocks builds the translation keys, Init puts the first text on the label, and
 * NextPage and PreviousPage move _pageIndex, after which SetTextByKey refreshes speaker, portrait
 * and text. Effects leave as messages from InvokeTextBlockEvent, which first fills the block from
 * its record in BlocksData, so the records must be in place before any effects run. A death
 * interrupts this path: NextPage blocks the panel, and OnDeathWindowClosedCallback later finishes
 * the turn it left half done.
 */
#include "narrative/text/text_controller.h"

#include <fmt/format.h>

#include "core/events.h"
#include "core/hero/hero_text.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "input/input_package.h"
#include "narrative/answers/scene_animation.h"
#include "narrative/events.h"
#include "narrative/state/scene_state_machine.h"
#include "narrative/text/scene_key_injector.h"

namespace narrative {
namespace {

constexpr std::string_view kTextAnimation = "TextBlockAnimation";
constexpr std::string_view kBloodEffect = "Blood_Effect";
constexpr float kPoemSpacing = 0;
// Room after a paragraph of prose, in multiples of the font size.
constexpr float kProseSpacing = 1.5F;

// Without a game manager the element simply keeps the font it has.
template <class T>
void GiveFont(T* element) {
  if (const core::GameManager* manager = core::GameManager::Instance()) manager->ChangeFontAsset(element);
}

}  // namespace

// Looks the key up, then replaces the hero markers in the translated text. A failure in either
// step is logged and gives an empty string, so one bad line blanks the label instead of breaking
// off the page turn.
std::string InsertCharacterName(engine::World& world, std::string_view key) {
  try {
    // Thrown only to reach the handler below, so that a missing key and a failed substitution end
    // the same way.
    if (!core::HasTranslation(world, key)) throw engine::Error("no translation of {}", key);
    return core::SubstituteHeroMarkers(world, core::Translate(world, key));
  } catch (const std::exception& error) {
    engine::LogError("Отсутствует реплика с таким ключом!: {}", key);
    engine::LogDebug("{}", error.what());
    return {};
  }
}

// The quoted names are separate from the C++ ones, and three differ from their members:
// "disActiveButton", "activeButton" and "_endAnimationHelper". Renaming a member leaves its quoted
// name alone.
void TextController::Describe(engine::TypeBuilder<TextController>& type) {
  using T = TextController;
  type.Base<PageChecker>()
      .Field("ItsConsequence", &T::ItsConsequence)
      .Field("ItsFinal", &T::ItsFinal)
      .Field("ConsequenceControlPanel", &T::ConsequenceControlPanel)
      .Field("PreviousButton", &T::PreviousButton)
      .Field("NextButton", &T::NextButton)
      .Field("Portret", &T::Portret)
      .Field("CharacterName", &T::CharacterName)
      .Field("RightClickPanel", &T::RightClickPanel)
      .Field("TextKey", &T::TextKey)
      .Field("TextCount", &T::TextCount)
      .Field("ConsequenceNumber", &T::ConsequenceNumber)
      .Field("ItsProvinceFinal", &T::ItsProvinceFinal)
      .Field("TextBlock", &T::TextBlock)
      .Field("disActiveButton", &T::DisActiveButton)
      .Field("activeButton", &T::ActiveButton)
      .Field("_keyInjector", &T::_keyInjector)
      .Field("_endAnimationHelper", &T::EndAnimation)
      .Method("NextPage", &T::NextPage)
      .Method("PreviousPage", &T::PreviousPage)
      .Method("TextPanelClick", &T::TextPanelClick);
}

// ---- Hooks

void TextController::OnCreate() {
  GiveFont(GetObject().GetComponent<engine::Label>());
  if (CharacterName) GiveFont(CharacterName->GetComponent<engine::Label>());
  _textContainer = GetObject().GetComponent<engine::Label>();
  // The two box heights that UpdateTextHeight chooses between. They are assigned here, so values
  // set on the object earlier do not survive creation.
  HeightWithPortrait = 550;
  HeightWithoutPortrait = 700;
  engine::Messenger& messenger = GetWorld().GetMessenger();
  // These connections last until OnDestroy rather than OnDisable, so a language change or a panel
  // lock also reaches a text that is disabled at that moment.
  _alwaysConnections.push_back(
      messenger.Listen(core::kChangeLanguageEvent, std::function<void()>([this] { ChangeLanguageEventHandler(); })));
  _alwaysConnections.push_back(
      messenger.Listen(kBlockTextPanelEvent, std::function<void()>([this] { BlockTextPanel(); })));
  _alwaysConnections.push_back(
      messenger.Listen(kUnlockTextPanelEvent, std::function<void()>([this] { UnlockTextPanel(); })));
  // InvokeTextBlockEvent finds a block's record through its Index, so authored blocks, which Init
  // does not generate anew, need their positions written here.
  for (std::size_t i = 0; i < TextBlock.size(); ++i) TextBlock[i].Index = static_cast<int>(i);
}

// The end of a death window is heard only while the text is enabled; OnDisable drops this
// connection.
void TextController::OnEnable() {
  _deathWindowClosed = GetWorld().GetMessenger().Listen(
      kOnDeathWindowClosed, std::function<void()>([this] { OnDeathWindowClosedCallback(); }));
  CheckFormat();
}

void TextController::OnDisable() { _deathWindowClosed.Disconnect(); }

void TextController::Start() { GiveFont(_textContainer.TryGet()); }

// Keys follow the same path as the buttons. The press animation is asked for after the turn, so it
// depends on the state the turn left: when NextPage has just switched NextButton off, no animation
// plays.
void TextController::Update() {
  if (_isTextPanelBlocked) return;
  engine::World& world = GetWorld();
  if (input::InputPackage::ButtonDown(world, "PrevPage")) {
    PreviousPage();
    PressIfPressable(PreviousButton);
  }
  if (input::InputPackage::ButtonDown(world, "NextPage")) {
    NextPage();
    PressIfPressable(NextButton);
  }
}

void TextController::OnDestroy() { Unsubscribe(); }

// ---- Listening

void TextController::SubscribeToEvents() {
  // A consequence text does not wait for the setup events: Init runs its first block's effects
  // directly.
  if (ItsConsequence) return;
  engine::Messenger& messenger = GetWorld().GetMessenger();
  // Either event may come first. Both call TriggerInitialEvents, where DidInit lets only the first
  // call through.
  _startSetup =
      messenger.Listen(core::kStartGameSetupStateEvent, std::function<void()>([this] { TriggerInitialEvents(); }));
  _setup = messenger.Listen(kGameSetupStateEvent, std::function<void()>([this] { TriggerInitialEvents(); }));
  engine::LogDebug("======== ADD LISTENER {}", GetObject().Path());
}

// The listeners capture this controller, so they must be gone before it is.
void TextController::Unsubscribe() {
  // Each listener goes apart, so that one that fails leaves the others to go.
  const auto drop = [](engine::Connection& connection, std::string_view name) {
    try {
      connection.Disconnect();
    } catch (const std::exception& error) {
      engine::LogError("The text cannot stop listening to {}: {}", name, error.what());
    }
  };
  for (engine::Connection& connection : _alwaysConnections) drop(connection, "its panel and language events");
  drop(_startSetup, core::kStartGameSetupStateEvent.Name);
  drop(_setup, kGameSetupStateEvent.Name);
}

// ---- Blocks and keys

void TextController::GenerateTextBlocks() {
  // The active scene's name replaces any authored TextKey. With no active scene the blocks stay as
  // they were.
  TextKey = core::ActiveSceneName(GetWorld());
  if (TextKey.empty()) return;
  GenerateTextBlocks(TextKey, TextCount, ItsConsequence, ConsequenceNumber);
}

// Block positions count from 0 but keys count from 1. For key "S" and two blocks, the main text
// gets "S_Text_1" and "S_Text_2"; as consequence 3 it gets "S_ConsequenceText_3_1" and
// "S_ConsequenceText_3_2".
void TextController::GenerateTextBlocks(const std::string& key, int textCount, bool itsConsequence,
                                        int consequenceNumber) {
  TextCount = textCount;
  ConsequenceNumber = consequenceNumber;
  // The count and consequence number above are stored even when nothing can be generated.
  if (textCount <= 0 || key.empty()) return;
  // The same number of blocks keeps the authored speakers and effects.
  if (static_cast<int>(TextBlock.size()) != textCount) TextBlock.assign(static_cast<std::size_t>(textCount), {});
  for (int n = 1; n <= textCount; ++n) {
    core::TextBlock& block = TextBlock[static_cast<std::size_t>(n - 1)];
    block.Index = n - 1;
    block.SpeechByKey = itsConsequence ? fmt::format("{}_ConsequenceText_{}_{}", key, consequenceNumber, n)
                                       : fmt::format("{}_Text_{}", key, n);
  }
}

// ---- Showing

void TextController::Init() {
  if (TextBlock.empty()) {
    engine::LogDebug("Generate blocks");
    GenerateTextBlocks();
  }
  _textContainer = GetObject().GetComponent<engine::Label>();
  SetButton(PreviousButton, false);
  SetButton(NextButton, true);
  // Holds the index of the last block, not the number of blocks: four blocks give 3, and none give
  // -1.
  _pageCount = static_cast<int>(TextBlock.size()) - 1;
  _animator = GetObject().GetComponent<engine::Animator>();
  engine::Label& text = *_textContainer;
  // Set here as well because SetTextByKey leaves the label untouched when ItsProvinceFinal is set.
  text.Text = TextBlock.empty() ? std::string() : InsertCharacterName(GetWorld(), TextBlock.front().SpeechByKey);
  GiveFont(&text);
  // The second argument decides when the first effects run: a consequence runs them now, while the
  // main text leaves them to TriggerInitialEvents.
  SetTextByKey(ItsProvinceFinal, ItsConsequence);
  if (engine::Component* helper = EndAnimation.TryGet()) {
    helper->SetEnabled(true);
    helper->GetObject().SetActive(true);
  }
  if (ItsConsequence) {
    // The box gets its height before the text is formatted, the order that TriggerInitialEvents
    // and NextPage keep too.
    UpdateTextHeight();
    FormateText(&text, PortraitShown(), FormatStyle::KeepParagraphs);
  }
}

void TextController::TriggerInitialEvents() {
  engine::LogDebug("--- TRIGGER INITIAL EVENTS {}", GetWorld().RealTime());
  if (DidInit) return;
  // Set before the work starts, so that a setup event raised during it cannot run the work twice.
  DidInit = true;
  GetObject().SetActive(true);
  // The key injector goes ahead of the first block's effects, so that whatever it sets up is there
  // when they run.
  if (!ItsConsequence && _keyInjector) _keyInjector->Init();
  UpdateTextHeight();
  FormateText(_textContainer.TryGet(), PortraitShown(), FormatStyle::KeepParagraphs);
  if (!TextBlock.empty()) InvokeTextBlockEvent(TextBlock.front());
  engine::LogDebug("--- TRIGGER INITIAL EVENTS DONE {}", GetWorld().RealTime());
}

// Throws for an index outside the list instead of reading past it. The reference holds only until
// TextBlock is assigned anew.
core::TextBlock& TextController::Current() {
  if (_pageIndex < 0 || _pageIndex >= static_cast<int>(TextBlock.size())) {
    throw engine::Error("The text has no block {}", _pageIndex);
  }
  return TextBlock[static_cast<std::size_t>(_pageIndex)];
}

// Effects come first for a reason: on a block's first showing they also write its record into it,
// and the speaker read below comes from that record. With itsFinal the effects still run, but
// portrait, name and text stay as they are.
void TextController::SetTextByKey(bool itsFinal, bool triggerEvents) {
  if (triggerEvents) {
    // InvokeTextBlockEvent receives only the block and finds its record by Index, so the position
    // is renewed before the call.
    Current().Index = _pageIndex;
    InvokeTextBlockEvent(Current());
  }
  if (itsFinal) return;
  core::TextBlock& block = Current();
  engine::Object& portrait = *Portret;
  if (block.Character) {
    portrait.SetActive(true);
    // A missing parameters manager only leaves the old picture, whereas a missing key chapter
    // controller below ends the turn with an exception if there is a name label to fill.
    if (const core::ParametersManager* parameters = core::ParametersManager::Instance()) {
      if (auto* image = portrait.GetComponentInChildren<engine::Image>(true)) {
        image->SetPicture(parameters->GetCharacterPortret(*block.Character.Get(), false));
      }
    }
    if (CharacterName) {
      if (auto* name = CharacterName->GetComponent<engine::Label>()) {
        const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
        if (story == nullptr) throw engine::NullReferenceError();
        name->Text = story->GetCharacterTrueName(block.Character->Name());
      }
    }
  } else {
    portrait.SetActive(false);
  }
  engine::UiSystem::Of(GetWorld()).SetSelected(nullptr);
  _textContainer->Text = InsertCharacterName(GetWorld(), block.SpeechByKey);
}

// Fills the block from its record once, then broadcasts its effects. IsShowed keeps them from
// repeating: a block that only changes the music does so once, but one that changes both music and
// title sends both at each showing, since the title clears the flag again.
void TextController::InvokeTextBlockEvent(core::TextBlock& block) {
  if (!block.DidLoadResources) {
    const int index = block.Index;
    // The record must cover the block: with three recorded blocks, index 3 throws.
    if (index < 0 || index >= static_cast<int>(BlocksData.BlocksData.size())) {
      throw engine::Error("The scene's record has no text block {}", index);
    }
    BlocksData.BlocksData[static_cast<std::size_t>(index)].SetData(*this, index);
    // SetData may have replaced the block's record; the block itself stays where it is.
    TextBlock[static_cast<std::size_t>(index)].DidLoadResources = true;
  }
  // Fetched from the list again by index, so that the code below works on what SetData has just
  // written.
  core::TextBlock& shown = TextBlock[static_cast<std::size_t>(block.Index)];
  if (!shown.UseTextBlockSpecialSceneries) return;
  core::TextBlockSpecialSceneries& effects = shown.SpecialSceneries;
  // Done before the IsShowed test because the blocks share one label: returning to a poem must
  // restore its spacing even though its effects do not repeat.
  if (_textContainer) _textContainer->ParagraphSpacing = effects.TextBlockContainAPoem ? kPoemSpacing : kProseSpacing;
  if (effects.IsShowed) return;
  engine::Messenger& messenger = GetWorld().GetMessenger();
  if (effects.TextBlockChangeSceneMusic) messenger.Broadcast(kTextBlockChangeSceneMusicEvent, effects.TextBlockMusic);
  if (effects.TextBlockUseSFX) messenger.Broadcast(kTextBlockUseSFXEvent, effects.TextBlockSfx);
  if (effects.TextBlockChangePicture) {
    if (ItsConsequence) {
      messenger.Broadcast(kTurnOnConsequencePictureEvent, effects.ScenePicture);
    } else {
      messenger.Broadcast(kTextBlockChangePictureEvent, effects.ScenePicture, false);
    }
  }
  if (effects.TextBlockShowChangeHUD) messenger.Broadcast(kTextBlockChangeHUDEvent, effects.HudVisualEffect);
  if (effects.TextBlockHideChangeHUD) messenger.Broadcast(kTextBlockHideChangeHUDEvent);
  // Must stand before the three cases below, which set it back to false.
  effects.IsShowed = true;
  // A block that presents something or renames the scene runs its events each time it is shown.
  if (effects.TextBlockShowParameter) {
    ShowParameterInformation(effects.Parameter);
    effects.IsShowed = false;
  }
  if (effects.TextBlockShowCharacter) {
    ShowCharacterInformation(effects.Character);
    effects.IsShowed = false;
  }
  if (effects.TextBlockChangeTitle) {
    messenger.Broadcast(kChangeSceneTitleEvent, effects.Key);
    effects.IsShowed = false;
  }
}

void TextController::ShowParameterInformation(const engine::Asset<core::Parameter>& parameter) {
  GetWorld().GetMessenger().Broadcast(kShowParameterInformationEvent, parameter);
}

void TextController::ShowCharacterInformation(const engine::Asset<core::Character>& character) {
  GetWorld().GetMessenger().Broadcast(kShowCharacterInformationEvent, character);
  // Tests the index itself because Current would throw; without a block the label is emptied.
  const bool hasBlock = _pageIndex >= 0 && _pageIndex < static_cast<int>(TextBlock.size());
  _textContainer->Text = hasBlock ? InsertCharacterName(GetWorld(), Current().SpeechByKey) : std::string();
}

// ---- Turning

bool TextController::BlockHasEffects(int index) const {
  // Asks the record before the block, because NextPage needs the answer before the block's first
  // showing, when the record has not been written into it yet. The block's own flag counts only
  // when there are no records at all.
  if (!BlocksData.BlocksData.empty()) {
    return BlocksData.BlocksData.at(static_cast<std::size_t>(index)).UseTextBlockSpecialSceneries;
  }
  return TextBlock.at(static_cast<std::size_t>(index)).UseTextBlockSpecialSceneries;
}

// NextPage clears the death flag in the block, not in the record read here, so SeenDeath is what
// prevents a second death.
bool TextController::BlockIsDeath(int index) const {
  if (!BlocksData.BlocksData.empty()) return BlocksData.BlocksData.at(static_cast<std::size_t>(index)).IsDeathTrigger;
  return TextBlock.at(static_cast<std::size_t>(index)).SpecialSceneries.IsDeathTrigger;
}

// Fast scrolling turns pages even when NextButton is off. The effects and the new text follow only
// if ChangerNextPage returns another index; otherwise the same block stays.
void TextController::NextPage() {
  const bool fast = core::GameManager::Instance() != nullptr && core::GameManager::Instance()->FastScroll();
  if (!fast && !IsPressable(NextButton)) return;
  // Switched on before the turn, as there is now something to go back to; NextButton is switched
  // off only after the turn, once the new position is known.
  SetButton(PreviousButton, true);
  engine::Label* text = _textContainer.TryGet();
  const int index = ChangerNextPage(_pageCount, _pageIndex, text, PortraitShown());
  if (index != _pageIndex) {
    _pageIndex = index;
    // _pageIndex already points at the death block, but its text and effects are held back until
    // the window closes. _deathOpen is set before the broadcast, so an unlock event sent in
    // response is ignored.
    if (BlockHasEffects(index) && !SeenDeath && BlockIsDeath(index)) {
      SeenDeath = true;
      _deathOpen = true;
      engine::LogDebug("A death is reached in {}", GetObject().Path());
      GetWorld().GetMessenger().Broadcast(kDeathEvent);
      Current().SpecialSceneries.IsDeathTrigger = false;
      BlockTextPanel();
      return;
    }
    SetTextByKey(ItsFinal, true);
    UpdateTextHeight();
    FormateText(text, PortraitShown(), FormatStyle::KeepParagraphs);
  }
  if (CheckPageActiveButton(text, "next", _pageIndex, _pageCount)) SetButton(NextButton, false);
  if (NextButton) ClickAnimation(&NextButton->Transform(), true, true);
  if (_animator) _animator->PlayAt(std::string(kTextAnimation), 0);
  UpdateButtons();
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayPageTurn();
  GetWorld().GetMessenger().Broadcast(core::kDisactiveOpenTooltip);
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->CloseAllTooltips();
}

// Mirrors NextPage without the death test, so stepping back raises no death. It also leaves out
// UpdateButtons, since the chapter picture is hidden only on the way forward or after a death
// window.
void TextController::PreviousPage() {
  const bool fast = core::GameManager::Instance() != nullptr && core::GameManager::Instance()->FastScroll();
  if (!fast && !IsPressable(PreviousButton)) return;
  SetButton(NextButton, true);
  engine::Label* text = _textContainer.TryGet();
  const int index = ChangerPreviePage(_pageIndex, text);
  if (index < _pageIndex) {
    _pageIndex = index;
    SetTextByKey(ItsFinal, true);
    UpdateTextHeight();
    RecalculateLastPage(text, PortraitShown());
  }
  if (CheckPageActiveButton(text, "previe", _pageIndex, _pageCount)) SetButton(PreviousButton, false);
  if (PreviousButton) ClickAnimation(&PreviousButton->Transform(), false, true);
  if (_animator) _animator->PlayAt(std::string(kTextAnimation), 0);
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayPageTurn();
  GetWorld().GetMessenger().Broadcast(core::kDisactiveOpenTooltip);
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->CloseAllTooltips();
}

void TextController::TextPanelClick() {
  NextPage();
  PressIfPressable(NextButton);
}

// Sends its message only on the last page of the last block. With four blocks, _pageCount is 3, so
// block 3 with two label pages triggers it at page 2, not at page 1.
void TextController::UpdateButtons() {
  const bool lastBlock = _pageIndex >= _pageCount;
  if (lastBlock && _textContainer && _textContainer->Page >= _textContainer->PageCount()) {
    GetWorld().GetMessenger().Broadcast(kHideChapterPictureEvent);
  }
}

// A portrait that is active itself but sits under an inactive parent counts as not shown.
bool TextController::PortraitShown() const { return Portret && Portret->IsActiveInHierarchy(); }

// A visible portrait gives 550, and so does a block whose record has special sceneries with the
// blood effect; anything else gives 700. The effect is read from the record, which is there before
// the block itself is filled.
void TextController::UpdateTextHeight() {
  if (!_textContainer) return;
  bool lowered = PortraitShown();
  if (!lowered && !BlocksData.BlocksData.empty() && _pageIndex < static_cast<int>(BlocksData.BlocksData.size())) {
    const TextBlockData& record = BlocksData.BlocksData[static_cast<std::size_t>(_pageIndex)];
    lowered = record.UseTextBlockSpecialSceneries && record.HudVisualEffectKey == kBloodEffect;
  }
  // The width stays as it is laid out.
  _textContainer->Transform().SetSizeAlong(1, lowered ? HeightWithPortrait : HeightWithoutPortrait);
}

// The flag stops the keys in Update, and the disabled button stops IsPressable from allowing a
// turn.
void TextController::BlockTextPanel() {
  _isTextPanelBlocked = true;
  if (NextButton) {
    if (auto* button = NextButton->GetObject().GetComponent<engine::Button>()) button->SetInteractable(false);
  }
}

void TextController::UnlockTextPanel() {
  // While a death window is open, unlock events are dropped; only OnDeathWindowClosedCallback
  // frees the panel.
  if (_deathOpen) return;
  _isTextPanelBlocked = false;
  if (NextButton) {
    if (auto* button = NextButton->GetObject().GetComponent<engine::Button>()) button->SetInteractable(true);
  }
}

// Completes the turn that NextPage broke off at a death. With a death count of 1 to 3 the text
// goes on; at 4 it returns early, leaving the panel blocked and _deathOpen set, so later unlock
// events have no effect either.
void TextController::OnDeathWindowClosedCallback() {
  const core::ParametersManager* parameters = core::ParametersManager::Instance();
  // The fourth death goes its own way.
  if (parameters != nullptr && parameters->GetParameterValue(core::ParametersList::Death) > 3) return;
  _deathOpen = false;
  // Written directly because SetTextByKey does not touch the label when ItsFinal is set.
  _textContainer->Text = InsertCharacterName(GetWorld(), Current().SpeechByKey);
  _isTextPanelBlocked = false;
  // Runs the death block's effects for the first time, as NextPage returned before reaching them.
  SetTextByKey(ItsFinal, true);
  if (RightClickPanel) RightClickPanel->SetActive(true);
  if (NextButton) {
    if (auto* button = NextButton->GetObject().GetComponent<engine::Button>()) button->SetInteractable(true);
  }
  UpdateButtons();
  if (_animator) _animator->Play(std::string(kTextAnimation));
  if (core::SoundManager* sound = core::SoundManager::Instance(); sound != nullptr && sound->TextClickSFX) {
    sound->PlaySingle(*sound->TextClickSFX.Get());
  }
}

void TextController::ChangeLanguageEventHandler() {
  // Listening starts in OnCreate, so the language can change before there are any blocks to
  // translate.
  if (!_textContainer || TextBlock.empty()) return;
  _textContainer->Text = InsertCharacterName(GetWorld(), Current().SpeechByKey);
  GiveFont(_textContainer.TryGet());
}

// ---- Page buttons

bool TextController::IsPressable(const engine::Handle<engine::Image>& button) {
  // A missing image, or one without a Button component, counts as not pressable.
  if (!button) return false;
  const auto* control = button->GetObject().GetComponent<engine::Button>();
  return control != nullptr && control->Interactable;
}

// Changes picture and interactivity together, so that the look matches what a click does. A text
// without page buttons is allowed and skipped here.
void TextController::SetButton(const engine::Handle<engine::Image>& button, bool pressable) {
  if (!button) return;
  button->SetPicture(pressable ? ActiveButton : DisActiveButton);
  if (auto* control = button->GetObject().GetComponent<engine::Button>()) control->SetInteractable(pressable);
}

void TextController::PressIfPressable(const engine::Handle<engine::Image>& button) {
  if (IsPressable(button)) StartRoutine(PressButtonAnimationRoutine(button));
}

// Takes the handle by value, so that the routine owns its copy across the wait; a reference could
// outlive what it refers to.
engine::Routine TextController::PressButtonAnimationRoutine(engine::Handle<engine::Image> button) {
  engine::Animator* animator = button->GetObject().GetComponent<engine::Animator>();
  // The animator is off while the sizes are set by hand, so that it cannot overwrite them.
  if (animator != nullptr) animator->SetEnabled(false);
  button->Transform().SetSize({100, 50});
  co_await engine::Seconds(0.1);
  // The button may have been destroyed during the wait, so the handle is tested again before use.
  if (!button) co_return;
  button->Transform().SetSize({90, 30});
  if (animator != nullptr) animator->SetEnabled(true);
}

}  // namespace narrative
