#pragma once

#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/ui/popup_contracts.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/messenger.h"
#include "engine/world/references.h"
#include "narrative/consequences/consequence_course.h"
#include "ui/hud_window.h"
#include "windows/hud_windows/person_page.h"

namespace windows {

// The order in which the relations window lists the people the hero has met: the unlocked records, by the text of
// their unlock date, those of one date in the order they are saved. Indexes into the list.
std::vector<std::size_t> MetInOrder(const std::vector<core::CharacterModel>& records);

// Everyone outside the family whom the hero has met, as cards in the order they were met, and the person page of
// the card chosen; a placeholder stands in for an empty list. A consequence page that names a person opens it on
// that person.
class RelationsWindowController : public engine::Component,
                                  public core::IButtonEvents,
                                  public narrative::ICharacterWindow {
 public:
  // The card's template: a RelationCharacterComponent, a StatusRelationGetSet and a CharacterClickBehaviour.
  engine::Handle<engine::Object> CharacterPrefab;
  engine::Handle<engine::RectTransform> CharacterContainer;
  engine::Handle<PersonPage> Page;
  engine::Handle<engine::Object> Placeholder;
  // The person to show first, set by the opener before the window starts; Hero means no one.
  core::CharacterList firstCharacterName = core::CharacterList::Hero;  // NOLINT(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<RelationsWindowController>& type);

  // ---- core::IButtonEvents
  void OnSelect(engine::Object* button) override;
  void OnDeselect() override;
  // ---- narrative::ICharacterWindow
  void ShowCharacter(const core::Character& character) override { firstCharacterName = character.Name(); }

  // Shows the person of a card; nothing for a missing one.
  void PortretPointerEnter_Handler(engine::Object* card);  // NOLINT(readability-identifier-naming)
  void GenerateCharacterList();
  std::string GetCharacterTrueName(core::CharacterList character) const;

  std::size_t CardCount() const { return _cards.size(); }
  engine::Object* SelectedCard() const { return _selectedCharacter.TryGet(); }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  ui::HudWindowButton _hudButton;
  engine::Handle<engine::Object> _selectedCharacter;
  std::vector<engine::Handle<engine::Object>> _cards;
  engine::Connection _showListener;
};

// On a card of the relations window: its click asks the window to show the card's person.
class CharacterClickBehaviour : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CharacterClickBehaviour>& type);

  void OnClick();
};

// On a card: pointing at it asks to show its person, and leaving it says so.
class PersonTrigger : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
 public:
  static void Describe(engine::TypeBuilder<PersonTrigger>& /*type*/) {}

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
};

}  // namespace windows
