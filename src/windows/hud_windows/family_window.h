#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero/character.h"
#include "core/ui/popup_contracts.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "narrative/consequences/consequence_course.h"
#include "ui/hud_window.h"
#include "windows/hud_windows/person_page.h"
#include "windows/tooltips/holders.h"

namespace windows {

// Which of the hero's six portraits (childhood, teen, youth, rebel, inquisitor, judge) the chapter shows: the
// chapter's own in the first three, the post's in the fourth and fifth; nothing where the portrait stays as the
// template has it. The character window and the family window's hero card share it.
std::optional<int> HeroPortraitIndex(int chapter, std::string_view post);

// The hero's family: four cards (the hero, Joss, Teodor and Mira, as the content names them) with their small
// portraits, and the person page of the relative chosen. Choosing the hero's own card opens the character window
// in its place. A consequence page that names a relative opens this window on that relative.
class FamilyWindowController : public engine::Component,
                               public core::IButtonEvents,
                               public narrative::ICharacterWindow {
 public:
  std::vector<engine::Handle<StatusRelationGetSet>> Characters;
  // The hero's small portraits: 0 childhood, 1 teen, 2 youth, 3 rebel, 4 inquisitor, 5 judge.
  std::vector<engine::Asset<engine::Picture>> CharacterPortrets;
  engine::Handle<PersonPage> PersonInfoPanel;
  engine::Handle<engine::Image> NatanMiniature;
  engine::Handle<engine::Image> GloriaMiniature;
  engine::Handle<engine::Image> StefanMiniature;
  engine::Handle<engine::Image> HeroMiniature;

  static void Describe(engine::TypeBuilder<FamilyWindowController>& type);

  // ---- core::IButtonEvents
  void OnSelect(engine::Object* button) override;
  void OnDeselect() override;
  // ---- narrative::ICharacterWindow
  void ShowCharacter(const core::Character& character) override { ShowPersonInfoFromMainWindow(character); }

  // A card's click, bound in content with the card's path from the window's object.
  void ShowPersonInfo(const std::string& cardPath);
  // Shows the card of the character, or nothing when no card stands for it.
  void ShowPersonInfoFromMainWindow(const core::Character& enterCharacter);
  void ShowPersonInfoFromMainWindow(const CharacterIdentification& enterCharacter);
  void HidePersonInfo();
  void EnterHandler(StatusRelationGetSet* card);
  void SetCharacterMiniaturePortrets(const std::vector<engine::Handle<StatusRelationGetSet>>& cards);
  void SetHeroPortret();

  StatusRelationGetSet* SelectedCard() const;

 protected:
  void Start() override;

 private:
  StatusRelationGetSet* CardOf(core::CharacterList character) const;

  ui::HudWindowButton _hudButton;
  engine::Handle<engine::Object> _selectedCharacter;
};

// Which of a person switcher's arrows may be pressed, with `current` the card shown and `count` the cards.
struct SwitcherArrows {
  bool Left = false;
  bool Right = false;
};
SwitcherArrows SwitcherArrowsFor(int current, int count);

// A strip of small portraits with one large portrait, stepped through by two arrows: the shown card's portrait
// stands larger in the strip, and the large one shows its person with the bare names of the person and status.
class PersonSwitcher : public engine::Component {
 public:
  std::vector<engine::Handle<StatusRelationGetSet>> Characters;
  engine::Handle<engine::Image> Portret;
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Label> RelationValue;
  engine::Handle<engine::Label> StatusValue;
  std::vector<engine::Handle<engine::Image>> OtherPortrets;
  engine::Handle<engine::Object> LeftButton;
  engine::Handle<engine::Object> RightButton;

  static void Describe(engine::TypeBuilder<PersonSwitcher>& type);

  void NextButton_Click();      // NOLINT(readability-identifier-naming): as the scenes bind them
  void PreviousButton_Click();  // NOLINT(readability-identifier-naming)

  int CurrentCharacter() const { return _currentCharacter; }

 protected:
  void Start() override;

 private:
  void Step(int by);
  void ShowPerson(int index);
  void UpdateButtons();
  void Mark(int index, float scale);

  int _currentCharacter = 0;
};

}  // namespace windows
