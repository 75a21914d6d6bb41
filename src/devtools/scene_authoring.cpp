/*
 * Turns an authored scene's objects into a narrative::SceneData record, strips the answer scene's
 * objects, writes the record back and renders records as Lua. BakeLoadedScene drives the cycle:
 * read, check for content, strip, read again to prove the strip, repopulate, and read once more to
 * compare. Records and components are paired by their position in the hierarchy walk, so the
 * objects must not be reordered between reading and writing back. Stripping also edits the record,
 * because a book's consequence image is moved into it. Scenes with a consequence window are only
 * read; stripping and populating pass them by.
 */
#include "devtools/scene_authoring.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/log.h"
#include "engine/content/json.h"
#include "engine/ui/image.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/consequences/scene_consequence_generator.h"
#include "narrative/consequences/universal_parameters_generator.h"
#include "narrative/text/text_controller.h"

namespace devtools {
namespace {

// Object names and the tag are compared exactly. A page or picture object with another name is not
// reported as an error; the record simply gets no picture from it.
constexpr std::string_view kAnswerWindow = "Window_Answer_Selection";
constexpr std::string_view kConsequenceWindow = "Window_Consequence";
constexpr std::string_view kLeftPage = "LeftPage";
constexpr std::string_view kRightPage = "RightPage";
constexpr std::string_view kPictureName = "Image";
constexpr std::string_view kPictureTag = "ScenePicture";
constexpr std::string_view kConsequenceImage = "ConsequenceImage";

// An unset asset becomes an empty string, so records hold plain keys and need no null check.
template <class T>
std::string NameOf(const engine::Asset<T>& asset) {
  return asset ? asset.Key() : std::string();
}

// Takes the asset member to read as a pointer to member, so one helper serves parameters,
// characters and objectives. The result has one name per entry, an empty one for an unset asset,
// so that index i in both lists means the same entry.
template <class Entry, class Field>
std::vector<std::string> NamesOf(const std::vector<Entry>& entries, Field field) {
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const Entry& entry : entries) names.push_back(NameOf(entry.*field));
  return names;
}

// Every object under the root, hidden ones included, in hierarchy order.
template <class T>
std::vector<T*> AllUnder(engine::Object& root) {
  return root.GetComponentsInChildren<T>(/*includeHidden=*/true);
}

// The search starts at the given object itself and climbs, so the nearest match wins. A null start
// gives null, which lets callers pass the parent of a root object directly.
engine::Object* AncestorNamed(engine::Object* from, std::string_view name) {
  for (engine::Object* object = from; object != nullptr; object = object->Parent()) {
    if (object->Name() == name) return object;
  }
  return nullptr;
}

// The first image "Image" tagged "ScenePicture" on the right page beside the controller's left page.
engine::Image* ScenePictureOf(const narrative::TextController& controller) {
  // The left page needs a parent, since the right page is looked for among that parent's direct
  // children and not deeper.
  engine::Object* left = AncestorNamed(controller.GetObject().Parent(), kLeftPage);
  if (left == nullptr || left->Parent() == nullptr) return nullptr;
  engine::Object* right = nullptr;
  for (engine::Object* sibling : left->Parent()->Children()) {
    if (sibling->Name() == kRightPage) {
      right = sibling;
      break;
    }
  }
  if (right == nullptr) return nullptr;
  for (engine::Image* image : right->GetComponentsInChildren<engine::Image>(/*includeHidden=*/true)) {
    // Both the name and the tag must match; other images on the page may share one of them.
    const engine::Object& object = image->GetObject();
    if (object.Name() == kPictureName && object.Tag() == kPictureTag) return image;
  }
  return nullptr;
}

// Puts a picture on the first block of a text, replacing any picture key the block already had.
// Both flags are set along with the key, so the record itself says that the block changes the
// picture. A text without blocks has nowhere to hold a picture and is left as it is.
void MarkPicture(narrative::TextControllerData& record, const std::string& pictureName) {
  if (record.BlocksData.empty()) return;
  narrative::TextBlockData& first = record.BlocksData.front();
  first.UseTextBlockSpecialSceneries = true;
  first.TextBlockChangePicture = true;
  first.ScenePictureKey = pictureName;
}

// The page's picture takes precedence over one authored in the first block. With a block naming
// picture A and the right page showing B, the record says B. Without a page picture, A stays.
narrative::TextControllerData ReadWithPicture(const narrative::TextController& controller) {
  narrative::TextControllerData record = TextControllerDataOf(controller);
  if (const engine::Image* picture = ScenePictureOf(controller); picture != nullptr && picture->Source) {
    engine::LogDebug("Found consequence");
    MarkPicture(record, picture->Source.Key());
  }
  return record;
}

// Serves both kinds of changer, which share the Parameter member. Each change also keeps the name
// of the object it sat on. A button without a consequence yields an empty list.
template <class Changer>
std::vector<narrative::KeyChapterParameterData> KeyChangesUnder(engine::Object* consequence) {
  std::vector<narrative::KeyChapterParameterData> changes;
  if (consequence == nullptr) return changes;
  for (const Changer* changer : AllUnder<Changer>(*consequence)) {
    changes.push_back({changer->GetObject().Name(), changer->Parameter.Name, changer->Parameter.Value});
  }
  return changes;
}

// Whether the root holds the window of that name, or, in a scene laid out without the window's object, the
// component that only that window has.
template <class Marker>
bool IsWindow(engine::Object& root, std::string_view window) {
  // The name is tried first, on the root and then below it; the marker component decides only when
  // no object has the name.
  if (root.Name() == window || root.FindInChildren(window) != nullptr) return true;
  return !AllUnder<Marker>(root).empty();
}

// The text's Lua form: a quoted string with Lua's escapes.
std::string LuaText(const std::string& text) {
  // Quotes, backslashes and line breaks would end or break a short Lua string, so they are
  // escaped: a"b becomes "a\"b". Other bytes are copied unchanged, so UTF-8 text passes through.
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + "\"";
}

// Decides whether a record key can stand bare before the equals sign. A key such as 2nd starts
// with a digit, so WriteLua writes it as ["2nd"]. The casts to unsigned char are needed because
// the character functions are undefined for negative values.
bool IsLuaName(const std::string& name) {
  if (name.empty() || (std::isdigit(static_cast<unsigned char>(name.front())) != 0)) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return c == '_' || std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Appends one value to the text, calling itself for lists and records. The opening brace goes
// where the caller left off, items are indented by two spaces per level, and the closing brace
// returns to the level of the line that opened it. At depth 0 items get two spaces and the brace
// none; at depth 1 they get four and two.
void WriteLua(const engine::Value& value, int depth, std::string& out) {
  const std::string indent(static_cast<std::size_t>(depth + 1) * 2, ' ');
  const std::string closing(static_cast<std::size_t>(depth) * 2, ' ');
  if (value.IsBool()) {
    out += value.AsBool() ? "true" : "false";
  } else if (value.IsInteger()) {
    // Integers are tested before numbers in general, so they are printed from the integer value
    // and do not pass through floating point.
    out += std::to_string(value.AsInteger());
  } else if (value.IsNumber()) {
    out += fmt::format("{}", value.AsNumber());
  } else if (value.IsText()) {
    out += LuaText(value.AsText());
  } else if (value.IsList()) {
    if (value.AsList().empty()) {
      out += "{}";
      return;
    }
    out += "{\n";
    for (const engine::Value& item : value.AsList()) {
      out += indent;
      // A nil item in a list is still written, as nil, because leaving it out would move the later
      // items to other positions.
      WriteLua(item, depth + 1, out);
      out += ",\n";
    }
    out += closing + "}";
  } else if (value.IsRecord()) {
    out += "{\n";
    for (const auto& [key, item] : value.AsRecord()) {
      // A Lua table treats a field set to nil and an absent field alike, so nil fields are dropped
      // without changing what is read back.
      if (item.IsNil()) continue;
      out += indent + (IsLuaName(key) ? key : "[" + LuaText(key) + "]") + " = ";
      WriteLua(item, depth + 1, out);
      out += ",\n";
    }
    out += closing + "}";
  } else {
    out += "nil";
  }
}

}  // namespace

// ---- Reading

narrative::TextBlockData TextBlockDataOf(const core::TextBlock& block) {
  // Assets are flattened to their keys, while the flags are copied whether or not the effects are
  // in use. An effect that is switched off therefore still keeps its key in the record. IsShowed
  // is not recorded, and ResetData leaves it on the block.
  const core::TextBlockSpecialSceneries& effects = block.SpecialSceneries;
  narrative::TextBlockData data;
  data.TextKey = block.SpeechByKey;
  data.SpeakerKey = NameOf(block.Character);
  data.UseTextBlockSpecialSceneries = block.UseTextBlockSpecialSceneries;
  data.IsDeathTrigger = effects.IsDeathTrigger;
  data.TextBlockUseSFX = effects.TextBlockUseSFX;
  data.TextBlockSfxKey = NameOf(effects.TextBlockSfx);
  data.TextBlockChangeSceneMusic = effects.TextBlockChangeSceneMusic;
  data.TextBlockMusicKey = NameOf(effects.TextBlockMusic);
  data.TextBlockChangePicture = effects.TextBlockChangePicture;
  data.ScenePictureKey = NameOf(effects.ScenePicture);
  data.TextBlockContainAPoem = effects.TextBlockContainAPoem;
  data.TextBlockShowChangeHUD = effects.TextBlockShowChangeHUD;
  data.HudVisualEffectKey = NameOf(effects.HudVisualEffect);
  data.TextBlockHideChangeHUD = effects.TextBlockHideChangeHUD;
  data.TextBlockShowParameter = effects.TextBlockShowParameter;
  data.ParameterKey = NameOf(effects.Parameter);
  data.TextBlockChangeTitle = effects.TextBlockChangeTitle;
  data.TitleKey = effects.Key;
  data.TextBlockShowCharacter = effects.TextBlockShowCharacter;
  data.CharacterKey = NameOf(effects.Character);
  return data;
}

narrative::TextControllerData TextControllerDataOf(const narrative::TextController& textController) {
  narrative::TextControllerData data;
  data.GameobjectName = textController.GetObject().Name();
  // The order of the blocks matters: PopulateScene writes each one back by its index.
  for (const core::TextBlock& block : textController.TextBlock) data.BlocksData.push_back(TextBlockDataOf(block));
  return data;
}

// Builds an answer's record from three places: the button, the scene consequence generator under
// its consequence, and the key parameter changers there. Entries are copied whole and their asset
// keys are listed beside them.
narrative::ParametersData ParametersDataOf(const narrative::ParameterButtonChanger& button) {
  using Button = narrative::ParameterButtonChanger;
  narrative::ParametersData data;
  data.ButtonTextKey = button.ButtonTextKey;
  data.Parameters = button.Parameters;
  data.Statuses = button.Statuses;
  data.Condition = button.Condition;
  data.ConditionByRelations = button.ConditionByRelations;
  data.ConditionsByStatus = button.ConditionsByStatus;
  data.Checks = button.Checks;
  // A relation or an objective condition that names nothing is left out.
  for (const Button::Relation& relation : button.Relations) {
    if (relation.Character) data.Relations.push_back(relation);
  }
  for (const Button::ConditionByObjective& condition : button.ConditionByObjectives) {
    if (condition.Objective) data.ConditionByObjectives.push_back(condition);
  }
  // The key lists are taken from the copied entries, not from the button, so they stay aligned
  // after filtering. Relations to A, to nobody and to B give two relations and the keys A and B.
  data.ParameterKeys = NamesOf(data.Parameters, &Button::Param::Name);
  data.RelationsKeys = NamesOf(data.Relations, &Button::Relation::Character);
  data.StatusesKeys = NamesOf(data.Statuses, &Button::Status::Character);
  data.ConditionsKeys = NamesOf(data.Condition, &Button::Conditions::ParamName);
  data.ConditionByRelationKeys = NamesOf(data.ConditionByRelations, &Button::ConditionsByRelations::Character);
  data.ConditionByStatusKeys = NamesOf(data.ConditionsByStatus, &Button::ConditionByStatus::Character);
  data.ConditionByObjectivesKeys = NamesOf(data.ConditionByObjectives, &Button::ConditionByObjective::Objective);
  data.DifficultConditions = button.DifficultConditions;
  data.OrCondition = button.OR_Condition;
  // Each list of the OR condition gets a key list of its own in the same order, with an empty key
  // for a term that names nothing. These terms are not filtered.
  for (const auto& term : data.OrCondition.ByParameter)
    data.DifficultConditionByParameterKeys.push_back(NameOf(term.Value.ParamName));
  for (const auto& term : data.OrCondition.ByRelation)
    data.DifficultConditionByRelationKeys.push_back(NameOf(term.Value.Character));
  for (const auto& term : data.OrCondition.ByStatus)
    data.DifficultConditionByStatusKeys.push_back(NameOf(term.Value.Character));
  for (const auto& term : data.OrCondition.ByObjective)
    data.DifficultConditionByObjectiveKeys.push_back(NameOf(term.Value.Objective));
  data.NeedCheckPossible = button.NeedCheckPossible;
  // A button may have no consequence. The generator is then null and both changer lists come back
  // empty, leaving only what the button carries itself.
  engine::Object* consequence = button.Consequence.TryGet();
  const narrative::SceneConsequenceGenerator* generator =
      consequence != nullptr ? consequence->GetComponentInChildren<narrative::SceneConsequenceGenerator>(true)
                             : nullptr;
  // A button that a record was written into carries the objectives, events and key parameter changes itself;
  // one authored by hand leaves them to its consequence and the changers beside it.
  if (button.ShowObjectives() || !button.Events().empty()) {
    data.ShowObjective = button.ShowObjectives();
    // Objective keys are recorded only when objectives are shown, while events are recorded
    // regardless.
    if (data.ShowObjective) {
      data.ObjectiveKey = NameOf(button.MainObjective());
      for (const auto& objective : button.Objectives()) data.ObjectiveKeys.push_back(NameOf(objective));
    }
    for (const auto& event : button.Events()) data.EventKeys.push_back(NameOf(event));
  } else if (generator != nullptr) {
    data.ShowObjective = generator->ShowObjective;
    if (data.ShowObjective) {
      data.ObjectiveKey = NameOf(generator->Objective);
      for (const auto& objective : generator->Objectives) data.ObjectiveKeys.push_back(NameOf(objective));
    }
    // Events are read even when the generator shows no objective, because the two are independent.
    for (const auto& event : generator->Events) data.EventKeys.push_back(NameOf(event));
  }
  data.OnEnableParameterDatas = KeyChangesUnder<core::KeyChapterParametersOnEnableChanger>(consequence);
  data.OnClickParameterDatas = KeyChangesUnder<core::KeyChapterParametersChanger>(consequence);
  // Changers in the scene win over the changes held by the button. If even one changer of either
  // kind was found, the button's own list is not read, so a change is not recorded twice. Changes
  // taken from the button have no object name and count as click changes, since the list does not
  // say which kind they were.
  if (data.OnEnableParameterDatas.empty() && data.OnClickParameterDatas.empty()) {
    for (const core::KeyChapterParameterModel& change : button.ParameterChanges()) {
      data.OnClickParameterDatas.push_back({"", change.Name, change.Value});
    }
  }
  return data;
}

narrative::UniversalParametersData UniversalParametersDataOf(const narrative::UniversalParametersGenerator& generator) {
  narrative::UniversalParametersData data;
  data.ShowObjective = generator.ShowObjective;
  // With objectives hidden, the keys stay empty even if the generator has some assigned.
  if (!data.ShowObjective) return data;
  data.ObjectiveKey = NameOf(generator.Objective);
  for (const auto& objective : generator.Objectives) data.ObjectiveKeys.push_back(NameOf(objective));
  return data;
}

// Reads without altering the objects. A scene with neither window gives a record with only its
// key, which BakeLoadedScene rejects. The answer window is tested first, so a scene that has both
// is read as an answer scene.
narrative::SceneData ReadSceneData(std::string_view sceneKey, engine::Object& rootObject) {
  narrative::SceneData data;
  data.SceneKey = std::string(sceneKey);
  engine::LogDebug("Reading the scene {}", rootObject.Name());
  if (IsWindow<narrative::ParameterButtonChanger>(rootObject, kAnswerWindow)) {
    narrative::WindowAnswerSelectionData& answers = data.AnswersData.emplace();
    // The record gets the standard window name even when the window was recognised only by its
    // marker component.
    answers.GameObjectName = std::string(kAnswerWindow);
    // Texts and buttons are recorded in hierarchy order, hidden ones included. PopulateScene walks
    // the same way and relies on this to match records to components.
    for (const narrative::TextController* controller : AllUnder<narrative::TextController>(rootObject)) {
      answers.TextControllerDatas.push_back(ReadWithPicture(*controller));
    }
    for (const narrative::ParameterButtonChanger* button : AllUnder<narrative::ParameterButtonChanger>(rootObject)) {
      answers.ParametersDatas.push_back(ParametersDataOf(*button));
    }
  } else if (IsWindow<narrative::UniversalParametersGenerator>(rootObject, kConsequenceWindow)) {
    narrative::WindowConsequenceData& consequence = data.ConsequenceData.emplace();
    consequence.GameObjectName = std::string(kConsequenceWindow);
    const auto controllers = AllUnder<narrative::TextController>(rootObject);
    // A consequence has room for one text and one objectives panel, so the first of each is taken
    // and a missing one leaves that part at its defaults.
    if (!controllers.empty()) consequence.ConsequenceText = ReadWithPicture(*controllers.front());
    const auto panels = AllUnder<narrative::UniversalParametersGenerator>(rootObject);
    if (!panels.empty()) consequence.Objectives = UniversalParametersDataOf(*panels.front());
  }
  return data;
}

// ---- Stripping

void ResetData(narrative::TextController& textController, int textBlockIndex) {
  // An index outside the list, negative ones included, makes at() throw std::out_of_range. The
  // block is emptied in place and the number of blocks stays the same.
  core::TextBlock& block = textController.TextBlock.at(static_cast<std::size_t>(textBlockIndex));
  block.SpeechByKey.clear();
  block.Character = {};
  block.UseTextBlockSpecialSceneries = false;
  core::TextBlockSpecialSceneries blank;
  // IsShowed is carried over, since it is not part of the record and could not be restored from
  // it.
  blank.IsShowed = block.SpecialSceneries.IsShowed;
  block.SpecialSceneries = std::move(blank);
}

// Removes the answer's changes and conditions. The button's text key, its consequence and
// NeedCheckPossible are not touched.
void ResetData(narrative::ParameterButtonChanger& button) {
  const std::vector<bool> checks = button.Checks;
  button.Parameters.clear();
  button.Relations.clear();
  button.Statuses.clear();
  button.DifficultConditions = false;
  button.OR_Condition = narrative::DifficultCondition{};
  button.Condition.clear();
  button.ConditionByRelations.clear();
  button.ConditionsByStatus.clear();
  button.ConditionByObjectives.clear();
  button.Checks = checks;
}

// Strips an answer scene and completes its record with the consequence images. The data must come
// from a read made before stripping, as the images are matched through terms that this function
// erases. Without answers it does nothing.
void ClearScene(narrative::SceneData& data, engine::Object& rootObject) {
  if (!data.AnswersData) return;
  narrative::WindowAnswerSelectionData& answers = *data.AnswersData;
  const auto controllers = AllUnder<narrative::TextController>(rootObject);
  for (narrative::TextController* controller : controllers) {
    // The image is looked for in the whole book, that is, under the parent of the left page that
    // holds the text.
    engine::Object* left = AncestorNamed(controller->GetObject().Parent(), kLeftPage);
    engine::Object* book = left != nullptr ? left->Parent() : nullptr;
    engine::Image* consequenceImage = nullptr;
    if (book != nullptr) {
      for (engine::Image* image : book->GetComponentsInChildren<engine::Image>(/*includeHidden=*/true)) {
        if (image->GetObject().Name() == kConsequenceImage) consequenceImage = image;
      }
    }
    if (consequenceImage != nullptr) {
      // The first term is the link between the text and its record, so it has to be read before
      // the loop below resets the blocks.
      const std::string firstTerm =
          controller->TextBlock.empty() ? std::string() : controller->TextBlock.front().SpeechByKey;
      for (narrative::TextControllerData& record : answers.TextControllerDatas) {
        // Only the first record that opens with this term gets the picture. MarkPicture overwrites
        // the key, so a consequence image replaces a right-page picture found while reading.
        if (record.BlocksData.empty() || record.BlocksData.front().TextKey != firstTerm) continue;
        if (consequenceImage->Source) MarkPicture(record, consequenceImage->Source.Key());
        break;
      }
      // Emptied whether or not a record took the picture, so that the shipped scene holds none.
      consequenceImage->SetPicture({});
    }
    // Runs for every text, with or without a consequence image.
    for (std::size_t i = 0; i < controller->TextBlock.size(); ++i) ResetData(*controller, static_cast<int>(i));
  }
  const auto buttons = AllUnder<narrative::ParameterButtonChanger>(rootObject);
  for (narrative::ParameterButtonChanger* button : buttons) ResetData(*button);
  engine::LogDebug("Stripped {} texts and {} answers", controllers.size(), buttons.size());
  // Logged after the images were matched, so the output shows the records as they will be kept.
  for (const narrative::TextControllerData& record : answers.TextControllerDatas) {
    engine::LogDebug("{}",
                     engine::WriteJson(engine::DescriptionOf<narrative::TextControllerData>().Write(&record), false));
  }
}

// ---- Writing back

void PopulateScene(const narrative::SceneData& data, engine::Object& rootObject) {
  // A consequence record has nothing to write back, so its objects and changers stay as they are.
  if (!data.AnswersData) return;
  const narrative::WindowAnswerSelectionData& answers = *data.AnswersData;
  const auto controllers = AllUnder<narrative::TextController>(rootObject);
  // Records and texts are paired by index and the shorter list ends the loop. With three records
  // and two texts, the third record is not written; BakeLoadedScene's comparison is what notices a
  // difference.
  for (std::size_t i = 0; i < answers.TextControllerDatas.size() && i < controllers.size(); ++i) {
    const auto& blocks = answers.TextControllerDatas[i].BlocksData;
    narrative::TextController& controller = *controllers[i];
    // The list only grows. A text with five blocks and a record of three keeps its last two blocks
    // as they were.
    if (controller.TextBlock.size() < blocks.size()) controller.TextBlock.resize(blocks.size());
    for (std::size_t b = 0; b < blocks.size(); ++b) blocks[b].SetData(controller, static_cast<int>(b));
  }
  const auto buttons = AllUnder<narrative::ParameterButtonChanger>(rootObject);
  for (std::size_t i = 0; i < answers.ParametersDatas.size() && i < buttons.size(); ++i) {
    // Works on a copy, because the data is const here and SetData is called on a record that can
    // be modified.
    narrative::ParametersData record = answers.ParametersDatas[i];
    record.SetData(*buttons[i]);
  }
  engine::World& world = rootObject.GetWorld();
  // The changes are in the button records by now. ParametersDataOf prefers changers over the
  // button's list, so leaving these in place would hide what the buttons carry.
  for (auto* changer : AllUnder<core::KeyChapterParametersChanger>(rootObject)) world.Destroy(*changer);
  for (auto* changer : AllUnder<core::KeyChapterParametersOnEnableChanger>(rootObject)) world.Destroy(*changer);
}

// Turns on the scene music change for the first block of the first text of each answer scene and
// returns how many scenes were marked. The music key is left alone. Scenes already marked are
// counted again, so a second run over the same data returns the same number.
int FistStartMusic(narrative::ScenesDatabase& db, const engine::ContentFiles& files) {
  int changed = 0;
  for (const std::string& path : narrative::ScenesDatabase::ScenePaths(files)) {
    narrative::SceneData& entry = db.Entry(narrative::ScenesDatabase::SceneName(path));
    // Consequence scenes and answer scenes without a text or a block are passed over and not
    // counted.
    if (!entry.AnswersData || entry.AnswersData->TextControllerDatas.empty()) continue;
    auto& blocks = entry.AnswersData->TextControllerDatas.front().BlocksData;
    if (blocks.empty()) continue;
    blocks.front().UseTextBlockSpecialSceneries = true;
    blocks.front().TextBlockChangeSceneMusic = true;
    ++changed;
  }
  return changed;
}

// Tells whether a record holds more than its empty structure. One filled block, one change,
// condition, event or shown objective is enough. A button's text key alone does not count.
bool HasContent(const narrative::SceneData& data) {
  const auto textHasContent = [](const narrative::TextControllerData& text) {
    return std::any_of(text.BlocksData.begin(), text.BlocksData.end(), [](const narrative::TextBlockData& block) {
      return !block.TextKey.empty() || !block.SpeakerKey.empty() || block.UseTextBlockSpecialSceneries;
    });
  };
  // When consequence data is present it decides alone, and the answers are not looked at.
  if (data.ConsequenceData) {
    return textHasContent(data.ConsequenceData->ConsequenceText) || data.ConsequenceData->Objectives.ShowObjective;
  }
  if (!data.AnswersData) return false;
  const auto& answers = *data.AnswersData;
  if (std::any_of(answers.TextControllerDatas.begin(), answers.TextControllerDatas.end(), textHasContent)) return true;
  return std::any_of(answers.ParametersDatas.begin(), answers.ParametersDatas.end(), [](const auto& answer) {
    return !answer.Parameters.empty() || !answer.Relations.empty() || !answer.Statuses.empty() ||
           !answer.Condition.empty() || !answer.ConditionByRelations.empty() || !answer.ConditionsByStatus.empty() ||
           !answer.ConditionByObjectives.empty() || answer.DifficultConditions || answer.ShowObjective ||
           !answer.EventKeys.empty() || !answer.OnEnableParameterDatas.empty() || !answer.OnClickParameterDatas.empty();
  });
}

namespace {

// What stripping takes off: the blocks' terms and speakers, and the answers' changes and conditions. The pictures
// and the consequences' objectives and changers stay where they are.
bool HasStrippedContent(const narrative::SceneData& data) {
  // ClearScene leaves consequence scenes alone, so nothing is expected to be gone from them.
  if (!data.AnswersData) return false;
  for (const narrative::TextControllerData& text : data.AnswersData->TextControllerDatas) {
    for (const narrative::TextBlockData& block : text.BlocksData) {
      // The special sceneries flag is not tested: a picture still on the right page makes the
      // reader set it again on the first block, even after a correct strip.
      if (!block.TextKey.empty() || !block.SpeakerKey.empty()) return true;
    }
  }
  return std::any_of(data.AnswersData->ParametersDatas.begin(), data.AnswersData->ParametersDatas.end(),
                     [](const auto& answer) {
                       return !answer.Parameters.empty() || !answer.Relations.empty() || !answer.Statuses.empty() ||
                              !answer.Condition.empty() || !answer.ConditionByRelations.empty() ||
                              !answer.ConditionsByStatus.empty() || !answer.ConditionByObjectives.empty();
                     });
}

}  // namespace

// Returns the record of a loaded scene after proving that it can be taken off the objects and put
// back. The first two errors leave the objects as they were. The last two are thrown after
// stripping has begun, so the objects are then already changed. On success an answer scene is
// filled again from the record.
narrative::SceneData BakeLoadedScene(std::string_view sceneKey, engine::Object& rootObject) {
  narrative::SceneData data = ReadSceneData(sceneKey, rootObject);
  if (!data.AnswersData && !data.ConsequenceData) {
    throw engine::Error("{} has no answer window and no consequence window", sceneKey);
  }
  // Reading an already emptied scene would produce a blank record, so it is refused here and not
  // returned as a result.
  if (!HasContent(data)) {
    throw engine::Error("{} carries no content on its objects: its record is written in its file already", sceneKey);
  }
  // This also changes the data: pictures from consequence images are added to it, so the returned
  // record can differ from the first read.
  ClearScene(data, rootObject);
  // The scene is read afresh, since the data still holds the content that was just removed.
  if (HasStrippedContent(ReadSceneData(sceneKey, rootObject))) {
    throw engine::Error("stripping {} left content on its objects", sceneKey);
  }
  PopulateScene(data, rootObject);
  // Written back, each block has its term and speaker again and each answer its record. The key chapter parameter
  // changes travel with the buttons from now on, not on changers of their own; the pictures are the record's.
  narrative::SceneData again = ReadSceneData(sceneKey, rootObject);
  // Both reads must agree on having answers. For a consequence scene neither has them, and the
  // comparison ends here as equal.
  bool same = static_cast<bool>(again.AnswersData) == static_cast<bool>(data.AnswersData);
  if (same && data.AnswersData) {
    const auto& texts = data.AnswersData->TextControllerDatas;
    const auto& textsAgain = again.AnswersData->TextControllerDatas;
    same = texts.size() == textsAgain.size();
    // Once a difference is found, same stops the loops, which also keeps the indexing within both
    // lists because the sizes were compared first.
    for (std::size_t i = 0; same && i < texts.size(); ++i) {
      same = texts[i].BlocksData.size() == textsAgain[i].BlocksData.size();
      for (std::size_t b = 0; same && b < texts[i].BlocksData.size(); ++b) {
        // Only the term and the speaker are compared; pictures and other effects are not part of
        // this check.
        same = texts[i].BlocksData[b].TextKey == textsAgain[i].BlocksData[b].TextKey &&
               texts[i].BlocksData[b].SpeakerKey == textsAgain[i].BlocksData[b].SpeakerKey;
      }
    }
    auto& answersAgain = again.AnswersData->ParametersDatas;
    const auto& answers = data.AnswersData->ParametersDatas;
    same = same && answers.size() == answersAgain.size();
    for (std::size_t i = 0; same && i < answers.size(); ++i) {
      // The changers were destroyed by PopulateScene, so a second read finds click changes without
      // object names at best. Copying the original lists over takes this expected difference out
      // of the comparison.
      answersAgain[i].OnEnableParameterDatas = answers[i].OnEnableParameterDatas;
      answersAgain[i].OnClickParameterDatas = answers[i].OnClickParameterDatas;
      // The answers are compared as JSON made from their type description, so a field takes part
      // only if the description writes it.
      const auto& type = engine::DescriptionOf<narrative::ParametersData>();
      same =
          engine::WriteJson(type.Write(&answers[i]), false) == engine::WriteJson(type.Write(&answersAgain[i]), false);
    }
  }
  if (!same) throw engine::Error("writing the record back into {} gave another scene", sceneKey);
  return data;
}

// Gives a Lua chunk that returns the record. SceneData followed by a table is a Lua function call
// without parentheses, so whoever runs the chunk must have a SceneData function defined.
std::string RecordAsLua(const narrative::SceneData& data) {
  std::string out = "-- The scene's record, baked from its authored objects.\nreturn SceneData ";
  // Depth 0 puts the closing brace at the start of its line, in step with the return statement.
  WriteLua(engine::DescriptionOf<narrative::SceneData>().Write(&data), 0, out);
  return out + "\n";
}

}  // namespace devtools
