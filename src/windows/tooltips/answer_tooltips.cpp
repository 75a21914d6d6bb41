// The rows of an answer's two tooltips: what it needs of the hero, and what choosing it will change.

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/answers/scene_animation.h"
#include "narrative/consequences/scene_consequence_generator.h"
#include "windows/tooltips/condition_tooltip.h"
#include "windows/tooltips/consequence_tooltip.h"
#include "windows/tooltips/tooltip_event_handler.h"
#include "windows/tooltips/tooltip_rules.h"
#include "windows/tooltips/tooltip_sections.h"

namespace windows {

namespace {

using parts::Show;

// What every row reads: the hero's state, in the words of the current language.
class RowWords {
 public:
  // Built anew for each tooltip request, so the words follow the language of that moment. The
  // parameters manager is bound by reference and must exist. The story controller and the
  // character list are kept as pointers and may be absent: names then come out empty, and only
  // reading a relation throws.
  explicit RowWords(engine::World& world)
      : _world(world),
        _hero(*core::ParametersManager::Instance()),
        _story(core::KeyChapterParametersController::Initiate()),
        _characters(core::CharacterParametersSerializeHelper::Initiate()),
        Now(core::Translate(world, "Now")) {}

  std::string Word(const std::string& term) const { return core::Translate(_world, term); }
  // Asks first whether the term exists, so a parameter or status without a translation shows no
  // text at all.
  std::string WordOrEmpty(const std::string& term) const {
    return core::HasTranslation(_world, term) ? Word(term) : std::string();
  }
  std::string Name(const core::Parameter& parameter) const {
    return WordOrEmpty(engine::EnumName(parameter.ParameterName));
  }
  std::string Operation(core::Operations operation) const { return Word(engine::EnumName(operation)); }
  std::string Name(const core::Character& character) const {
    return _story != nullptr ? _story->GetCharacterTrueName(character.Name()) : std::string();
  }
  int Value(const core::Parameter& parameter) const { return _hero.GetParameterValue(parameter); }
  // Relations are looked up in the kept character models, so this is the one reading that needs
  // them and throws through List when there are none.
  int Relation(const core::Character& character) const { return _hero.GetCharacterRelation(character, List()); }
  std::string Status(const core::Character& character, core::CharacterStatus status) const {
    return WordOrEmpty(core::ParametersManager::GetCharacterStatusKey(character, status));
  }
  // An heir parameter's number selects a name. It is not an amount, which is why rows about it
  // show this text and no current value beside it.
  std::string Heir(int heir) const { return _hero.GetHeir(heir); }
  bool IsHeir(const core::Parameter& parameter) const { return parameter.ParameterName == core::ParametersList::Heir; }

 private:
  const std::vector<core::CharacterModel>& List() const {
    if (_characters == nullptr) throw engine::NullReferenceError("[TooltipEventHandler] No characters are kept");
    return _characters->Characters;
  }

  engine::World& _world;
  const core::ParametersManager& _hero;
  const core::KeyChapterParametersController* _story;
  const core::CharacterParametersSerializeHelper* _characters;

