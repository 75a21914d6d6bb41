/*
 * Drives the family window and the portrait switcher. In the window, a click or an outside request
 * is resolved to a card, and EnterHandler moves the selection to it and then opens either the
 * person page or, for the hero's card, the character window. The selected object is kept in
 * _selectedCharacter, which EnterHandler and HidePersonInfo use to unmark the old card. The
 * switcher keeps an index instead: each accepted step moves the enlarged portrait, refills the
 * large view and refreshes the arrows. Both read people and portraits from the shared parameters
 * manager and throw when it is absent.
 */
#include "windows/hud_windows/family_window.h"

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/text/generated_texts.h"
#include "ui/hud.h"
#include "windows/tooltips/character_tooltips.h"

namespace windows {

// Returns an index into CharacterPortrets. Chapters 1 to 3 ignore the post, so chapter 2 gives 1;
// chapters 4 and 5 depend on it alone, so "Rebel" gives 3 in either. An unknown post or a chapter
// outside 1 to 5 gives nullopt, which SetHeroPortret takes as leaving the picture alone.
std::optional<int> HeroPortraitIndex(int chapter, std::string_view post) {
  switch (chapter) {
    case 1:
    case 2:
    case 3:
      return chapter - 1;
    case 4:
    case 5:
      if (post == "Judge") return 5;
      if (post == "Inquisitor") return 4;
      if (post == "Rebel") return 3;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

namespace {

// Looked up anew on each call and never cached, so callers get a reference they need not test.
const core::ParametersManager& Hero() {
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("[FamilyWindowController] There is no parameters manager");
  return *hero;
}

// Turns a card without a character into an error that carries the card's path, so the broken card
// can be found in the content.
core::CharacterList CardCharacterName(const StatusRelationGetSet& card) {
  if (!card.CharacterObject) throw engine::NullReferenceError("{}: the card stands for no one", card.Path());
  return card.CharacterObject->Name();
}

// The HUD's character button, which the character window draws pressed when the hero's card opens it.
engine::Object* CharacterButton(engine::World& world) {
  // The button is found by a piece of its object's name, and the first match in the HUD's order
  // wins. A second button with "Character" in its name placed earlier would be taken instead.
  // Without a HUD or a match the result is null, which EnterHandler passes on as it is.
  const ui::HudController* hud = ui::HudController::Find(world);
  if (hud == nullptr) return nullptr;
  for (const engine::Handle<engine::Object>& button : hud->Buttons) {
    if (button && button->Name().find("Character") != std::string::npos) return button.TryGet();
  }
  return nullptr;
}

}  // namespace

void FamilyWindowController::Describe(engine::TypeBuilder<FamilyWindowController>& type) {
  using C = FamilyWindowController;
  // Content binds clicks to these method strings, so a string has to keep its spelling even if the
  // C++ member is renamed.
  type.Field("Characters", &C::Characters)
      .Field("CharacterPortrets", &C::CharacterPortrets)
      .Field("PersonInfoPanel", &C::PersonInfoPanel)
      .Field("NatanMiniature", &C::NatanMiniature)
      .Field("GloriaMiniature", &C::GloriaMiniature)
      .Field("StefanMiniature", &C::StefanMiniature)
      .Field("HeroMiniature", &C::HeroMiniature)
      .Method("ShowPersonInfo", &C::ShowPersonInfo)
      .Method("HidePersonInfo", &C::HidePersonInfo)
      .Method("SetHeroPortret", &C::SetHeroPortret);
}

// Press receives the button while Release takes nothing, so _hudButton itself has to remember
// which one is down between the two calls.
void FamilyWindowController::OnSelect(engine::Object* button) { _hudButton.Press(button); }

void FamilyWindowController::OnDeselect() { _hudButton.Release(); }

// The page starts hidden, since no card is chosen yet; HidePage also brings its hint forward.
void FamilyWindowController::Start() {
  if (PersonPage* page = PersonInfoPanel.TryGet()) page->HidePage();
  SetCharacterMiniaturePortrets(Characters);
}

// Linear search that skips empty cards and cards without a character. If two cards stand for the
// same character, the first is returned.
StatusRelationGetSet* FamilyWindowController::CardOf(core::CharacterList character) const {
  for (const engine::Handle<StatusRelationGetSet>& card : Characters) {
    if (card && card->CharacterObject && card->CharacterObject->Name() == character) return card.TryGet();
  }
  return nullptr;
}

// The selection is held as the card's object, not as the component, so the component is fetched
// again each time. Null means that nothing is selected or that the object carries no such
// component.
StatusRelationGetSet* FamilyWindowController::SelectedCard() const {
  engine::Object* selected = _selectedCharacter.TryGet();
  return selected != nullptr ? selected->GetComponent<StatusRelationGetSet>() : nullptr;
}

// Pairs each relative's card with its own miniature by the character's name, so the order of the
// cards doesn't matter. A miniature that isn't set is passed over, but an empty card in the list
// is an error.
void FamilyWindowController::SetCharacterMiniaturePortrets(
    const std::vector<engine::Handle<StatusRelationGetSet>>& cards) {
  const core::ParametersManager& hero = Hero();
  // Needed only for the unlock test at the end, yet checked here so that a missing list stops the
  // method before any picture has changed.
  const core::CharacterParametersSerializeHelper* people = core::CharacterParametersSerializeHelper::Initiate();
  if (people == nullptr) throw engine::NullReferenceError("[FamilyWindowController] There is no character list");
  StatusRelationGetSet* natan = nullptr;
  for (const engine::Handle<StatusRelationGetSet>& card : cards) {
    if (!card) throw engine::NullReferenceError("{}: a family card is missing", Path());
    const core::Character& character = *card->CharacterObject.Get();
    switch (CardCharacterName(*card)) {
      case core::CharacterList::NatanVarnel:
        // Remembered for after the loop, where the unlock status decides whether the card's object
        // is active.
        natan = card.TryGet();
        if (engine::Image* miniature = NatanMiniature.TryGet())
          miniature->SetPicture(hero.GetCharacterPortret(character, true));
        break;
      case core::CharacterList::StefanElVarnel:
        if (engine::Image* miniature = StefanMiniature.TryGet())
          miniature->SetPicture(hero.GetCharacterPortret(character, true));
        break;
      case core::CharacterList::GloriaMoretti:
        if (engine::Image* miniature = GloriaMiniature.TryGet())
          miniature->SetPicture(hero.GetCharacterPortret(character, true));
        break;
      // The hero's card lands here: its picture depends on chapter and post, and SetHeroPortret
      // sets it after the loop.
      default:
        break;
    }
  }
  SetHeroPortret();
  // The youngest is born in the second chapter; his card waits for him.
  if (natan != nullptr) natan->GetObject().SetActive(people->GetCharacterUnlockStatus(*natan->CharacterObject.Get()));
}

// Can be called alone, as it is also registered for content. It reads the chapter and post afresh
// each time.
void FamilyWindowController::SetHeroPortret() {
  const core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) throw engine::NullReferenceError("[FamilyWindowController] There is no game manager");
  std::string post;
  // These are the two chapters for which HeroPortraitIndex looks at the post. In the others the
  // story parameters aren't touched, so their absence is no error there.
  if (game->Chapter() == 4 || game->Chapter() == 5) {
    const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
    if (story == nullptr) throw engine::NullReferenceError("[FamilyWindowController] There are no key parameters");
    post = story->GetKeyChapterParameterValue("Post");
  }
  const std::optional<int> index = HeroPortraitIndex(game->Chapter(), post);
  engine::Image* miniature = HeroMiniature.TryGet();
  // Leaving here keeps whatever picture the miniature already has.
  if (!index || miniature == nullptr) return;
  // The index is never negative, so the cast is sound. A list that is too short is an error: a
  // judge needs index 5, hence at least six portraits.
  if (static_cast<std::size_t>(*index) >= CharacterPortrets.size())
    throw engine::Error("{} has no hero's portrait {}", Path(), *index);
  miniature->SetPicture(CharacterPortrets[static_cast<std::size_t>(*index)]);
}

// The path is searched from this window's object. A wrong path throws, while an object without the
// card component gives null, which EnterHandler ignores.
void FamilyWindowController::ShowPersonInfo(const std::string& cardPath) {
  engine::Object* card = GetObject().Find(cardPath);
  if (card == nullptr) throw engine::Error("{}: there is no card at {}", Path(), cardPath);
  EnterHandler(card->GetComponent<StatusRelationGetSet>());
}

// A character without a card changes nothing: the current selection and page stay as they are.
void FamilyWindowController::ShowPersonInfoFromMainWindow(const core::Character& enterCharacter) {
  StatusRelationGetSet* card = CardOf(enterCharacter.Name());
  if (card == nullptr) return;
  EnterHandler(card);
}

void FamilyWindowController::ShowPersonInfoFromMainWindow(const CharacterIdentification& enterCharacter) {
  if (const core::Character* character = enterCharacter.Character.Get()) ShowPersonInfoFromMainWindow(*character);
}

// Undoes EnterHandler: closes the page, unmarks the card and forgets it. The card has to be
// unmarked before the reset, because SelectedCard finds it through _selectedCharacter.
void FamilyWindowController::HidePersonInfo() {
  if (PersonPage* page = PersonInfoPanel.TryGet()) page->HidePage();
  if (StatusRelationGetSet* previous = SelectedCard()) {
    if (auto* shown = previous->GetObject().GetComponent<RelationCharacterComponent>()) shown->DeselectCharacter();
  }
  _selectedCharacter.Reset();
}

// The one place where a card becomes selected, reached from clicks and from outside requests
// alike.
void FamilyWindowController::EnterHandler(StatusRelationGetSet* card) {
  if (card == nullptr) return;
  // Checked before the selection moves, so a window without a page throws with the old card still
  // marked. The hero's card needs the page too, though it doesn't show it.
  PersonPage* page = PersonInfoPanel.TryGet();
  if (page == nullptr) throw engine::NullReferenceError("{} has no person page", Path());
  // The old card is unmarked before the new one is marked. Choosing the same card twice therefore
  // ends with it marked; the reverse order would leave it unmarked.
  if (StatusRelationGetSet* previous = SelectedCard()) {
    if (auto* shown = previous->GetObject().GetComponent<RelationCharacterComponent>()) shown->DeselectCharacter();
  }
  _selectedCharacter = &card->GetObject();
  if (auto* shown = card->GetObject().GetComponent<RelationCharacterComponent>()) shown->SelectCharacter();
  if (CardCharacterName(*card) == core::CharacterList::Hero) {
    core::UIManager* windows = core::UIManager::Initiate();
    if (windows == nullptr) throw engine::NullReferenceError("[FamilyWindowController] There is no window manager");
    // This window goes with the call, so nothing after it touches the window.
    windows->ShowWindow(core::WindowsList::CharacterWindow, CharacterButton(GetWorld()));
    return;
  }
  // The style travels with the person, and the page keeps it for later refills and page turns.
  page->ShowPerson(card->CharacterObject, kFamilyPage);
}

// ---- PersonSwitcher

SwitcherArrows SwitcherArrowsFor(int current, int count) {
  // With three cards, index 0 allows only right, 1 allows both and 2 only left, since 2 <= 1
  // fails. With no cards, index 0 gives neither: 0 <= -2 is false. The count is a signed int so
  // that this subtraction can go below zero.
  return {.Left = current > 0, .Right = current <= count - 2};
}

namespace {

constexpr float kShownScale = 1.3F;

}  // namespace

void PersonSwitcher::Describe(engine::TypeBuilder<PersonSwitcher>& type) {
  using C = PersonSwitcher;
  // _currentCharacter is registered as well, so content can start the strip on a card other than
  // the first.
  type.Field("Characters", &C::Characters)
      .Field("Portret", &C::Portret)
      .Field("Name", &C::Name)
      .Field("RelationValue", &C::RelationValue)
      .Field("StatusValue", &C::StatusValue)
      .Field("OtherPortrets", &C::OtherPortrets)
      .Field("_currentCharacter", &C::_currentCharacter)
      .Field("LeftButton", &C::LeftButton)
      .Field("RightButton", &C::RightButton)
      .Method("NextButton_Click", &C::NextButton_Click)
      .Method("PreviousButton_Click", &C::PreviousButton_Click);
}

void PersonSwitcher::Start() {
  const core::ParametersManager& hero = Hero();
  // The strip and the cards are matched by position, and the shorter list sets the limit. Gaps are
  // skipped here, whereas ShowPerson throws on a missing card.
  for (std::size_t i = 0; i < OtherPortrets.size() && i < Characters.size(); ++i) {
    engine::Image* portrait = OtherPortrets[i].TryGet();
    const StatusRelationGetSet* card = Characters[i].TryGet();
    if (portrait != nullptr && card != nullptr && card->CharacterObject)
      portrait->SetPicture(hero.GetCharacterPortret(*card->CharacterObject.Get(), true));
  }
  Mark(_currentCharacter, kShownScale);
  UpdateButtons();
  // A negative index becomes a huge value in this cast and fails the size test below. The picture
  // is copied from the strip, so this has to follow the loop that fills it.
  const auto current = static_cast<std::size_t>(_currentCharacter);
  if (current < OtherPortrets.size() && OtherPortrets[current] && Portret)
    Portret->SetPicture(OtherPortrets[current]->Source);
}

void PersonSwitcher::NextButton_Click() { Step(1); }

void PersonSwitcher::PreviousButton_Click() { Step(-1); }

// Stops at both ends without wrapping: with three cards, a step of 1 from index 2 gives 3 and is
// dropped. The old portrait is shrunk before the index changes, since afterwards its position
// would be lost.
void PersonSwitcher::Step(int by) {
  const int next = _currentCharacter + by;
  if (next < 0 || next >= static_cast<int>(Characters.size())) return;
  Mark(_currentCharacter, 1);
  _currentCharacter = next;
  Mark(_currentCharacter, kShownScale);
  ShowPerson(_currentCharacter);
  UpdateButtons();
}

// Checks the index against the strip, not the cards, so a strip shorter than the card list just
// has nothing to enlarge.
void PersonSwitcher::Mark(int index, float scale) {
  if (index < 0 || static_cast<std::size_t>(index) >= OtherPortrets.size()) return;
  if (engine::Image* portrait = OtherPortrets[static_cast<std::size_t>(index)].TryGet()) {
    if (auto* rect = portrait->GetObject().GetComponent<engine::RectTransform>()) rect->Scale = {scale, scale};
  }
}

// The index has to be within Characters, as it is used unchecked; Step guarantees that before
// calling.
void PersonSwitcher::ShowPerson(int index) {
  const StatusRelationGetSet* card = Characters[static_cast<std::size_t>(index)].TryGet();
  if (card == nullptr || !card->CharacterObject)
    throw engine::NullReferenceError("{}: card {} is missing", Path(), index);
  const core::Character& character = *card->CharacterObject.Get();
  const core::ParametersManager& hero = Hero();
  const core::CharacterParametersSerializeHelper* people = core::CharacterParametersSerializeHelper::Initiate();
  if (people == nullptr) throw engine::NullReferenceError("[PersonSwitcher] There is no character list");
  if (engine::Image* portrait = Portret.TryGet()) portrait->SetPicture(hero.GetCharacterPortret(character, false));
  // The bare names, as the switcher has always shown them.
  if (engine::Label* name = Name.TryGet()) name->Text = engine::EnumName(character.Name());
  // Relation and status are worked out from the shared character list at each step, so the labels
  // show the values of that moment.
  if (engine::Label* relation = RelationValue.TryGet())
    relation->Text = std::to_string(hero.GetCharacterRelation(character, people->Characters));
  if (engine::Label* status = StatusValue.TryGet())
    status->Text = engine::EnumName(hero.GetCharacterStatus(character, people->Characters));
}

// Sets both the clickable state and the picture of each arrow, so they always agree. Without text
// settings the pictures stay, but the arrows are still switched on or off.
void PersonSwitcher::UpdateButtons() {
  const SwitcherArrows arrows = SwitcherArrowsFor(_currentCharacter, static_cast<int>(Characters.size()));
  const narrative::TextManagerSettings* looks = narrative::TextManagerSettings::Initiate();
  const auto set = [&](const engine::Handle<engine::Object>& arrow, bool on) {
    engine::Object* found = arrow.TryGet();
    if (found == nullptr) return;
    if (auto* button = found->GetComponent<engine::Button>()) button->SetInteractable(on);
    if (auto* image = found->GetComponent<engine::Image>(); image != nullptr && looks != nullptr)
      image->SetPicture(on ? looks->ActiveButton() : looks->InactiveButton());
  };
  set(LeftButton, arrows.Left);
  set(RightButton, arrows.Right);
  engine::LogDebug("PageIndex {0}. PageCount {1}", _currentCharacter, Characters.size());
}

}  // namespace windows
