/*
 * Fills the family cards and the detailed page of one person with portrait, relation, status,
 * estate and description. A card fills itself at start, while the page waits for ShowPerson, which
 * stores the person and style, sets the pictures and then calls FillTexts. A language change runs
 * only the text part again, which is why the texts are kept apart from the pictures. The page's
 * buttons are recomputed whenever the texts are refilled or a page is turned. The small free
 * functions at the top hold the rules for names, numbers and button states, and all but PersonName
 * work from their arguments alone.
 */
#include "windows/hud_windows/person_page.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/events.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/hero_text.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "ui/events.h"
#include "ui/notifications.h"
#include "ui/tooltip_views.h"
#include "windows/tooltips/character_tooltips.h"
#include "windows/tooltips/tooltip_sections.h"

namespace windows {

using parts::GiveLanguageFont;
using parts::SetText;

// ---- Rules

bool IsDeathStatus(core::CharacterStatus status) {
  // Three separate statuses count as death, so code that decides on the death picture has to ask
  // here and not compare with Dead alone.
  return status == core::CharacterStatus::Dead || status == core::CharacterStatus::Dead2 ||
         status == core::CharacterStatus::Dead3;
}

// Only positive numbers need a sign added, as the formatter writes the minus itself: 15 gives "+15
// (word)", 0 gives "0 (word)" and -7 gives "-7 (word)".
std::string RelationText(int relation, std::string_view word) {
  return fmt::format("{}{} ({})", relation > 0 ? "+" : "", relation, word);
}

// Maps a value between -maximum and maximum onto 0 to 1 with zero in the middle, and returns the
// span between the middle and that point. With a maximum of 100, 50 gives 0.5 to 0.75 and -50
// gives 0.25 to 0.5. A maximum of 0 would divide by zero, so it gives an empty span at 0.5.
std::pair<float, float> RelationFillAnchors(float value, float maximum) {
  const float at = maximum != 0 ? value / maximum * 0.5F + 0.5F : 0.5F;
  return {std::min(at, 0.5F), std::max(at, 0.5F)};
}

// Pages count from 1. Page 1 of 3 allows only next, page 3 only previous, and a single page
// neither. A count of 0, before the text is laid out, also allows neither.
PageButtonStates DescriptionPageButtons(int page, int pageCount) {
  return {.Previous = page > 1, .Next = page < pageCount};
}

// Most names are plain translations of the enumerator's name. Two of them take a particle that
// depends on the noble sword status, so their text goes through marker substitution.
std::string PersonName(engine::World& world, core::CharacterList character) {
  const std::string term = engine::EnumName(character);
  if (character != core::CharacterList::RobertVarnel && character != core::CharacterList::StefanElVarnel)
    return core::Translate(world, term);
  // A missing key is logged and the result of Translate is returned unchanged; the story
  // parameters aren't consulted in that case.
  if (!core::HasTranslation(world, term)) {
    engine::LogError("Отсутствует реплика с таким ключом!");
    return core::Translate(world, term);
  }
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("There are no key chapter parameters to name {}", term);
  // Without the status an empty particle is passed, so the substitution still runs and puts
  // nothing in the marker's place.
  const std::string particle = story->GetNobleSwordStatus() ? core::Translate(world, "SwordNobleEl") : std::string();
  return core::SubstituteHeroMarkers(core::Translate(world, term), "", particle);
}

namespace {

// This accessor and the two after it look their object up on every call and throw when it is
// absent, so the code below can use the references without tests.
const core::ParametersManager& Hero() {
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("There is no parameters manager for the person page");
  return *hero;
}

core::CharacterParametersSerializeHelper& People() {
  core::CharacterParametersSerializeHelper* people = core::CharacterParametersSerializeHelper::Initiate();
  if (people == nullptr) throw engine::NullReferenceError("There is no character list for the person page");
  return *people;
}

const core::KeyChapterParametersController& Story() {
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("There are no key chapter parameters for the person page");
  return *story;
}

}  // namespace

// ---- StatusRelationGetSet

std::string HeroCardName(std::string_view heroName, bool judge, bool swordNoble, std::string_view particle,
                         std::string_view surname) {
  // The particle appears only for a judge with the noble status; a noble flag without judge falls
  // through to the last form. The name and the surname stand on separate lines in all three.
  if (judge && swordNoble) return fmt::format("{} \n{} {}", heroName, particle, surname);
  if (judge) return fmt::format("{} \n{}", heroName, surname);
  return fmt::format("{}\n {}", heroName, surname);
}

void StatusRelationGetSet::Describe(engine::TypeBuilder<StatusRelationGetSet>& type) {
  // The language handler is registered so that content can call it as well, besides the listener
  // set up in Start.
  type.Field("CharacterObject", &StatusRelationGetSet::CharacterObject)
      .Method("ChangeLanguageEventHandler", &StatusRelationGetSet::ChangeLanguageEventHandler);
}

// Sets up the card once: portrait and death mark here, texts through FillTexts.
void StatusRelationGetSet::Start() {
  // Subscribed before the early return below, so a card that isn't complete yet still hears
  // language changes; the handler makes the same null checks itself.
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
  auto* card = GetObject().GetComponent<RelationCharacterComponent>();
  const core::Character* character = CharacterObject.Get();
  if (card == nullptr || character == nullptr) return;
  // The hero's picture depends on the chapter and is set by the family window, so this card leaves
  // it alone, along with the death mark.
  if (character->Name() != core::CharacterList::Hero) {
    const core::ParametersManager& hero = Hero();
    if (engine::Image* portrait = card->Portret.TryGet())
      portrait->SetPicture(hero.GetCharacterPortret(*character, true));
    parts::Show(card->DeathImage, IsDeathStatus(hero.GetCharacterStatus(*character, People().Characters)));
  }
  FillTexts(*card, *character);
}

// Only the texts depend on the language, so portrait and death mark aren't touched.
void StatusRelationGetSet::ChangeLanguageEventHandler() {
  auto* card = GetObject().GetComponent<RelationCharacterComponent>();
  const core::Character* character = CharacterObject.Get();
  if (card != nullptr && character != nullptr) FillTexts(*card, *character);
}

// Expects a card and a character that the caller has already checked. It writes every text anew,
// so it can be run any number of times.
void StatusRelationGetSet::FillTexts(RelationCharacterComponent& card, const core::Character& character) const {
  engine::World& world = GetWorld();
  const core::KeyChapterParametersController& story = Story();
  if (character.Name() == core::CharacterList::Hero) {
    const bool judge = story.GetKeyChapterParameterValue("Post") == "Judge";
    // The sword status counts only for a judge; for another post it is not even asked.
    const bool noble = judge && story.GetNobleSwordStatus();
    SetText(card.Name, HeroCardName(Hero().HeroName(), judge, noble, core::Translate(world, "SwordNobleEl"),
                                    core::Translate(world, "Surname")));
    // For the hero the second line is the translated name of the Hero enumerator itself, while
    // relatives get their kinship from WhoIs.
    SetText(card.WhoIs, core::Translate(world, engine::EnumName(character.Name())));
    return;
  }
  // By the name's rule, in every language, so that the particle's marker never shows.
  SetText(card.Name, story.GetCharacterTrueName(character.Name()));
  SetText(card.WhoIs, core::Translate(world, engine::EnumName(character.WhoIs())));
}

// ---- PersonPage

void PersonPage::Describe(engine::TypeBuilder<PersonPage>& type) {
  // Base brings in what PageChecker registers, so the page's own list holds only its additions.
  type.Base<narrative::PageChecker>()
      .Field("Portret", &PersonPage::Portret)
      .Field("DeathImg", &PersonPage::DeathImg)
      .Field("HelpIcon", &PersonPage::HelpIcon)
      .Field("Name", &PersonPage::Name)
      .Field("WhoIs", &PersonPage::WhoIs)
      .Field("Estate", &PersonPage::Estate)
      .Field("RelationSlider", &PersonPage::RelationSlider)
      .Field("RelationFill", &PersonPage::RelationFill)
      .Field("RelationValue", &PersonPage::RelationValue)
      .Field("StatusValue", &PersonPage::StatusValue)
      .Field("StatusDescription", &PersonPage::StatusDescription)
      .Field("RelationDescription", &PersonPage::RelationDescription)
      .Field("Description", &PersonPage::Description)
      .Field("PreviousButton", &PersonPage::PreviousButton)
      .Field("NextButton", &PersonPage::NextButton)
      .Field("Hint", &PersonPage::Hint)
      .Field("disActiveButton", &PersonPage::disActiveButton)
      .Field("activeButton", &PersonPage::activeButton)
      .Method("NextPageDescription", &PersonPage::NextPageDescription)
      .Method("PreviePageDescription", &PersonPage::PreviePageDescription)
      .Method("StatusHelp_Click", &PersonPage::StatusHelp_Click)
      .Method("HidePage", &PersonPage::HidePage);
}

// Each text label gets the font for the language. A label added to the page has to be added to
// this list too.
void PersonPage::OnCreate() {
  for (const engine::Handle<engine::Label>* label :
       {&Name, &WhoIs, &Estate, &RelationValue, &StatusValue, &StatusDescription, &RelationDescription, &Description}) {
    GiveLanguageFont(*label);
  }
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
}

// Draws the bar from the middle outwards, which a plain slider fill doesn't do. It follows the
// slider's own value, so ShowPerson only has to set that. Only the first, horizontal component of
// the anchors is written.
void PersonPage::Update() {
  const engine::Slider* slider = RelationSlider.TryGet();
  engine::RectTransform* fill = RelationFill.TryGet();
  if (slider == nullptr || fill == nullptr) return;
  const auto [from, to] = RelationFillAnchors(slider->Value, slider->MaxValue);
  fill->AnchorMin[0] = from;
  fill->AnchorMax[0] = to;
}

// Can be called while another person is shown; it simply replaces that one. An empty person throws
// before anything on the page has changed.
void PersonPage::ShowPerson(const engine::Asset<core::Character>& person, const PersonPageStyle& style) {
  if (!person) throw engine::NullReferenceError("{}: there is no person to show", Path());
  const core::Character& character = *person.Get();
  _style = style;
  GetObject().SetActive(true);
  // The hint and the page take turns: it is hidden here and comes back in HidePage.
  if (engine::Object* hint = Hint.TryGet()) hint->SetActive(false);
  const core::ParametersManager& hero = Hero();
  const std::vector<core::CharacterModel>& list = People().Characters;
  // Has to be stored before FillTexts, which reads the person from this field and doesn't test it.
  _person = person;
  const core::CharacterStatus status = hero.GetCharacterStatus(character, list);
  // Built from the status fetched just above, so the help tooltip and the death mark rest on the
  // same value.
  const std::string statusKey = core::ParametersManager::GetCharacterStatusKey(character, status);
  if (engine::Image* portrait = Portret.TryGet()) portrait->SetPicture(hero.GetCharacterPortret(character, false));
  if (engine::Slider* slider = RelationSlider.TryGet())
    slider->SetValue(static_cast<float>(hero.GetCharacterRelation(character, list)));
  parts::Show(DeathImg, IsDeathStatus(status));
  if (engine::Object* help = HelpIcon.TryGet()) {
    // The help icon is hidden for the Good status and shown for every other.
    help->SetActive(status != core::CharacterStatus::Good);
    if (auto* tooltip = help->GetComponent<ui::TooltipWithTitleBehavior>()) {
      tooltip->TitleKey = statusKey;
      // The tooltip's body key is derived from its title key by a suffix: a key K needs a second
      // entry "K.Description".
      tooltip->TitleMainText = statusKey + ".Description";
    }
  }
  if (engine::Label* description = Description.TryGet()) description->Page = 1;
  FillTexts();
}

// Also serves as the reset before anyone has been shown. Clearing the person is what makes the
// language handler do nothing while the page is closed.
void PersonPage::HidePage() {
  GetObject().SetActive(false);
  if (engine::Object* hint = Hint.TryGet()) hint->SetActive(true);
  _person = {};
}

void PersonPage::ChangeLanguageEventHandler() {
  if (_person) FillTexts();
}

// Needs _person to be set; both callers see to that. Relation, status and description are read
// anew, so a refill also picks up changed values.
void PersonPage::FillTexts() {
  const core::Character& character = *_person.Get();
  engine::World& world = GetWorld();
  const core::ParametersManager& hero = Hero();
  core::CharacterParametersSerializeHelper& people = People();
  const int relation = hero.GetCharacterRelation(character, people.Characters);
  SetText(StatusDescription, core::Translate(world, "Status") + ":");
  SetText(RelationDescription, core::Translate(world, "HUD.Relation") + ":");
  // The style picks between two sources for the name: the page's own rule in PersonName or the
  // story's true name.
  SetText(Name,
          _style.OwnNameRule ? PersonName(world, character.Name()) : Story().GetCharacterTrueName(character.Name()));
  // A person without a kinship gets an empty label, since None would otherwise be translated like
  // any other enumerator.
  SetText(WhoIs, character.WhoIs() == core::WhoIs::None ? std::string()
                                                        : core::Translate(world, engine::EnumName(character.WhoIs())));
  SetText(RelationValue, RelationText(relation, hero.CheckParameterValue(static_cast<float>(relation))));
  SetText(StatusValue, core::Translate(world, hero.GetCharacterStatusKey(character, people.Characters)));
  SetText(Estate, core::Translate(world, engine::EnumName(people.GetCharacterEstate(character))));
  if (engine::Label* description = Description.TryGet()) {
    description->Text = core::Translate(world, hero.GetCharacterDescription(character, people.Characters));
    // A new text starts from its first page, because an old page number could lie beyond the end
    // of a shorter text. This also happens on a language change.
    description->Page = 1;
    FormateText(description, false, _style.Format);
  }
  // Comes last, as the button states depend on the description's page and page count.
  UpdateNavButtons();
}

// Changes the clickable state and the picture together. A button that isn't set is skipped, and
// one without an image is still switched.
void PersonPage::SetButton(const engine::Handle<engine::Button>& button, bool interactable) const {
  engine::Button* control = button.TryGet();
  if (control == nullptr) return;
  control->SetInteractable(interactable);
  if (auto* look = control->GetObject().GetComponent<engine::Image>())
    look->SetPicture(interactable ? activeButton : disActiveButton);
}

void PersonPage::UpdateNavButtons() {
  // With this style the buttons keep their former state until the routine has a page count to work
  // with.
  if (_style.WaitForPages) {
    StartRoutine(WaitForPagesThenUpdate());
    return;
  }
  engine::Label* description = Description.TryGet();
  // Without a description label the default states are used, in place of a page count that can't
  // be read.
  const PageButtonStates states =
      description != nullptr ? DescriptionPageButtons(description->Page, description->PageCount()) : PageButtonStates{};
  SetButton(PreviousButton, states.Previous);
  SetButton(NextButton, states.Next);
}

// Waits frame by frame until the label reports at least one page. Computing earlier would compare
// page 1 with a count of 0 and switch off next even for a long text.
engine::Routine PersonPage::WaitForPagesThenUpdate() {
  while (Description && Description->PageCount() <= 0) co_await engine::NextFrame();
  // The loop also ends when the label is gone, so it has to be looked up and tested again after
  // the wait.
  engine::Label* description = Description.TryGet();
  if (description == nullptr) co_return;
  const PageButtonStates states = DescriptionPageButtons(description->Page, description->PageCount());
  SetButton(PreviousButton, states.Previous);
  SetButton(NextButton, states.Next);
}

// Shared by both arrows. The page is changed first and the buttons are updated after it, since
// their states are computed from the new page number.
void PersonPage::TurnPage(bool next) {
  engine::Label* description = Description.TryGet();
  if (description == nullptr) return;
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayPageTurn();
  if (next) {
    ChangerNextPage(description);
  } else {
    ChangerPreviePage(description);
  }
  UpdateNavButtons();
  // The pulse is an option of the style; without it the turn is already complete here.
  if (!_style.PulseButtons) return;
  const engine::Handle<engine::Button>& pressed = next ? NextButton : PreviousButton;
  if (engine::Button* button = pressed.TryGet())
    ClickAnimation(button->GetObject().GetComponent<engine::RectTransform>(), true, true);
}

void PersonPage::NextPageDescription() { TurnPage(true); }

void PersonPage::PreviePageDescription() { TurnPage(false); }

// Sends the tooltip message with the icon as its source and the icon's canvas position. The keys
// to show were put on the icon's tooltip component by ShowPerson, so they belong to the person
// shown last.
void PersonPage::StatusHelp_Click() {
  engine::Object* help = HelpIcon.TryGet();
  if (help == nullptr) return;
  ui::SendTooltip(GetWorld().GetMessenger(), ui::TooltipNotifications::TooltipWithTitleEnter, help,
                  ui::CanvasPositionOf(*help));
}

}  // namespace windows
