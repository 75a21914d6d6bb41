#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/hero/character.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"
#include "narrative/text/page_checker.h"

namespace windows {

class RelationCharacterComponent;

// A character card of the family and relations windows, and a row that stands for a person elsewhere: the person
// it stands for. When it starts, a card that shows the person (one with a RelationCharacterComponent) fills its
// small portrait, death mark, name and kinship; the hero's card shows the hero's name and surname instead.
class StatusRelationGetSet : public engine::Component {
 public:
  engine::Asset<core::Character> CharacterObject;

  static void Describe(engine::TypeBuilder<StatusRelationGetSet>& type);

  void ChangeLanguageEventHandler();

 protected:
  void Start() override;

 private:
  void FillTexts(RelationCharacterComponent& card, const core::Character& character) const;
};

// The hero's name on the hero's card: with the surname on a line of its own, and for a judge of the sword nobility
// with its particle before the surname. The spaces around the line break are as the card has always printed them.
std::string HeroCardName(std::string_view heroName, bool judge, bool swordNoble, std::string_view particle,
                         std::string_view surname);

// ---- The person page's rules, over plain values

// Dead, Dead2 and Dead3: the statuses that put the death mark on a person.
bool IsDeathStatus(core::CharacterStatus status);
// "+3 (Sympathy)": a plus before a positive relation, then the relation and its word in parentheses.
std::string RelationText(int relation, std::string_view word);
// The horizontal anchors of the relation's fill, which grows from the middle of the track towards the value: left
// for a relation below 0, right above it.
std::pair<float, float> RelationFillAnchors(float value, float maximum);

// Which of the description's page buttons may be pressed, for the page shown (from 1) and the page count: back from
// any page after the first, on to any page before the last. A text not yet broken into pages has a count of 0.
struct PageButtonStates {
  bool Previous = false;
  bool Next = false;
};
PageButtonStates DescriptionPageButtons(int page, int pageCount);

// Where the family window and the relations window differ in showing a person.
struct PersonPageStyle {
  // How the description is broken into pages.
  narrative::FormatStyle Format = narrative::FormatStyle::KeepPageSize;
  // The relations window names Robert and Stefan by its own rule; the family window by the story's.
  bool OwnNameRule = false;
  // The relations window sets the page buttons once the description has its pages; the family window at once.
  bool WaitForPages = false;
  // The family window's page buttons pulse as they are pressed.
  bool PulseButtons = false;
};
inline constexpr PersonPageStyle kFamilyPage{
    .Format = narrative::FormatStyle::KeepPageSize, .OwnNameRule = false, .WaitForPages = false, .PulseButtons = true};
inline constexpr PersonPageStyle kRelationsPage{
    .Format = narrative::FormatStyle::KeepParagraphs, .OwnNameRule = true, .WaitForPages = true, .PulseButtons = false};

// The name of a person as the relations window gives it: for Robert and Stefan the translated name with the
// particle of the sword nobility in place of "<el>" while the hero holds it, else without it and with no double
// space left; for everyone else the translated name. A missing translation of Robert's or Stefan's name is logged
// and gives the empty name.
std::string PersonName(engine::World& world, core::CharacterList character);

// The page of one person that the family and the relations windows share: the large portrait with its death mark,
// the name and kinship, the estate, the relation on a slider that grows from its middle, the status with its help
// tooltip, and the description, paged, with its page buttons. It is hidden until a card is chosen; the window says
// which person and in which style.
class PersonPage : public narrative::PageChecker {
 public:
  engine::Handle<engine::Image> Portret;
  engine::Handle<engine::Image> DeathImg;
  // The status's help icon; its TooltipWithTitleBehavior names the tooltip's terms.
  engine::Handle<engine::Object> HelpIcon;
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Label> WhoIs;
  engine::Handle<engine::Label> Estate;
  engine::Handle<engine::Slider> RelationSlider;
  // The fill of the relation's track, set from the slider's value every frame.
  engine::Handle<engine::RectTransform> RelationFill;
  engine::Handle<engine::Label> RelationValue;
  engine::Handle<engine::Label> StatusValue;
  engine::Handle<engine::Label> StatusDescription;
  engine::Handle<engine::Label> RelationDescription;
  engine::Handle<engine::Label> Description;
  engine::Handle<engine::Button> PreviousButton;
  engine::Handle<engine::Button> NextButton;
  // What the page's side of the book shows while no one is chosen; it lies outside the page, which hides it.
  engine::Handle<engine::Object> Hint;
  // NOLINTBEGIN(readability-identifier-naming): as the scenes name them
  engine::Asset<engine::Picture> disActiveButton;
  engine::Asset<engine::Picture> activeButton;
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<PersonPage>& type);

  // Shows the page with the person's state: portrait, death mark, relation, status, texts, help icon, the
  // description from its first page, and the page buttons.
  void ShowPerson(const engine::Asset<core::Character>& person, const PersonPageStyle& style);
  void HidePage();
  // Fills the texts again in the language in force; nothing while no person is shown.
  void ChangeLanguageEventHandler();
  void NextPageDescription();
  void PreviePageDescription();
  void UpdateNavButtons();
  // Asks for the status's help tooltip, by the help icon.
  void StatusHelp_Click();  // NOLINT(readability-identifier-naming): as the scenes bind it

  const core::Character* Person() const { return _person.Get(); }

 protected:
  void OnCreate() override;
  void OnEnable() override { CheckFormat(); }
  void Update() override;

 private:
  void FillTexts();
  void SetButton(const engine::Handle<engine::Button>& button, bool interactable) const;
  void TurnPage(bool next);
  engine::Routine WaitForPagesThenUpdate();

  engine::Asset<core::Character> _person;
  PersonPageStyle _style;
};

}  // namespace windows
