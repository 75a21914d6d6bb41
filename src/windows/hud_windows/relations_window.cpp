/*
 * Builds the cards of the people outside the family whom the hero has met, and shows the page of
 * the card chosen. Start hides the page, begins to listen for kStaticPersonInfoShow and then makes
 * the cards. A click or a pointer entry on a card broadcasts that message with the card's object,
 * and PortretPointerEnter_Handler turns it into a selection and a page. GenerateCharacterList
 * calls the same handler directly for firstCharacterName, so both ways go through the same unlock
 * check.
 */
#include "windows/hud_windows/relations_window.h"

#include <algorithm>
#include <numeric>

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "engine/base/error.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/events.h"
#include "windows/tooltips/character_tooltips.h"
#include "windows/tooltips/tooltip_sections.h"

namespace windows {

// Sorts indexes, so the records themselves stay where they are. With record 0 of date "b", 1
// locked, 2 of date "a" and 3 of date "b", the loop gathers 0, 2, 3 and the result is 2, 0, 3.
std::vector<std::size_t> MetInOrder(const std::vector<core::CharacterModel>& records) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].IsUnlocked) order.push_back(i);
  }
  // The sort has to be stable: records 0 and 3 of that example compare equal, and a plain sort
  // could swap them.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return records[a].UnlockDate < records[b].UnlockDate; });
  return order;
}

namespace {

core::CharacterParametersSerializeHelper& People() {
  core::CharacterParametersSerializeHelper* people = core::CharacterParametersSerializeHelper::Initiate();
  if (people == nullptr) throw engine::NullReferenceError("[RelationsWindowController] There is no character list");
  return *people;
}

const core::ParametersManager& Hero() {
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("[RelationsWindowController] There is no parameters manager");
  return *hero;
}

// Returns a reference into CharacterObjects, valid only while that list is unchanged. Empty
// entries are passed over, and a character without an asset is an error rather than an empty
// result.
const engine::Asset<core::Character>& AssetOf(const core::CharacterParametersSerializeHelper& people,
                                              core::CharacterList character) {
  for (const engine::Asset<core::Character>& asset : people.CharacterObjects) {
    if (asset && asset->Name() == character) return asset;
  }
  throw engine::Error("[RelationsWindowController] There is no character {}", engine::EnumName(character));
}

}  // namespace

void RelationsWindowController::Describe(engine::TypeBuilder<RelationsWindowController>& type) {
  using C = RelationsWindowController;
  type.Field("CharacterPrefab", &C::CharacterPrefab)
      .Field("CharacterContainer", &C::CharacterContainer)
      .Field("Page", &C::Page)
      .Field("Placeholder", &C::Placeholder)
      .Field("firstCharacterName", &C::firstCharacterName)
      .Method("GenerateCharacterList", &C::GenerateCharacterList);
}

void RelationsWindowController::OnSelect(engine::Object* button) { _hudButton.Press(button); }

void RelationsWindowController::OnDeselect() { _hudButton.Release(); }

void RelationsWindowController::Start() {
  if (PersonPage* page = Page.TryGet()) page->HidePage();
  _showListener = GetWorld().GetMessenger().Listen(
      narrative::kStaticPersonInfoShow,
      std::function<void(engine::Object* const&)>([this](engine::Object* card) { PortretPointerEnter_Handler(card); }));
  GenerateCharacterList();
}

// The callback holds a bare this, so the connection is cut when the window is disabled; a card
// broadcast after that does not reach this handler.
void RelationsWindowController::OnDisable() { _showListener.Disconnect(); }

std::string RelationsWindowController::GetCharacterTrueName(core::CharacterList character) const {
  return PersonName(GetWorld(), character);
}

