/*
 * Fills the hero's character sheet from the story parameters, the hero's parameters and the
 * current chapter. Start sets the fonts, subscribes to language changes, writes the texts, shows
 * the chapter's panel and portrait, sets the skull marks and lays the sheet out last. A language
 * change runs only the text step again. The choices themselves, such as which term or which skull
 * to use, are made by free functions that touch no scene objects, and the window's methods apply
 * their results. Missing managers throw, while most missing scene objects are skipped.
 */
#include "windows/hud_windows/character_window.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "core/events.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/error.h"
#include "engine/input/input_events.h"
#include "engine/ui/ui_system.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "ui/layout_widgets.h"
#include "ui/parameter_rows.h"
#include "windows/hud_windows/family_window.h"
#include "windows/tooltips/tooltip_sections.h"
#include "windows/year_popups/year_popups.h"

namespace windows {

using parts::GiveLanguageFont;
using parts::SetText;

// ---- Rules

namespace {

// Pairs a value of the CharactersActivities parameter with the translation key of the occupation
// shown for it.
struct ActivityTerm {
  std::string_view Activity;
  std::string_view Term;
};

// Activities are compared letter for letter, so the spellings must match the stored parameter
// values. Two activities may share a term, as Conspirator and Rebelion do, and Rebel and Defender
// use the same side terms as PostText.
constexpr ActivityTerm kActivityTerms[] = {
    {"Child", "CharacterActivity_Child"},
    {"Schoolboy", "CharacterActivity_Schoolboy"},
    {"Seminar", "CharacterActivity_Seminar"},
    {"Student", "CharacterActivity_Student"},
    {"ChoiceLiveWay", "CharacterActivity_ChoiceLiveWay"},
    {"Conspirator", "CharacterActivity_Conspirator"},
    {"Rebelion", "CharacterActivity_Conspirator"},
    {"Rebel", "InsurrectionSidePopup.SideRebel"},
    {"Defender", "InsurrectionSidePopup.SideEmpire"},
    {"Judge", "Judge"},
    {"Inquisitor", "Inquisitor"},
};

// The keys that lay the sheet out again while they are held, for whoever lays out its template.
constexpr int kRelayoutPanelsKey = 'n';
constexpr int kUpdateCanvasesKey = 'm';

}  // namespace

// An activity that is not in the table, the empty string included, gets the child's term, so the
// sheet always has a key to translate.
std::string_view CharacterPostTerm(std::string_view activity) {
  for (const ActivityTerm& entry : kActivityTerms) {
    if (entry.Activity == activity) return entry.Term;
  }
  return "CharacterActivity_Child";
}

// Anything other than the two named estates, an unset one included, counts as a commoner.
std::string_view HeroEstateTerm(std::string_view estate) {
  if (estate == "Noble") return "Nobles";
  if (estate == "Cleric") return "Cleric";
  return "Commoner";
}

// Mark k is active once there are at least k + 1 deaths, and the last mark is left untouched by
// the loop. With five marks and two deaths the result is Active, Active, Inactive, Inactive,
// Untouched.
std::vector<SkullLook> SkullMarks(std::size_t count, int deaths) {
  std::vector<SkullLook> looks(count, SkullLook::Untouched);
  // Written as k + 1 < count because count is unsigned: count - 1 would wrap round to a huge
  // number for an empty list.
  for (std::size_t k = 0; k + 1 < count; ++k) {
    looks[k] = deaths >= static_cast<int>(k) + 1 ? SkullLook::Active : SkullLook::Inactive;
  }
  // Exactly four deaths turn the fourth mark into the true death's, replacing what the loop put
  // there. With four marks in all, that is the one the loop left untouched; with five deaths the
  // rule no longer applies.
  if (deaths == 4 && count >= 4) looks[3] = SkullLook::TrueDeath;
  return looks;
}

namespace {

// This accessor and the two after it turn a missing manager into an error that names the window,
// so the methods below can use the references without checks.
const core::KeyChapterParametersController& Story() {
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr)
    throw engine::NullReferenceError("[CharacterWindowManager] There are no key chapter parameters");
  return *story;
}

const core::ParametersManager& Hero() {
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("[CharacterWindowManager] There is no parameters manager");
  return *hero;
}

const core::GameManager& Game() {
  const core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) throw engine::NullReferenceError("[CharacterWindowManager] There is no game manager");
  return *game;
}

// A handle that leads to no object is skipped, so a sheet without one of its panels still opens.
void ShowObject(const engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

}  // namespace

// ---- CharacterWindowManager