 public:
  // Translated once per request, since nearly every row with a number repeats it.
  const std::string Now;
};

// A character's picture in a row: its tooltip portrait, else its small portrait.
engine::Asset<engine::Picture> Portrait(const core::Character& character) {
  if (character.TooltipPortret()) return character.TooltipPortret();
  return character.Portrait(core::PortraitAge::Default, /*mini=*/true);
}

// Turns an asset that must be set into a reference, or throws with the kind of thing that was
// missing. The throw ends the building of rows at that point, and the rows already added stay in
// the view.
template <class T>
const T& Named(const engine::Asset<T>& asset, std::string_view what) {
  if (const T* found = asset.Get()) return *found;
  throw engine::NullReferenceError("[TooltipEventHandler] A condition names no {}", what);
}

// A condition without a stored result counts as not met: with results holding one true, index 0
// gives true and index 1 gives false. The result lists may therefore be shorter than the condition
// lists.
bool Item(const std::vector<bool>& results, std::size_t index) { return index < results.size() && results[index]; }

// The answers on the page that are the sender.
template <class Each>
void ForEachEntry(engine::World& world, const engine::Object& sender, Each&& each) {
  // Answers are matched by object name, not by identity. The callback runs once for each match,
  // and not at all when no living answer on the page bears the sender's name, in which case the
  // tooltip gets no rows.
  for (const engine::Handle<narrative::ParameterButtonChanger>& entry :
       narrative::EndAnimationHelper::ButtonsList(world)) {
    if (narrative::ParameterButtonChanger* answer = entry.TryGet();
        answer != nullptr && answer->GetObject().Name() == sender.Name()) {
      each(*answer);
    }
  }
}

// A missing sender and a sender that is no answer are treated alike. Callers can use the result,
// and the sender itself, without another null check.
narrative::ParameterButtonChanger& AnswerOf(engine::Object* sender) {
  auto* answer = sender != nullptr ? sender->GetComponent<narrative::ParameterButtonChanger>() : nullptr;
  if (answer == nullptr) throw engine::NullReferenceError("[TooltipEventHandler] The request comes from no answer");
  return *answer;
}

// Adds the conditions in four blocks: parameters, relations, statuses, objectives. Each block
// reads its outcome from the answer's matching list of checks at the same index, so the two lists
// must keep the same order. The last argument is false on every row here and true on every row of
// AddAlternatives, which is how the view tells the two kinds apart.
void AddMainConditions(ConditionTooltipComponent& view, const narrative::ParameterButtonChanger& answer,
                       const RowWords& words) {
  for (std::size_t i = 0; i < answer.Condition.size(); ++i) {
    const core::Conditions& condition = answer.Condition[i];
    const core::Parameter& parameter = Named(condition.ParamName, "parameter");
    const std::string operation = words.Operation(condition.Operations);
    // The heir condition shows the wanted heir's name, while other parameters show the wanted
    // number together with the hero's current one, for example 5 wanted and 3 now.
    if (words.IsHeir(parameter)) {
      view.SetConditionHeirRow(ConditionName(words.Name(parameter), operation, false),
                               words.Heir(condition.SecondValue), parameter.Icon, parameter.ParameterCategory, false,
                               false, Item(answer.Checks, i), false);
    } else {
      view.SetConditionRow(ConditionName(words.Name(parameter), operation, true),
                           ConditionValue(condition.SecondValue, words.Now, words.Value(parameter)), parameter.Icon,
                           parameter.ParameterCategory, false, false, Item(answer.Checks, i), false);
    }
  }
  for (std::size_t i = 0; i < answer.ConditionByRelations.size(); ++i) {
    const auto& condition = answer.ConditionByRelations[i];
    const core::Character& character = Named(condition.Character, "character");
    view.SetConditionRow(ConditionName(words.Name(character), words.Operation(condition.Operation), false),
                         ConditionValue(condition.Value, words.Now, words.Relation(character)), Portrait(character),
                         character.Category(), false, false, Item(answer.ChecksByRelation, i), false);
  }
  for (std::size_t i = 0; i < answer.ConditionsByStatus.size(); ++i) {
    const core::ConditionByStatus& condition = answer.ConditionsByStatus[i];
    const core::Character& character = Named(condition.Character, "character");
    // A status has no number to compare, so the row names only the wanted status. A negated
    // condition is expressed in the row's name, through the translated word for not.
    view.SetConditionRow(StatusConditionName(words.Name(character), condition.Not, words.Word("NotOperation"), false),
                         words.Status(character, condition.Status), Portrait(character), character.Category(), false,
                         true, Item(answer.ChecksByStatus, i), false);
  }
  for (std::size_t i = 0; i < answer.ConditionByObjectives.size(); ++i) {
    const core::ConditionByObjective& condition = answer.ConditionByObjectives[i];
    // The view receives the objective itself here, along with the negation, instead of ready-made
    // texts.
    view.SetObjectiveConditionRow(Named(condition.Objective, "objective"), Item(answer.ChecksByObjective, i),
                                  condition.Not, false);
  }
}

// Adds the alternatives in the same order of kinds as the main conditions. Each term supplies its
// own outcome through GetCompareValue, so no separate list of checks has to be kept in step.
void AddAlternatives(ConditionTooltipComponent& view, const narrative::DifficultCondition& alternatives,
                     const RowWords& words) {
  for (const narrative::DifficultConditionByParameter& term : alternatives.ByParameter) {
    const core::Parameter& parameter = Named(term.Value.ParamName, "parameter");
    // The value text of a parameter comes from its own rule, OrParameterValue, whereas relations
    // share ConditionValue with the main rows.
    view.SetConditionRow(ConditionName(words.Name(parameter), words.Operation(term.Value.Operations), false),
                         OrParameterValue(term.Value.SecondValue, words.Now, words.Value(parameter)), parameter.Icon,
                         parameter.ParameterCategory, false, false, term.GetCompareValue(), true);
  }
  for (const narrative::DifficultConditionByRelation& term : alternatives.ByRelation) {
    const core::Character& character = Named(term.Value.Character, "character");
    view.SetConditionRow(ConditionName(words.Name(character), words.Operation(term.Value.Operations), true),
                         ConditionValue(term.Value.Value, words.Now, words.Relation(character)), Portrait(character),
                         character.Category(), false, false, term.GetCompareValue(), true);
  }
  for (const narrative::DifficultConditionByStatus& term : alternatives.ByStatus) {
    const core::Character& character = Named(term.Value.Character, "character");
    view.SetConditionRow(StatusConditionName(words.Name(character), term.Value.Not, words.Word("NotOperation"), true),
                         words.Status(character, term.Value.Status), Portrait(character), character.Category(), false,
                         true, term.GetCompareValue(), true);
  }
  for (const narrative::DifficultConditionByObjective& term : alternatives.ByObjective) {
    view.SetObjectiveConditionRow(Named(term.Value.Objective, "objective"), term.GetCompareValue(), term.Value.Not,
                                  true);
  }
}

template <class View>
View& ViewOf(engine::Object& view) {
  // The caller passes a plain object, and the component on it decides whether it is the right kind
  // of tooltip. A wrong one throws with its path.
  if (auto* found = view.GetComponent<View>()) return *found;
  throw engine::NullReferenceError("[TooltipEventHandler] {} is not the answer's tooltip", view.Path());
}

}  // namespace

void TooltipEventHandler::ConditionIconEnterHandler(engine::Object& view, engine::Object* sender,
                                                    engine::Vec2 displacement) {
  auto& tooltip = ViewOf<ConditionTooltipComponent>(view);
  // The request's point is a displacement from the authored place: the previous one is undone first.
  if (auto* rect = view.GetComponent<engine::RectTransform>())
    rect->AnchoredPosition = rect->AnchoredPosition + displacement - tooltip.offset;
  // Remembered for the next request. From an authored place of (100, 50) and an offset of zero, a
  // displacement of (10, 0) gives (110, 50); a following (20, 5) gives (110 + 20 - 10, 50 + 5 - 0)
  // = (120, 55), again measured from the authored place. This is done before the early return
  // below, so place and offset always agree.
  tooltip.offset = displacement;
  const narrative::ParameterButtonChanger& answer = AnswerOf(sender);
  // An answer that needs no check leaves the view moved but otherwise as it was: neither cleared
  // nor switched on.
  if (!answer.NeedCheckPossible) return;
  // Rows are only added below, so those of the previous request have to go first.
  tooltip.ClearTooltipWindow();
  view.SetActive(true);
  engine::World& world = GetWorld();
  const RowWords words(world);
  ForEachEntry(world, *sender, [&](narrative::ParameterButtonChanger& entry) {
    AddMainConditions(tooltip, answer, words);
    // The heading of the alternatives follows the entry's flag both ways, so it is also hidden
    // again after an answer that had some.
    Show(tooltip.OrConditionTitle, entry.DifficultConditions);
    if (entry.DifficultConditions) AddAlternatives(tooltip, entry.OR_Condition, words);
  });
  if (engine::Label* title = tooltip.ConditionTitle.TryGet()) {
    // The title states whether the answer can be chosen as a whole. It asks the answer for this
    // and does not add up the rows, since with alternatives a single unmet row need not decide the
    // outcome.
    title->Text = words.Word(answer.GetButtonInteractbleStatus() ? "ConditionIsMet" : "ConditionNotMet");
  }
}

// Resets the view completely and then fills it for one answer. The view ends up visible only if
// the answer uses consequences, story mode is off and the answer is not marked as having none.
// Rows are added in the order parameters, objectives, statuses, relations. The request's position
// is not used.
void TooltipEventHandler::BigConsequenceEnterHandler(engine::Object& view, engine::Object* sender,
                                                     engine::Vec2 /*position*/) {
  auto& tooltip = ViewOf<BigConsequenceTooltipComponent>(view);
  const narrative::ParameterButtonChanger& answer = AnswerOf(sender);
  if (engine::Label* title = tooltip.Title.TryGet()) {
    const engine::Label* text = answer.ButtonText.TryGet();
    // The title repeats the answer's own text, and is emptied when the answer has no label so that
    // the previous answer's text does not remain.
    title->Text = text != nullptr ? text->Text : std::string();
  }
  // Every section is hidden first, because the same view serves all answers and would otherwise
  // keep sections opened for an earlier one.
  for (const engine::Handle<engine::Object>* part :
       {&tooltip.Condition, &tooltip.Consequence, &tooltip.ConditionWar, &tooltip.ConditionSoul, &tooltip.ConditionWork,
        &tooltip.ConsequenceWar, &tooltip.ConditionEmpire, &tooltip.ConditionFamily, &tooltip.ConsequenceSoul,
        &tooltip.ConsequenceWork, &tooltip.ConsequenceEmpire, &tooltip.ConsequenceFamily, &tooltip.ConditionCharacter,
        &tooltip.ConditionObjective, &tooltip.ConditionRelations, &tooltip.ConsequenceCharacter,
        &tooltip.ConsequenceObjective, &tooltip.ConsequenceRelations, &tooltip.ConditionObjectiveElementsContainer}) {
    Show(*part, false);
  }
  tooltip.ClearTooltipWindow();
  view.SetActive(false);
  const core::GameManager* game = core::GameManager::Instance();
  // Without a game manager story mode counts as off, and the consequences are shown.
  if (answer.UseConsequence && game != nullptr && game->StoryMode) {
    // Story mode keeps what an answer will change to itself.
    Show(tooltip.Consequence, false);
  } else if (answer.UseConsequence) {
    // An answer marked as having no consequence still passes through the steps below, but its view
    // stays switched off.
    view.SetActive(!answer.NoConsequence);
    Show(tooltip.Condition, false);
    Show(tooltip.Consequence, true);
    if (engine::Label* title = tooltip.Title.TryGet()) title->GetObject().SetActive(true);
    engine::World& world = GetWorld();
    const RowWords words(world);
    ForEachEntry(world, *sender, [&](const narrative::ParameterButtonChanger& /*entry*/) {
      for (const narrative::ParameterButtonChanger::Param& change : answer.Parameters) {
        const core::Parameter& parameter = Named(change.Name, "parameter");
        if (words.IsHeir(parameter)) {
          // An heir change shows the name of the new heir; there is no amount, so no comparison
          // with the present value.
          tooltip.SetConsequenceHeirRow(words.Name(parameter), words.Heir(change.Value), parameter.Icon,
                                        parameter.ParameterCategory, false, true);
        } else {
          // The text combines the change with the hero's present value, for example a change of 2
          // at a value of 5. The flag after the category is true only for a gain: 2 gives true, 0
          // and -2 give false.
          tooltip.SetConsequenceRow(words.Name(parameter),
                                    ParameterChangeValue(change.Value, words.Now, words.Value(parameter)),
                                    parameter.Icon, parameter.ParameterCategory, change.Value > 0, false);
        }
      }
      // Only the objectives are guarded. A missing screen or an unset objective ends this block,
      // the objective rows already added stay, and the code goes on with the statuses.
      try {
        // The search includes hidden objects, so the generator is found even while the consequence
        // screen is not being shown.
        const narrative::SceneConsequenceGenerator* generator =
            answer.Consequence ? answer.Consequence->GetComponentInChildren<narrative::SceneConsequenceGenerator>(
                                     /*includeHidden=*/true)
                               : nullptr;
        if (generator == nullptr) throw engine::NullReferenceError("the answer has no consequence screen");
        std::vector<engine::Asset<core::Objective>> reached;
        // The single objective takes precedence: if it is set, the list is ignored, even when that
        // list has entries.
        if (generator->Objective) {
          reached.push_back(generator->Objective);
        } else {
          reached = generator->Objectives;
        }
        for (const engine::Asset<core::Objective>& objective : reached) {
          const core::Objective& shown = Named(objective, "objective");
          // An objective is either reached or not, so its value text is empty and it is always
          // marked as a gain.
          tooltip.SetConsequenceRow(words.Word(shown.TitleTerm()), "", shown.Icon(),
                                    core::ParameterCategory::Objectives, true, false);
        }
      } catch (const std::exception& fault) {
        // The statuses and relations are still worth showing.
        engine::LogDebug("[TooltipEventHandler] {}: no objectives to show: {}", sender->Path(), fault.what());
      }
      for (const narrative::ParameterButtonChanger::Status& change : answer.Statuses) {
        const core::Character& character = Named(change.Character, "character");
        // A status is replaced, not raised or lowered, so the row shows just the new one after the
        // name and a colon.
        tooltip.SetConsequenceRow(words.Name(character) + ":", words.Status(character, change.CurrentStatus),
                                  Portrait(character), character.Category(), true, true);
      }
      for (const narrative::ParameterButtonChanger::Relation& change : answer.Relations) {
        const core::Character& character = Named(change.Character, "character");
        // Works like a parameter change: the relation's change and its present value form the
        // text, and only a change above zero is flagged as a gain.
        tooltip.SetConsequenceRow(words.Name(character),
                                  RelationChangeValue(change.Value, words.Now, words.Relation(character)),
                                  Portrait(character), character.Category(), change.Value > 0, false);
      }
    });
  }
  // Runs on every path, story mode included, and after all rows are added, so it has the last word
  // on the objective section.
  if (!answer.MainObjective() && answer.Objectives().empty()) Show(tooltip.ConsequenceObjective, false);
}

}  // namespace windows