void RelationsWindowController::GenerateCharacterList() {
  engine::Object* prefab = CharacterPrefab.TryGet();
  engine::RectTransform* container = CharacterContainer.TryGet();
  if (prefab == nullptr || container == nullptr)
    throw engine::NullReferenceError("{} has no card template or no place for the cards", Path());
  core::CharacterParametersSerializeHelper& people = People();
  const core::ParametersManager& hero = Hero();
  // The records are read through their indexes: showing a person may not change the list, but nothing here holds
  // on to a record across a call that could.
  const std::vector<std::size_t> order = MetInOrder(people.Characters);
  for (const std::size_t index : order) {
    const core::CharacterList name = people.Characters[index].Character;
    const engine::Asset<core::Character>& asset = AssetOf(people, name);
    // The asset is looked up before this test, so a family member whom the hero has met needs an
    // asset too, although no card is made.
    if (asset->IsFamily()) continue;
    engine::Object& card = GetWorld().Instantiate(*prefab, &container->GetObject());
    card.SetActive(true);
    _cards.emplace_back(&card);
    // Set before the handler below may run for this card: it reads CharacterObject and returns
    // without selecting anything when it is empty.
    if (auto* person = card.GetComponent<StatusRelationGetSet>()) person->CharacterObject = asset;
    if (auto* shown = card.GetComponent<RelationCharacterComponent>()) {
      parts::SetText(shown->Name, GetCharacterTrueName(name));
      parts::Show(shown->DeathImage, IsDeathStatus(people.Characters[index].Status));
      if (engine::Image* portrait = shown->Portret.TryGet())
        portrait->SetPicture(hero.GetCharacterPortret(*asset.Get(), true));
    }
    // Hero is the mark for no one, so it is ruled out before the names are compared. Setting it
    // back afterwards makes the request count once.
    if (firstCharacterName != core::CharacterList::Hero && firstCharacterName == name) {
      PortretPointerEnter_Handler(&card);
      firstCharacterName = core::CharacterList::Hero;
    }
  }
  if (engine::Object* placeholder = Placeholder.TryGet()) placeholder->SetActive(_cards.empty());
}

void RelationsWindowController::PortretPointerEnter_Handler(engine::Object* card) {
  if (card == nullptr) return;
  const auto* person = card->GetComponent<StatusRelationGetSet>();
  if (person == nullptr || !person->CharacterObject) return;
  // The old card is deselected before the new one is selected. If both are the same card, the
  // reverse order would leave it deselected.
  if (engine::Object* previous = _selectedCharacter.TryGet()) {
    if (auto* shown = previous->GetComponent<RelationCharacterComponent>()) shown->DeselectCharacter();
  }
  _selectedCharacter = card;
  if (auto* shown = card->GetComponent<RelationCharacterComponent>()) shown->SelectCharacter();
  PersonPage* page = Page.TryGet();
  if (page == nullptr) throw engine::NullReferenceError("{} has no person page", Path());
  // A person still locked keeps the card selected but gets no page, so the page of the card before
  // it does not stay up.
  if (!People().GetCharacterUnlockStatus(*person->CharacterObject.Get())) {
    page->HidePage();
    return;
  }
  page->ShowPerson(person->CharacterObject, kRelationsPage);
}

// ---- CharacterClickBehaviour

void CharacterClickBehaviour::Describe(engine::TypeBuilder<CharacterClickBehaviour>& type) {
  type.Method("OnClick", &CharacterClickBehaviour::OnClick);
}

void CharacterClickBehaviour::OnClick() {
  GetWorld().GetMessenger().Broadcast(narrative::kStaticPersonInfoShow, &GetObject());
}

// ---- PersonTrigger

void PersonTrigger::OnPointerEnter(const engine::PointerEvent& /*event*/) {
  GetWorld().GetMessenger().Broadcast(narrative::kStaticPersonInfoShow, &GetObject());
}

void PersonTrigger::OnPointerExit(const engine::PointerEvent& /*event*/) {
  // The window above listens only for the show message, so its page stays when the pointer leaves
  // a card.
  GetWorld().GetMessenger().Broadcast(narrative::kStaticPersonInfoHide);
}

}  // namespace windows