void CharacterWindowManager::Describe(engine::TypeBuilder<CharacterWindowManager>& type) {
  using C = CharacterWindowManager;
  // Content finds fields and methods by these strings, underscores and spellings included, so they
  // must stay the same when a member is renamed.
  type.Field("ParameterPanels", &C::ParameterPanels)
      .Field("ChildhoodParameters", &C::ChildhoodParameters)
      .Field("TeenParameters", &C::TeenParameters)
      .Field("YouthParameters", &C::YouthParameters)
      .Field("LiveParameter", &C::LiveParameter)
      .Field("CharacterPortret", &C::CharacterPortret)
      .Field("CharacterPortrets", &C::CharacterPortrets)
      .Field("LiveImages", &C::LiveImages)
      .Field("ActiveScull", &C::ActiveScull)
      .Field("InactiveScull", &C::InactiveScull)
      .Field("TrueDeathScull", &C::TrueDeathScull)
      .Field("Age", &C::Age)
      .Field("_name", &C::_name)
      .Field("_surname", &C::_surname)
      .Field("_post", &C::_post)
      .Field("_estate", &C::_estate)
      .Field("_workDescription", &C::_workDescription)
      .Field("_work", &C::_work)
      .Method("SetCharacterEstate", &C::SetCharacterEstate)
      .Method("RecalculateLayout", &C::RecalculateLayout)
      .Method("DisactiveAllPanels", &C::DisactiveAllPanels)
      .Method("ChangeLanguageEventHandler", &C::ChangeLanguageEventHandler);
}

// The sheet is laid out again each time its button is selected, after the button has handled the
// press.
void CharacterWindowManager::OnSelect(engine::Object* button) {
  _hudButton.Press(button);
  RecalculateLayout();
}

void CharacterWindowManager::OnDeselect() { _hudButton.Release(); }

std::string CharacterWindowManager::GetCharacterPostKey(const std::string& characterActivity) const {
  return std::string(CharacterPostTerm(characterActivity));
}

// The word after the number depends on both the age and the language, so the term is chosen afresh
// on each call and then translated.
std::string CharacterWindowManager::AgeInterpretator(int age) const {
  return fmt::format("{0} {1}", age, core::Translate(GetWorld(), AgeFormTerm(age, Game().GameSettings.Language)));
}

std::string CharacterWindowManager::CheckSegment(const core::Parameter& component, int value) const {
  return ui::SegmentText(GetWorld(), component, value);
}

void CharacterWindowManager::GetParametersValue(const std::vector<engine::Handle<engine::Object>>& parameters) {
  ui::FillParameterRows(parameters, ui::RowFillOf(ui::RowWindow::Character));
}

// The order matters at the end: the texts and the chapter's panel have to be in place before the
// layout is worked out, since both can change the sizes it works with.
void CharacterWindowManager::Start() {
  for (const engine::Handle<engine::Label>* label : {&_post, &_estate, &_workDescription, &Age, &_name, &_surname})
    GiveLanguageFont(*label);
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
  FillTexts();
  ShowChapter(Game().Chapter());
  SetSkullMarks();
  RecalculateLayout();
}

std::string CharacterWindowManager::PostText() const {
  engine::World& world = GetWorld();
  const core::KeyChapterParametersController& story = Story();
  // In the war the side the hero has taken stands in place of the occupation.
  if (Game().Chapter() == 5) {
    // The rebel objective is asked first, so it decides if both objectives should hold.
    if (story.GetObjectiveStatus(core::ObjectiveEnum::Мятежник))
      return core::Translate(world, "InsurrectionSidePopup.SideRebel");
    if (story.GetObjectiveStatus(core::ObjectiveEnum::ЗащитникИмперии))
      return core::Translate(world, "InsurrectionSidePopup.SideEmpire");
  }
  // Chapter five comes here too while neither side's objective holds, and then shows the
  // occupation like the other chapters.
  return core::Translate(world, GetCharacterPostKey(story.GetKeyChapterParameterValue("CharactersActivities")));
}

// Safe to repeat, as each label is overwritten whole; Start and the language handler both rely on
// that. The hero's name is shown as stored, while the surname is translated from its key.
void CharacterWindowManager::FillTexts() {
  engine::World& world = GetWorld();
  const core::KeyChapterParametersController& story = Story();
  SetText(_post, PostText());
  SetText(_workDescription, core::Translate(world, "HUD.Inquisition") + ":");
  const core::ParametersManager& hero = Hero();
  SetText(Age, AgeInterpretator(hero.Age()));
  SetText(_name, hero.HeroName());
  // Only a judge with the noble sword gets the extra word, put before the surname with a space;
  // either condition alone leaves the plain surname.
  const bool nobleJudge = story.GetKeyChapterParameterValue("Post") == "Judge" && story.GetNobleSwordStatus();
  const std::string surname = core::Translate(world, _surnameKey);
  SetText(_surname, nobleJudge ? core::Translate(world, "SwordNobleEl") + " " + surname : surname);
  SetCharacterEstate();
}

