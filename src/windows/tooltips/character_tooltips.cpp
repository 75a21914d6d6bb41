/*
 * Fills the views that tell about one character and about one parameter's scale. The relation
 * tooltip is written in a single call, from the character, the hero's parameters and the story
 * controller. The parameter tooltip grows instead by one copied row per call, so rows pile up
 * until it is cleared or closed. The character card takes its person from a StatusRelationGetSet
 * on its own object and rewrites its texts when the language event arrives. Most label and image
 * slots are looked up before use, so a view with such a slot left empty still fills the others.
 */
#include "windows/tooltips/character_tooltips.h"

#include <algorithm>

#include "core/events.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "windows/hud_windows/person_page.h"
#include "windows/tooltips/holders.h"
#include "windows/tooltips/tooltip_rules.h"
#include "windows/tooltips/tooltip_sections.h"

namespace windows {

namespace {

using parts::GiveLanguageFont;
using parts::SetText;
using parts::Show;

// Gives an empty string for a term without a translation, so the label stays blank instead of
// showing whatever Translate makes of an unknown term.
std::string TranslateOrEmpty(engine::World& world, const std::string& term) {
  return core::HasTranslation(world, term) ? core::Translate(world, term) : std::string();
}

// Falls back to English when there is no game manager, so callers need no null check of their own.
core::Languages CurrentLanguage() {
  const core::GameManager* game = core::GameManager::Instance();
  return game != nullptr ? game->GameSettings.Language : core::Languages::Eng;
}

}  // namespace

// ---- RelationTooltipComponent

void RelationTooltipComponent::Describe(engine::TypeBuilder<RelationTooltipComponent>& type) {
  type.Field("_name", &RelationTooltipComponent::_name)
      .Field("_portret", &RelationTooltipComponent::_portret)
      .Field("_scullImage", &RelationTooltipComponent::_scullImage)
      .Field("_whoIsValue", &RelationTooltipComponent::_whoIsValue)
      .Field("_relationText", &RelationTooltipComponent::_relationText)
      .Field("_relationValue", &RelationTooltipComponent::_relationValue)
      .Field("_statusText", &RelationTooltipComponent::_statusText)
      .Field("_statusValue", &RelationTooltipComponent::_statusValue)
      .Field("_characterDescription", &RelationTooltipComponent::_characterDescription)
      .Field("_infoPanel", &RelationTooltipComponent::_infoPanel)
      .Method("CloseTooltip", &RelationTooltipComponent::CloseTooltip);
}

void RelationTooltipComponent::OnEnable() {
  // The list holds pointers, so the member handles themselves are visited and not copies made for
  // the initializer list.
  for (const engine::Handle<engine::Label>* label :
       {&_name, &_whoIsValue, &_relationText, &_relationValue, &_statusText, &_statusValue, &_characterDescription}) {
    GiveLanguageFont(*label);
  }
}

// Writes name, role and captions for any character, then takes one of two forms: the short one
// with a description alone, or the full one with relation, status and optional portrait. It does
// not activate the view's own object, so showing it is up to the caller.
void RelationTooltipComponent::ConfigureTooltip(const core::Character& character, bool showPortret) {
  engine::World& world = GetWorld();
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  SetText(_name, story != nullptr ? story->GetCharacterTrueName(character.Name()) : std::string());
  SetText(_whoIsValue, core::Translate(world, engine::EnumName(character.WhoIs())));
  SetText(_relationText, core::Translate(world, "HUD.Relation") + ":");
  SetText(_statusText, core::Translate(world, "Status") + ":");
  const core::CharacterParametersSerializeHelper* helper = core::CharacterParametersSerializeHelper::Initiate();
  // A missing helper counts as an unknown character. The early return below therefore also guards
  // the later use of helper->Characters.
  const bool known = helper != nullptr && std::ranges::any_of(helper->Characters, [&](const core::CharacterModel& m) {
                       return m.Character == character.Name();
                     });
  // Additional characters and those without an entry in the helper's list have no relation or
  // status to show. Their description key comes from the enum name alone: a name that reads "Abc"
  // looks up "Abc.Description". The full form asks the parameters manager for the key instead.
  if (character.AdditionalCharacter() || !known) {
    Show(_infoPanel, false);
    SetText(_characterDescription, core::Translate(world, engine::EnumName(character.Name()) + ".Description"));
    return;
  }
  // From here on the parameters manager must exist; the short form above manages without it.
  const core::ParametersManager& hero = *core::ParametersManager::Instance();
  const std::vector<core::CharacterModel>& list = helper->Characters;
  const int relation = hero.GetCharacterRelation(character, list);
  Show(_infoPanel, true);
  // The text is built from both the whole number and the result of CheckParameterValue, which is
  // given the same relation as a float.
  SetText(_relationValue, RelationValueText(relation, hero.CheckParameterValue(static_cast<float>(relation))));
  SetText(_statusValue, TranslateOrEmpty(world, hero.GetCharacterStatusKey(character, list)));
  SetText(_characterDescription, core::Translate(world, hero.GetCharacterDescription(character, list)));
  if (showPortret) {
    // Set in both directions, so a view used first for a dead character and then for a living one
    // does not keep the skull.
    Show(_scullImage, hero.GetCharacterStatus(character, list) == core::CharacterStatus::Dead);
    Show(_portret, true);
    if (engine::Image* portrait = _portret.TryGet()) portrait->SetPicture(hero.GetCharacterPortret(character, true));
  } else {
    Show(_portret, false);
  }
}

// Only hides the view. The texts stay until the next ConfigureTooltip overwrites them.
void RelationTooltipComponent::CloseTooltip() { GetObject().SetActive(false); }

// ---- ScaleComponent and ParameterValueTooltipComponent

void ScaleComponent::Describe(engine::TypeBuilder<ScaleComponent>& type) {
  type.Field("Panel", &ScaleComponent::Panel)
      .Field("Marks", &ScaleComponent::Marks)
      .Field("Value", &ScaleComponent::Value)
      .Field("Description", &ScaleComponent::Description)
      .Field("Rect", &ScaleComponent::Rect);
}

void ParameterValueTooltipComponent::Describe(engine::TypeBuilder<ParameterValueTooltipComponent>& type) {
  type.Field("Icon", &ParameterValueTooltipComponent::Icon)
      .Field("Title", &ParameterValueTooltipComponent::Title)
      .Field("Description", &ParameterValueTooltipComponent::Description)
      .Field("Row", &ParameterValueTooltipComponent::Row)
      .Field("Parent", &ParameterValueTooltipComponent::Parent)
      .Field("Offset", &ParameterValueTooltipComponent::Offset)
      .Method("ClearTooltip", &ParameterValueTooltipComponent::ClearTooltip)
      .Method("CloseTooltip", &ParameterValueTooltipComponent::CloseTooltip);
}

// Row is the template that SetRow copies, so it must not appear as a row itself.
void ParameterValueTooltipComponent::Start() { Show(Row, false); }

void ParameterValueTooltipComponent::OnEnable() {
  GiveLanguageFont(Title);
  GiveLanguageFont(Description);
}

// Copies the template under Parent and styles the copy. Row and Parent must be set, and the
// template must carry a ScaleComponent. Sizes are changed on the copy alone, so the steps below do
// not add up from row to row.
void ParameterValueTooltipComponent::SetRow(const std::string& text, const std::string& description, bool showMarks) {
  engine::Object& copy = GetWorld().Instantiate(Row->GetObject(), &Parent->GetObject());
  copy.SetActive(true);
  ScaleComponent& row = *copy.GetComponent<ScaleComponent>();
  SetText(row.Value, text);
  // The marks appear on every row; showMarks chooses only the style of the texts.
  Show(row.Marks, true);
  SetText(row.Description, description);
  if (engine::Label* value = row.Value.TryGet()) {
    engine::Label* said = row.Description.TryGet();
    if (showMarks) {
      // The segment that holds the present value stands out in dark red, bold and larger.
      const engine::Color red{0.6F, 0.11F, 0.09F, 1};
      value->Tint = red;
      value->Text = "<b>" + text + "</b>";
      if (said != nullptr) {
        said->Tint = red;
        // Taken before the value itself grows, so both texts end at the same size. With a template
        // value of 20, a marked row gets 24 for both; done after the growth, the description would
        // get 28. An unmarked row has its value at 18 and leaves the description's size alone.
        said->FontSize = value->FontSize + 4;
      }
      value->FontSize += 4;
    } else {
      value->Tint = {0, 0, 0, 1};
      if (said != nullptr) said->Tint = {0, 0, 0, 1};
      value->FontSize -= 2;
    }
  }
  // RowCount counts this list, and ClearTooltip hands it to ClearRows.
  if (auto* rect = copy.GetComponent<engine::RectTransform>()) _elements.emplace_back(rect);
  GiveLanguageFont(row.Value);
  GiveLanguageFont(row.Description);
}

void ParameterValueTooltipComponent::ClearTooltip() {
  _curY = static_cast<float>(Offset);
  ClearRows(_elements);
}

// Clears before hiding, so the next opening does not begin with the rows of the previous
// parameter.
void ParameterValueTooltipComponent::CloseTooltip() {
  ClearTooltip();
  GetObject().SetActive(false);
}

// ---- RelationCharacterComponent

void RelationCharacterComponent::Describe(engine::TypeBuilder<RelationCharacterComponent>& type) {
  type.Field("Portret", &RelationCharacterComponent::Portret)
      .Field("Name", &RelationCharacterComponent::Name)
      .Field("Delimeter", &RelationCharacterComponent::Delimeter)
      .Field("DeathImage", &RelationCharacterComponent::DeathImage)
      .Field("WhoIs", &RelationCharacterComponent::WhoIs)
      .Field("NeedDelimeter", &RelationCharacterComponent::NeedDelimeter)
      .Field("NeedPortret", &RelationCharacterComponent::NeedPortret)
      .Method("SelectCharacter", &RelationCharacterComponent::SelectCharacter)
      .Method("DeselectCharacter", &RelationCharacterComponent::DeselectCharacter)
      .Method("ChangeLanguageEventHandler", &RelationCharacterComponent::ChangeLanguageEventHandler);
}

namespace {

// Selecting and deselecting both go through here, so ink, animation and button change together. A
// clicked card's button stops responding until the card is deselected.
void MarkCard(engine::Object& card, const engine::Handle<engine::Label>& name, engine::Color ink, bool clicked) {
  if (engine::Label* shown = name.TryGet()) shown->Tint = ink;
  if (auto* animator = card.GetComponent<engine::Animator>()) animator->SetBool("Clicked", clicked);
  if (auto* button = card.GetComponent<engine::Button>()) button->Interactable = !clicked;
}

// Null means either that the card has no StatusRelationGetSet or that the component holds no
// character; callers need not tell the two apart.
const core::Character* CardCharacter(const engine::Object& card) {
  const auto* person = card.GetComponent<StatusRelationGetSet>();
  return person != nullptr ? person->CharacterObject.Get() : nullptr;
}

}  // namespace

// Touches this card alone. A card selected earlier keeps its look until DeselectCharacter is
// called on it.
void RelationCharacterComponent::SelectCharacter() { MarkCard(GetObject(), Name, {0.76F, 0.2F, 0, 1}, true); }

void RelationCharacterComponent::DeselectCharacter() { MarkCard(GetObject(), Name, {0, 0, 0, 1}, false); }

void RelationCharacterComponent::OnPointerEnter(const engine::PointerEvent& /*event*/) {}

void RelationCharacterComponent::OnPointerExit(const engine::PointerEvent& /*event*/) {
  if (auto* animator = GetObject().GetComponent<engine::Animator>()) animator->SetBool("Pointer", false);
}

void RelationCharacterComponent::Start() {
  GiveLanguageFont(Name);
  GiveLanguageFont(WhoIs);
  // Without a role label the delimiter has nothing to set apart. Cards that do not set
  // NeedDelimeter keep it as authored.
  if (NeedDelimeter && !WhoIs) Show(Delimeter, false);
  // A card without its person keeps the identity it was authored with.
  auto* identity = GetObject().GetComponent<CharacterIdentification>();
  if (const auto* person = GetObject().GetComponent<StatusRelationGetSet>(); identity != nullptr && person != nullptr) {
    identity->Character = person->CharacterObject;
  }
  const core::Languages language = CurrentLanguage();
  // Names in these three languages get a fixed size and are split by TwoLineName, which is also
  // told whether the language is Chinese. The split works on the text already in the label, so the
  // name must be there before Start runs.
  if (language == core::Languages::Ko || language == core::Languages::Jap || language == core::Languages::Chin) {
    if (engine::Label* name = Name.TryGet()) {
      name->FontSize = 24;
      name->Text = TwoLineName(name->Text, language == core::Languages::Chin);
    }
  }
  // Start only subscribes and does not call the handler, so the card's texts are not translated
  // again until the first language change.
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
}

void RelationCharacterComponent::ChangeLanguageEventHandler() {
  const core::Character* character = CardCharacter(GetObject());
  // The hero's card is named by the card itself, with the hero's own name.
  if (character == nullptr || character->Name() == core::CharacterList::Hero) return;
  engine::World& world = GetWorld();
  // By the name's rule, so that the particle of the sword nobility is never printed as its marker.
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  // Without a story controller the plain translation serves, and a name that has none leaves the
  // label blank.
  SetText(Name, story != nullptr ? story->GetCharacterTrueName(character->Name())
                                 : TranslateOrEmpty(world, engine::EnumName(character->Name())));
  SetText(WhoIs, core::Translate(world, engine::EnumName(character->WhoIs())));
}

}  // namespace windows
