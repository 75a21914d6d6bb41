/*
 * Fills a popup with the conditions of the active scene and then closes it once. Start finds the
 * condition by the scene's name and hands it to BuildRows, which makes a row per entry through Row
 * and writes into it through the pointers that Fields collects. The rows are kept by kind in four
 * lists. Closing runs from NextButon_Click through PlayHide to DisactivePopup, which frees the
 * popup slot, announces it and destroys the object.
 */
#include "windows/popups/trigger_scene_popup.h"

#include <fmt/format.h>

#include "core/events.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/resource_loader.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/image.h"
#include "engine/world/world.h"
#include "narrative/consequences/row_fields.h"
#include "ui/popups/popup_text.h"
#include "windows/hud_windows/person_page.h"
#include "windows/popups/story_popup.h"
#include "windows/tooltips/holders.h"

namespace windows {

namespace {

// Marks a negated condition: the text is wrapped in strikethrough tags when the entry's Not is
// set, so the row shows struck out what must not hold.
std::string Struck(const std::string& text, bool struck) { return struck ? "<s>" + text + "</s>" : text; }

// The row's fields, whichever of the three row kinds it is.
struct RowFields {
  // All four are borrowed from the row's components and are usable only while the row lives. Each
  // may be null on its own, which is why SetText and SetIcon check before they write.
  engine::Image* Icon = nullptr;
  engine::Label* Name = nullptr;
  engine::Label* Operation = nullptr;
  engine::Label* TextValue = nullptr;
};

// Gives nullopt when the row has no component of this kind, so Fields can go on to the next kind.
// A found component with unset labels still counts as found.
template <class Row>
std::optional<RowFields> FieldsOf(engine::Object& row) {
  auto* fields = row.GetComponentInChildren<Row>(/*includeHidden=*/true);
  if (fields == nullptr) return std::nullopt;
  return RowFields{fields->Icon.TryGet(), fields->Name.TryGet(), fields->Operation.TryGet(),
                   fields->TextValue.TryGet()};
}

// Tries the three kinds in turn and takes the first that matches. Row calls this before it
// returns, so a template of the wrong kind throws there, with its path in the message, before
// BuildRows writes any text.
RowFields Fields(engine::Object& row) {
  if (auto found = FieldsOf<narrative::ParameterWithoutProgressComponent>(row)) return *found;
  if (auto found = FieldsOf<narrative::RelationWithoutSlider>(row)) return *found;
  if (auto found = FieldsOf<narrative::StatusWithoutSlider>(row)) return *found;
  throw engine::Error("{} is not a row of a condition", row.Path());
}

void SetText(engine::Label* label, std::string text) {
  if (label != nullptr) label->Text = std::move(text);
}

void SetIcon(engine::Image* icon, const engine::Asset<engine::Picture>& picture) {
  if (icon != nullptr) icon->SetPicture(picture);
}

// Turns a missing manager into an exception, so BuildRows can use the reference without checks.
const core::ParametersManager& Hero() {
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("There is no parameters manager");
  return *hero;
}

core::KeyChapterParametersController& Story() {
  core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("There is no key chapter parameters controller");
  return *story;
}

// The row stands for the character, whose card its tooltip shows.
void Identify(engine::Object& row, core::CharacterList character) {
  auto* card = row.GetComponentInChildren<StatusRelationGetSet>(/*includeHidden=*/true);
  if (card == nullptr) return;
  // The card is loaded by the enum's name, so a character's asset must be named exactly as its
  // CharacterList value.
  card->CharacterObject =
      core::ResourceLoader::Of(row.GetWorld()).LoadAsset<core::Character>(row.GetWorld(), engine::EnumName(character));
}

}  // namespace

void TriggerScenePopupController::Describe(engine::TypeBuilder<TriggerScenePopupController>& type) {
  using T = TriggerScenePopupController;
  // Scene data finds the fields and methods by these strings, so their spelling, NextButon_Click
  // included, must stay in step with that data.
  type.Field("ParamsContainer", &T::ParamsContainer)
      .Field("Title", &T::Title)
      .Field("ParameterVertical", &T::ParameterVertical)
      .Field("RelationVertical", &T::RelationVertical)
      .Field("StatusVertical", &T::StatusVertical)
      .Field("ParameterHorizontal", &T::ParameterHorizontal)
      .Field("RelationHorizontal", &T::RelationHorizontal)
      .Field("StatusHorizontal", &T::StatusHorizontal)
      .Field("NextButton", &T::NextButton)
      .Method("NextButon_Click", &T::NextButon_Click)
      .Method("DisactivePopup", &T::DisactivePopup);
}

// Covers the title alone; the rows are made later by BuildRows, and Row sets the font on each of
// them.
void TriggerScenePopupController::OnEnable() { ui::ApplyCurrentFont({Title.TryGet()}); }

void TriggerScenePopupController::Start() {
  engine::World& world = GetWorld();
  const std::string scene = core::ActiveSceneName(world);
  // The scene's name is the key to both the title and the condition: a scene called Harbour shows
  // the term Harbour_Title and looks up the condition Harbour.
  ui::ShowTerm(world, Title, scene + "_Title");
  _animator = GetObject().GetComponent<engine::Animator>();
  if (const core::SceneConditionsCollector* collector = core::SceneConditionsCollector::Instance()) {
    // A scene without a condition still shows its title and can be closed; it just has no rows.
    if (const core::SceneCondition* condition = collector->FindCondition(scene)) BuildRows(*condition);
  }
  if (core::SoundManager* sound = core::SoundManager::Instance()) {
    if (sound->TriggerSoundSFX) sound->PlaySingle(*sound->TriggerSoundSFX.Get());
  }
}

// Makes one row from a template and checks its kind. The result is never null: a failure leaves by
// exception instead.
engine::Object* TriggerScenePopupController::Row(const engine::Handle<engine::Object>& rowTemplate, bool anchorAtZero) {
  // Without a ParamsContainer the rows go directly under the popup's own object.
  engine::Object* container = ParamsContainer ? &ParamsContainer->GetObject() : &GetObject();
  engine::Object& row = GetWorld().Instantiate(*rowTemplate, container);
  // The template may be kept inactive in the scene, so the copy is switched on explicitly.
  row.SetActive(true);
  if (auto* rect = row.GetComponent<engine::RectTransform>()) {
    rect->Scale = {1, 1};
    if (anchorAtZero) rect->AnchoredPosition = {0, 0};
  }
  const RowFields fields = Fields(row);
  ui::ApplyCurrentFont({fields.Name, fields.Operation, fields.TextValue});
  return &row;
}

// Adds the rows in a fixed order: parameters, relations, statuses, objectives. It appends to the
// lists and clears nothing, so a second call would add a second set of rows; Start calls it once.
void TriggerScenePopupController::BuildRows(const core::SceneCondition& condition) {
  engine::World& world = GetWorld();
  // Decided once for the whole popup, so tall and short rows never mix. With kShortRowsFrom at 4,
  // a Count() of 3 takes the Vertical templates and a Count() of 4 the Horizontal ones.
  const bool shortRows = condition.Count() >= kShortRowsFrom;
  // Fetched before the first row, because parameters, relations and statuses all read from it;
  // without a manager this throws while the popup is still empty.
  const core::ParametersManager& hero = Hero();
  for (const core::TriggerConditionByParameter& entry : condition.Condition) {
    engine::Object* row = Row(shortRows ? ParameterHorizontal : ParameterVertical, /*anchorAtZero=*/true);
    _params.emplace_back(row);
    const RowFields fields = Fields(*row);
    SetText(fields.Name, core::Translate(world, engine::EnumName(entry.ParametersList)));
    SetText(fields.Operation, core::Translate(world, engine::EnumName(entry.Operations)));
    // This is the number the condition asks for, not the hero's present value.
    SetText(fields.TextValue, std::to_string(entry.SecondValue));
    // When the hero has no such parameter, the row keeps the icon of its template.
    if (const core::Parameter* parameter = hero.GetParameterByName(entry.ParametersList)) {
      SetIcon(fields.Icon, parameter->Icon);
    }
    // The tooltip's holder gets the parameter asset loaded by enum name, not the hero's own
    // parameter used for the icon above.
    if (auto* holder = row->GetComponentInChildren<narrative::ParameterGetSet>(/*includeHidden=*/true)) {
      holder->Parameter =
          core::ResourceLoader::Of(world).LoadAsset<core::Parameter>(world, engine::EnumName(entry.ParametersList));
    }
  }
  core::KeyChapterParametersController& story = Story();
  for (const core::TriggerConditionByRelation& entry : condition.ConditionsByRelation) {
    engine::Object* row = Row(shortRows ? RelationHorizontal : RelationVertical, /*anchorAtZero=*/true);
    _relations.emplace_back(row);
    const RowFields fields = Fields(*row);
    SetText(fields.Name, story.GetCharacterTrueName(entry.Character));
    // A relation row puts the whole comparison into TextValue: the translated operation, the
    // required value, then in brackets what CheckParameterValue gives for that value. The
    // Operation label is therefore not written here, unlike in a parameter row.
    SetText(fields.TextValue, fmt::format("{} {} ({})", core::Translate(world, engine::EnumName(entry.Operations)),
                                          entry.Value, hero.CheckParameterValue(static_cast<float>(entry.Value))));
    SetIcon(fields.Icon, hero.GetCharacterPortret(hero.GetCharacterByName(entry.Character), /*mini=*/true));
    Identify(*row, entry.Character);
  }
  for (const core::TriggerConditionByStatus& entry : condition.ConditionsByStatus) {
    engine::Object* row = Row(shortRows ? StatusHorizontal : StatusVertical, /*anchorAtZero=*/true);
    _statuses.emplace_back(row);
    const RowFields fields = Fields(*row);
    SetText(fields.Name, story.GetCharacterTrueName(entry.Character) + ":");
    SetText(
        fields.TextValue,
        Struck(core::Translate(world, core::ParametersManager::GetCharacterStatusKey(entry.Character, entry.Status)),
               entry.Not));
    // Upper case is set on the label, so the translated string itself stays as it is.
    if (fields.TextValue != nullptr) fields.TextValue->UpperCase = true;
    SetIcon(fields.Icon, hero.GetCharacterPortret(hero.GetCharacterByName(entry.Character), /*mini=*/true));
    Identify(*row, entry.Character);
  }
  for (const core::TriggerConditionByObjective& entry : condition.ConditionsByObjective) {
    // Objectives have no template of their own and borrow the relation's. They pass false for
    // anchorAtZero, so the row keeps the position it was instantiated with.
    engine::Object* row = Row(shortRows ? RelationHorizontal : RelationVertical, /*anchorAtZero=*/false);
    _objectives.emplace_back(row);
    const RowFields fields = Fields(*row);
    // An objective's name is its whole condition, so the strikethrough for Not goes on Name here,
    // where a status row has it on TextValue.
    SetText(fields.Name, Struck(core::Translate(world, engine::EnumName(entry.Objective) + ".Title"), entry.Not));
    if (fields.Name != nullptr) fields.Name->UpperCase = true;
    SetText(fields.TextValue, "");
    if (const core::Objective* objective = story.GetObjectiveByName(entry.Objective)) {
      SetIcon(fields.Icon, objective->Icon());
    }
  }
}

// The button is disabled first, so a second press during the hide animation cannot start it again.
// With no animator, PlayHide calls DisactivePopup at once, so nothing here may use the popup after
// that call.
void TriggerScenePopupController::NextButon_Click() {
  windows::SetButtonInteractable(NextButton, false);
  PlayHide(GetObject(), [this] { DisactivePopup(); });
}

void TriggerScenePopupController::DisactivePopup() {
  // Closing can be asked for more than once, by the animation, by scene data or by the callback
  // above; the flag lets only the first request free the slot and send the message.
  if (_closed) return;
  _closed = true;
  if (core::UIManager* windows = core::UIManager::Initiate()) {
    // The slot is freed before the message below goes out, so a listener that wants to open the
    // next popup finds it empty.
    windows->SlotEmpty = true;
    windows->SetIsPopupOpened(false);
  }
  GetWorld().GetMessenger().Broadcast(core::kCheckEventsInState);
  GetWorld().Destroy(GetObject());
}

}  // namespace windows