// A chapter outside 1 to 5 returns before anything is hidden, so the sheet keeps its present look.
void CharacterWindowManager::ShowChapter(int chapter) {
  if (chapter < 1 || chapter > 5) return;
  DisactiveAllPanels();
  // Three panels serve five chapters: chapter 1 gives index 0, chapter 2 gives 1, and chapters 3,
  // 4 and 5 all give 2. The same index picks the rows at the end, where the array has exactly
  // three entries.
  const std::size_t panel = static_cast<std::size_t>(std::min(chapter, 3)) - 1;
  if (panel < ParameterPanels.size()) ShowObject(ParameterPanels[panel], true);
  if (chapter >= 4) ShowObject(_work, true);
  // The post is read only from chapter four on; earlier chapters pass an empty string. When no
  // portrait index comes back, the present picture stays.
  const std::string post = chapter >= 4 ? Story().GetKeyChapterParameterValue("Post") : std::string();
  if (const std::optional<int> portrait = HeroPortraitIndex(chapter, post))
    SetPortrait(static_cast<std::size_t>(*portrait));
  const std::vector<engine::Handle<engine::Object>>* rows[] = {&ChildhoodParameters, &TeenParameters, &YouthParameters};
  GetParametersValue(*rows[panel]);
}

// A sheet without a portrait image is accepted, but an index past the end of the list throws with
// the object's path, so a gap in the content shows up at once.
void CharacterWindowManager::SetPortrait(std::size_t index) {
  engine::Image* portrait = CharacterPortret.TryGet();
  if (portrait == nullptr) return;
  if (index >= CharacterPortrets.size()) throw engine::Error("{} has no hero's portrait {}", Path(), index);
  portrait->SetPicture(CharacterPortrets[index]);
}

// The number of marks comes from LiveImages and the deaths from the hero's value of LiveParameter,
// which must be set.
void CharacterWindowManager::SetSkullMarks() {
  const core::Parameter* counted = LiveParameter.Get();
  if (counted == nullptr) throw engine::NullReferenceError("{} counts no parameter for its skull marks", Path());
  const std::vector<SkullLook> looks = SkullMarks(LiveImages.size(), Hero().GetParameterValue(*counted));
  for (std::size_t k = 0; k < looks.size(); ++k) {
    engine::Image* mark = LiveImages[k].TryGet();
    // A missing image is skipped without shifting the others, because looks and LiveImages share
    // the same index.
    if (mark == nullptr) continue;
    switch (looks[k]) {
      case SkullLook::Active:
        mark->SetPicture(ActiveScull);
        break;
      case SkullLook::Inactive:
        mark->SetPicture(InactiveScull);
        break;
      case SkullLook::TrueDeath:
        mark->SetPicture(TrueDeathScull);
        break;
      // The mark keeps whatever picture the scene gave it.
      case SkullLook::Untouched:
        break;
    }
  }
}

void CharacterWindowManager::SetCharacterEstate() {
  SetText(_estate, core::Translate(GetWorld(), HeroEstateTerm(Story().GetKeyChapterParameterValue("Estate"))));
}

// The layout component is added on the first call if the object has none, and later calls find and
// reuse it. Panels that no longer exist are left out of the list.
void CharacterWindowManager::RecalculateLayout() {
  auto* layout = GetObject().GetComponent<ui::LayoutRecalculator>();
  if (layout == nullptr) layout = GetObject().AddComponent<ui::LayoutRecalculator>();
  std::vector<engine::Object*> panels;
  for (const engine::Handle<engine::Object>& panel : ParameterPanels) {
    if (engine::Object* found = panel.TryGet()) panels.push_back(found);
  }
  layout->RecalculateLayout(panels);
}

// Covers the parameter panels only; the _work object that ShowChapter reveals is not among them.
void CharacterWindowManager::DisactiveAllPanels() {
  for (const engine::Handle<engine::Object>& panel : ParameterPanels) ShowObject(panel, false);
}

// The portrait, the panels and the skull marks stay as Start left them.
void CharacterWindowManager::ChangeLanguageEventHandler() {
  // Every text of the sheet follows the language; the rows translate themselves.
  FillTexts();
}

// The keys are tested as held, so the work repeats on every update until they are released. The
// first key places the parameter panels one by one, the second lays out the whole UI, and holding
// both does the panels first.
void CharacterWindowManager::Update() {
  const auto& input = GetWorld().Statics<engine::InputState>();
  if (input.IsKeyHeld(kRelayoutPanelsKey)) {
    for (const engine::Handle<engine::Object>& panel : ParameterPanels) {
      if (engine::Object* found = panel.TryGet()) ui::LayoutRecalculator::PlaceNow(*found);
    }
  }
  if (input.IsKeyHeld(kUpdateCanvasesKey)) {
    engine::UiSystem::Of(GetWorld()).Layout(GetWorld());
  }
}

}  // namespace windows
