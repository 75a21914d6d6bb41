/*
 * Finds the Lua files of the story's scenes, reads a scene's data record the first time it is
 * asked for, and hands out its parts by scene name. Reading runs through field descriptions, which
 * tie the content's field names to the records' members; two field types added here let them hold
 * lists of truths and optional records. GenerateKeyIds gives every scene a position shared by the
 * path list and the entry slots, and Entry fills a slot on demand. CheckScenes goes through the
 * same files and gathers their faults as texts instead of stopping at a bad scene.
 */
#include "narrative/text/scenes_database.h"

#include <fmt/format.h>

#include "core/hero/character.h"
#include "core/hero/parameter.h"
#include "core/managers/resource_loader.h"
#include "engine/base/error.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/lua_content.h"
#include "engine/world/content_access.h"
#include "engine/world/world.h"
#include "narrative/text/scene_key_injector.h"
#include "narrative/text/text_controller.h"

namespace engine {
namespace {

// A vector of bool packs its items into bits and hands out proxies instead of bool references, so
// items cannot be filled through a bool pointer. Reading therefore gathers plain truths and
// replaces the target in one move.
class BoolListFieldType final : public FieldType {
 public:
  std::string Name() const override { return "a list of truths"; }
  std::type_index Type() const override { return typeid(std::vector<bool>); }
  void Read(const Value& value, void* target, ReadContext& context) const override {
    // An empty Lua table says nothing about whether it is a list or a record, so an empty record
    // counts as an empty list; a record with fields is reported.
    if (!value.IsList() && !(value.IsRecord() && value.AsRecord().empty())) {
      return detail::ReportWrongKind(context, Name(), value);
    }
    std::vector<bool> items;
    if (value.IsList()) {
      for (std::size_t i = 0; i < value.AsList().size(); ++i) {
        const Value& item = value.AsList()[i];
        if (!item.IsBool()) {
          const ReadContext::Scope scope(context, fmt::format("[{}]", i + 1), item.Place());
          // Leaving here keeps the target's old value, even if earlier items were fine. The scope
          // numbers items from 1, as Lua does: the third item is reported at [3].
          return detail::ReportWrongKind(context, "a truth", item);
        }
        items.push_back(item.AsBool());
      }
    }
    *static_cast<std::vector<bool>*>(target) = std::move(items);
  }
  Value Write(const void* source) const override {
    Value::List list;
    for (const bool item : *static_cast<const std::vector<bool>*>(source)) list.emplace_back(item);
    return list;
  }
  void Copy(const void* source, void* target) const override {
    *static_cast<std::vector<bool>*>(target) = *static_cast<const std::vector<bool>*>(source);
  }
};

}  // namespace

const FieldType& CustomFieldType<std::vector<bool>>::Get() {
  static const BoolListFieldType type;
  return type;
}

namespace detail {

// A record that may be absent: nothing when the content leaves it out.
template <DescribedType T>
class OptionalRecordFieldType final : public FieldType {
 public:
  std::string Name() const override { return DescriptionOf<T>().Name(); }
  std::type_index Type() const override { return typeid(std::optional<T>); }
  // The value is read into a new record, so nothing of an earlier one remains when a target is
  // read again. Faults go to the context and do not stop the assignment: a record with a bad field
  // still counts as present.
  void Read(const Value& value, void* target, ReadContext& context) const override {
    auto& optional = *static_cast<std::optional<T>*>(target);
    if (value.IsNil()) {
      optional.reset();
      return;
    }
    T record{};
    DescriptionOf<T>().Read(value, &record, context);
    optional = std::move(record);
  }
  Value Write(const void* source) const override {
    const auto& optional = *static_cast<const std::optional<T>*>(source);
    return optional ? DescriptionOf<T>().Write(&*optional) : Value();
  }
  void Copy(const void* source, void* target) const override {
    *static_cast<std::optional<T>*>(target) = *static_cast<const std::optional<T>*>(source);
  }
  const TypeDescription* Described() const override { return &DescriptionOf<T>(); }
};

}  // namespace detail

// A specialization has to be declared before the first use that would instantiate it, so this must
// stay ahead of the descriptions that list optional records.
template <DescribedType T>
struct CustomFieldType<std::optional<T>> {
  static const FieldType& Get() {
    static const detail::OptionalRecordFieldType<T> type;
    return type;
  }
};

}  // namespace engine

namespace narrative {
namespace {

template <class T>
engine::Asset<T> LoadByName(const std::string& name) {
  if (name.empty()) return {};
  engine::World& world = engine::World::Current();
  return core::ResourceLoader::Of(world).LoadAsset<T>(world, name);
}

// Reports each name of an asset that the content has none of, at the entry that holds it.
class KeyCheck {
 public:
  KeyCheck(const engine::Assets& assets, engine::ReadContext& context) : _assets(assets), _context(context) {}

  // The key comes from the read record, while the raw value serves just to tell where it was
  // written. If the field cannot be found there, the fault is still reported, with an unknown
  // place.
  void Key(const engine::Value* record, std::string_view field, const std::string& key) {
    if (key.empty() || !_assets.Find(key).empty()) return;
    const engine::Value* value = record != nullptr ? record->Find(field) : nullptr;
    const engine::SourcePlace place = value != nullptr ? value->Place() : engine::SourcePlace{};
    const engine::ReadContext::Scope scope(_context, fmt::format(".{}", field), place);
    _context.Report(fmt::format("there is no asset {}", key));
  }
  // A list is checked to its end, so one pass reports each unknown name. Scopes nest into a path:
  // an unknown first name in the second button's ObjectiveKeys is reported at .ObjectiveKeys[1]
  // inside .parametersDatas[2].
  void Keys(const engine::Value* record, std::string_view field, const std::vector<std::string>& keys) {
    const engine::Value* list = record != nullptr ? record->Find(field) : nullptr;
    const engine::ReadContext::Scope scope(_context, fmt::format(".{}", field), engine::SourcePlace{});
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i].empty() || !_assets.Find(keys[i]).empty()) continue;
      const engine::Value* item =
          list != nullptr && list->IsList() && i < list->AsList().size() ? &list->AsList()[i] : nullptr;
      const engine::ReadContext::Scope at(_context, fmt::format("[{}]", i + 1),
                                          item != nullptr ? item->Place() : engine::SourcePlace{});
      _context.Report(fmt::format("there is no asset {}", keys[i]));
    }
  }
  // Runs a check on the record at a place of a list, inside its entry.
  template <class F>
  void At(const engine::Value* record, std::string_view field, std::size_t index, F&& check) {
    const engine::Value* list = record != nullptr ? record->Find(field) : nullptr;
    const engine::Value* item =
        list != nullptr && list->IsList() && index < list->AsList().size() ? &list->AsList()[index] : nullptr;
    const engine::ReadContext::Scope scope(_context, fmt::format(".{}[{}]", field, index + 1),
                                           item != nullptr ? item->Place() : engine::SourcePlace{});
    // The check runs while the scope is alive, which puts its reports under this entry; item is
    // null when the raw list has nothing at that place.
    check(item);
  }
  // Gives null for an absent or non-record parent too, so lookups of nested parts can be chained
  // without testing between them.
  const engine::Value* In(const engine::Value* record, std::string_view field) const {
    return record != nullptr && record->IsRecord() ? record->Find(field) : nullptr;
  }

 private:
  const engine::Assets& _assets;
  engine::ReadContext& _context;
};

// The field names must match those in TextBlockData::Describe, since the raw value is searched by
// them; a different spelling would cost the fault its place. characterKey is the speaker and
// CharacterKey the character shown, two fields that differ in one letter's case.
void CheckBlockKeys(KeyCheck& check, const engine::Value* controller, const TextControllerData& text) {
  for (std::size_t j = 0; j < text.BlocksData.size(); ++j) {
    const TextBlockData& block = text.BlocksData[j];
    check.At(controller, "blocksData", j, [&](const engine::Value* value) {
      check.Key(value, "characterKey", block.SpeakerKey);
      check.Key(value, "TextBlock_SFXKey", block.TextBlockSfxKey);
      check.Key(value, "TextBlock_MusicKey", block.TextBlockMusicKey);
      check.Key(value, "ScenePictureKey", block.ScenePictureKey);
      check.Key(value, "HudVisualEffectKey", block.HudVisualEffectKey);
      check.Key(value, "ParameterKey", block.ParameterKey);
      check.Key(value, "CharacterKey", block.CharacterKey);
    });
  }
}

// Takes the same scene twice: record tells which keys there are, data where they stand in the
// file. An absent window is skipped, so the scopes opened here match the parts the scene really
// has.
void CheckAssetKeys(const engine::Value& data, const SceneData& record, const engine::Assets& assets,
                    engine::ReadContext& context) {
  KeyCheck check(assets, context);
  const engine::ReadContext::Scope scope(context, "data", data.Place());
  if (record.AnswersData) {
    const engine::ReadContext::Scope window(context, ".windowsData", engine::SourcePlace{});
    const engine::Value* answers = check.In(&data, "windowsData");
    for (std::size_t k = 0; k < record.AnswersData->TextControllerDatas.size(); ++k) {
      check.At(answers, "textControllerDatas", k, [&](const engine::Value* value) {
        CheckBlockKeys(check, value, record.AnswersData->TextControllerDatas[k]);
      });
    }
    for (std::size_t j = 0; j < record.AnswersData->ParametersDatas.size(); ++j) {
      const ParametersData& button = record.AnswersData->ParametersDatas[j];
      check.At(answers, "parametersDatas", j, [&](const engine::Value* value) {
        check.Keys(value, "parameterKeys", button.ParameterKeys);
        check.Keys(value, "relationsKeys", button.RelationsKeys);
        check.Keys(value, "statusesKeys", button.StatusesKeys);
        check.Keys(value, "difficultConditionByParameterKeys", button.DifficultConditionByParameterKeys);
        check.Keys(value, "difficultConditionByRelationKeys", button.DifficultConditionByRelationKeys);
        check.Keys(value, "difficultConditionByStatusKeys", button.DifficultConditionByStatusKeys);
        check.Keys(value, "difficultConditionByObjectiveKeys", button.DifficultConditionByObjectiveKeys);
        check.Key(value, "ObjectiveKey", button.ObjectiveKey);
        check.Keys(value, "ObjectiveKeys", button.ObjectiveKeys);
        check.Keys(value, "EventKeys", button.EventKeys);
      });
    }
  }
  if (record.ConsequenceData) {
    const engine::ReadContext::Scope window(context, ".windowConsequenceData", engine::SourcePlace{});
    const engine::Value* consequence = check.In(&data, "windowConsequenceData");
    CheckBlockKeys(check, check.In(consequence, "textControllerData"), record.ConsequenceData->ConsequenceText);
    const engine::Value* objectives = check.In(consequence, "parametersData");
    check.Key(objectives, "ObjectiveKey", record.ConsequenceData->Objectives.ObjectiveKey);
    check.Keys(objectives, "ObjectiveKeys", record.ConsequenceData->Objectives.ObjectiveKeys);
  }
}

}  // namespace

// ---- Descriptions

void TextBlockData::Describe(engine::TypeBuilder<TextBlockData>& type) {
  using T = TextBlockData;
  // The quoted names are what scene files write, so changing one stops existing files from filling
  // that field, while a member can be renamed freely. Case counts: characterKey fills SpeakerKey,
  // and CharacterKey fills the member of the same name.
  type.Field("textKey", &T::TextKey)
      .Field("characterKey", &T::SpeakerKey)
      .Field("UseTextBlockSpecialSceneries", &T::UseTextBlockSpecialSceneries)
      .Field("IsDeathTrigger", &T::IsDeathTrigger)
      .Field("TextBlockUseSFX", &T::TextBlockUseSFX)
      .Field("TextBlock_SFXKey", &T::TextBlockSfxKey)
      .Field("TextBlockChangeSceneMusic", &T::TextBlockChangeSceneMusic)
      .Field("TextBlock_MusicKey", &T::TextBlockMusicKey)
      .Field("TextBlockChangePicture", &T::TextBlockChangePicture)
      .Field("ScenePictureKey", &T::ScenePictureKey)
      .Field("TextBlockContainAPoem", &T::TextBlockContainAPoem)
      .Field("TextBlockShowChangeHUD", &T::TextBlockShowChangeHUD)
      .Field("HudVisualEffectKey", &T::HudVisualEffectKey)
      .Field("TextBlockHideChangeHUD", &T::TextBlockHideChangeHUD)
      .Field("TextBlockShowParameter", &T::TextBlockShowParameter)
      .Field("ParameterKey", &T::ParameterKey)
      .Field("TextBlockChangeTitle", &T::TextBlockChangeTitle)
      .Field("TitleKey", &T::TitleKey)
      .Field("TextBlockShowCharacter", &T::TextBlockShowCharacter)
      .Field("CharacterKey", &T::CharacterKey);
}

void TextControllerData::Describe(engine::TypeBuilder<TextControllerData>& type) {
  type.Field("gameobjectName", &TextControllerData::GameobjectName)
      .Field("blocksData", &TextControllerData::BlocksData);
}

void KeyChapterParameterData::Describe(engine::TypeBuilder<KeyChapterParameterData>& type) {
  type.Field("gameObjectName", &KeyChapterParameterData::GameObjectName)
      .Field("parameterName", &KeyChapterParameterData::ParameterName)
      .Field("parameterValue", &KeyChapterParameterData::ParameterValue);
}

void ParametersData::Describe(engine::TypeBuilder<ParametersData>& type) {
  using T = ParametersData;
  type.Field("buttonTextKey", &T::ButtonTextKey)
      .Field("Parameters", &T::Parameters)
      .Field("parameterKeys", &T::ParameterKeys)
      .Field("Relations", &T::Relations)
      .Field("relationsKeys", &T::RelationsKeys)
      .Field("Statuses", &T::Statuses)
      .Field("statusesKeys", &T::StatusesKeys)
      .Field("DifficultConditions", &T::DifficultConditions)
      .Field("OR_Condition", &T::OrCondition)
      .Field("difficultConditionByParameterKeys", &T::DifficultConditionByParameterKeys)
      .Field("difficultConditionByRelationKeys", &T::DifficultConditionByRelationKeys)
      .Field("difficultConditionByStatusKeys", &T::DifficultConditionByStatusKeys)
      .Field("difficultConditionByObjectiveKeys", &T::DifficultConditionByObjectiveKeys)
      .Field("Condition", &T::Condition)
      .Field("conditionsKeys", &T::ConditionsKeys)
      .Field("ConditionByRelations", &T::ConditionByRelations)
      .Field("conditionByRelationKeys", &T::ConditionByRelationKeys)
      .Field("ConditionsByStatus", &T::ConditionsByStatus)
      .Field("conditionByStatusKeys", &T::ConditionByStatusKeys)
      .Field("ConditionByObjectives", &T::ConditionByObjectives)
      .Field("conditionByObjectivesKeys", &T::ConditionByObjectivesKeys)
      .Field("Checks", &T::Checks)
      .Field("NeedCheckPossible", &T::NeedCheckPossible)
      .Field("ShowObjective", &T::ShowObjective)
      .Field("ObjectiveKey", &T::ObjectiveKey)
      .Field("ObjectiveKeys", &T::ObjectiveKeys)
      .Field("EventKeys", &T::EventKeys)
      .Field("onEnableParameterDatas", &T::OnEnableParameterDatas)
      .Field("onClickParameterDatas", &T::OnClickParameterDatas);
}

void UniversalParametersData::Describe(engine::TypeBuilder<UniversalParametersData>& type) {
  type.Field("ShowObjective", &UniversalParametersData::ShowObjective)
      .Field("ObjectiveKey", &UniversalParametersData::ObjectiveKey)
      .Field("ObjectiveKeys", &UniversalParametersData::ObjectiveKeys);
}

void WindowData::Describe(engine::TypeBuilder<WindowData>& type) {
  type.Field("gameObjectName", &WindowData::GameObjectName);
}

void WindowAnswerSelectionData::Describe(engine::TypeBuilder<WindowAnswerSelectionData>& type) {
  type.Base<WindowData>()
      .Field("textControllerDatas", &WindowAnswerSelectionData::TextControllerDatas)
      .Field("parametersDatas", &WindowAnswerSelectionData::ParametersDatas);
}

void WindowConsequenceData::Describe(engine::TypeBuilder<WindowConsequenceData>& type) {
  type.Base<WindowData>()
      .Field("textControllerData", &WindowConsequenceData::ConsequenceText)
      .Field("parametersData", &WindowConsequenceData::Objectives);
}

void SceneData::Describe(engine::TypeBuilder<SceneData>& type) {
  type.Field("SceneKey", &SceneData::SceneKey)
      .Field("windowsData", &SceneData::AnswersData)
      .Field("windowConsequenceData", &SceneData::ConsequenceData);
}

void ScenesDatabaseEntry::Describe(engine::TypeBuilder<ScenesDatabaseEntry>& type) {
  type.Field("data", &ScenesDatabaseEntry::Data);
}

// ---- Filling what a scene shows

void TextBlockData::SetData(TextController& textController, int textBlockIndex) const {
  // The record does not create blocks: the controller must already have been given its list, and a
  // record with no block at its place throws.
  if (textBlockIndex < 0 || textBlockIndex >= static_cast<int>(textController.TextBlock.size())) {
    throw engine::Error("The text has no block {}", textBlockIndex);
  }
  core::TextBlock& block = textController.TextBlock[static_cast<std::size_t>(textBlockIndex)];
  // A record written without a term of its own keeps the term its block was built with.
  if (!TextKey.empty()) block.SpeechByKey = TextKey;
  // Assigned even when the key is empty, which clears a speaker the block had before.
  block.Character = LoadByName<core::Character>(SpeakerKey);
  block.UseTextBlockSpecialSceneries = UseTextBlockSpecialSceneries;
  if (!UseTextBlockSpecialSceneries) return;
  // Starts from default effects, so nothing carries over from what the block held. Assets are
  // loaded just for effects whose flag is on: a ScenePictureKey with TextBlockChangePicture off is
  // not looked up here.
  core::TextBlockSpecialSceneries effects;
  effects.IsDeathTrigger = IsDeathTrigger;
  effects.TextBlockUseSFX = TextBlockUseSFX;
  if (TextBlockUseSFX) effects.TextBlockSfx = LoadByName<engine::SoundClip>(TextBlockSfxKey);
  effects.TextBlockChangeSceneMusic = TextBlockChangeSceneMusic;
  // Music goes through its own loader, not LoadByName, so the empty key has to be ruled out here.
  if (TextBlockChangeSceneMusic && !TextBlockMusicKey.empty()) {
    engine::World& world = engine::World::Current();
    effects.TextBlockMusic = core::ResourceLoader::Of(world).LoadMusic(world, TextBlockMusicKey);
  }
  effects.TextBlockChangePicture = TextBlockChangePicture;
  if (TextBlockChangePicture) effects.ScenePicture = LoadByName<engine::Picture>(ScenePictureKey);
  effects.TextBlockContainAPoem = TextBlockContainAPoem;
  effects.TextBlockShowChangeHUD = TextBlockShowChangeHUD;
  if (TextBlockShowChangeHUD) effects.HudVisualEffect = LoadByName<core::HudVisualEffect>(HudVisualEffectKey);
  effects.TextBlockHideChangeHUD = TextBlockHideChangeHUD;
  effects.TextBlockShowParameter = TextBlockShowParameter;
  if (TextBlockShowParameter) effects.Parameter = LoadByName<core::Parameter>(ParameterKey);
  effects.TextBlockChangeTitle = TextBlockChangeTitle;
  effects.Key = TitleKey;
  effects.TextBlockShowCharacter = TextBlockShowCharacter;
  if (TextBlockShowCharacter) effects.Character = LoadByName<core::Character>(CharacterKey);
  block.SpecialSceneries = std::move(effects);
}

// Position 0 is the main text and position k the consequence of answer k, so answers count from 1
// here. With isMain the index is ignored: true and 2 give position 0, false and 2 give position 2.
TextControllerData& WindowAnswerSelectionData::GetTextControllerData(bool isMain, int index) {
  const int at = isMain ? 0 : index;
  if (at < 0 || at >= static_cast<int>(TextControllerDatas.size())) {
    throw engine::Error("No text controller data with index {} main : {}", index, isMain ? "True" : "False");
  }
  return TextControllerDatas[static_cast<std::size_t>(at)];
}

// Buttons count from 0, unlike the texts above: the first answer is ParametersDatas[0].
ParametersData& WindowAnswerSelectionData::GetParametersData(int buttonIndex) {
  if (buttonIndex < 0 || buttonIndex >= static_cast<int>(ParametersDatas.size())) {
    throw engine::Error("No text controller data with index {}", buttonIndex);
  }
  return ParametersDatas[static_cast<std::size_t>(buttonIndex)];
}

// ---- The database

ScenesDatabase& ScenesDatabase::Instance() { return Of(engine::World::Current()); }

ScenesDatabase& ScenesDatabase::Of(engine::World& world) {
  ScenesDatabase& database = world.Statics<ScenesDatabase>();
  // Files already set are kept; otherwise they are taken from the world, and tried again at a
  // later call if the world has none yet.
  if (database._files == nullptr) database._files = engine::ContentAccess::Of(world).Files;
  return database;
}

// The order of the result matters, as GenerateKeyIds uses positions in it as scene ids. Below the
// story folder one/Camp.lua is kept, while Camp.lua directly in it and one/lib/Camp.lua are passed
// over.
std::vector<std::string> ScenesDatabase::ScenePaths(const engine::ContentFiles& files) {
  std::vector<std::string> paths;
  const std::string folder = std::string(kStoryFolder) + "/";
  for (std::string& path : files.List(kStoryFolder)) {
    // A scene lies in a chapter's folder; shared pieces lie in folders named lib/.
    const bool inChapter = path.starts_with(folder) && path.find('/', folder.size()) != std::string::npos;
    if (!path.ends_with(".lua") || path == kFlowFile || !inChapter || path.find("/lib/") != std::string::npos) {
      continue;
    }
    paths.push_back(std::move(path));
  }
  return paths;
}

// Cuts at the last slash and then at the last dot: one/Camp.v2.lua gives Camp.v2. A path with
// neither is returned whole. Folders do not enter the name, so scenes of different chapters must
// not share one.
std::string ScenesDatabase::SceneName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  std::string_view name = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

// Problems with the record go to the context instead of being thrown, which lets CheckScenes
// gather them and Entry refuse the scene. A file without data gives a record with just its key and
// no windows.
SceneData ScenesDatabase::ReadSceneData(const engine::Value& file, std::string_view sceneKey,
                                        engine::ReadContext& context) {
  SceneData record;
  if (const engine::Value* data = file.IsRecord() ? file.Find("data") : nullptr; data != nullptr) {
    // A value whose own place is unknown falls back to the file's, so a fault still names a file.
    const engine::ReadContext::Scope scope(context, "data", data->Place().IsKnown() ? data->Place() : file.Place());
    engine::DescriptionOf<SceneData>().Read(*data, &record, context);
    if (record.AnswersData && record.ConsequenceData) {
      context.Report("a scene has answers or is a consequence alone, not both");
    }
  }
  // The key may be left out, and the file's name then fills it; the comparison below can thus fail
  // only for a key that was written.
  if (record.SceneKey.empty()) record.SceneKey = std::string(sceneKey);
  if (record.SceneKey != sceneKey) {
    context.Report(fmt::format("the scene key {} is not the file's name {}", record.SceneKey, sceneKey));
  }
  return record;
}

void ScenesDatabase::RegisterRecordConstructors() {
  for (const char* name : {"SceneData", "WindowAnswerSelectionData", "WindowConsequenceData", "TextControllerData",
                           "TextBlockData", "ParametersData", "KeyChapterParameterData", "UniversalParametersData"}) {
    engine::RegisterRecordConstructor(name);
  }
}

// Faults come back as texts in the order of the files, after those of listing. Passing null for
// assets skips the test of asset names and leaves the rest.
std::vector<std::string> ScenesDatabase::CheckScenes(const engine::ContentFiles& files, engine::Assets* assets) {
  std::vector<std::string> faults;
  try {
    // A database of its own keeps the world's one untouched. Listing stops at the first doubled
    // scene name, so at most one such fault is reported per run.
    ScenesDatabase database;
    database.SetFiles(&files);
    database.GenerateKeyIds();
  } catch (const std::exception& error) {
    faults.emplace_back(error.what());
  }
  for (const std::string& path : ScenePaths(files)) {
    // A new context per file keeps the faults of one scene from appearing again under the next.
    engine::ReadContext context;
    if (assets != nullptr) context.SetService(assets);
    try {
      const engine::Value file = engine::ReadRecordFile(files, path);
      const engine::ReadContext::Scope scope(context, "", engine::SourcePlace{path, 0});
      const SceneData record = ReadSceneData(file, SceneName(path), context);
      const engine::Value* data = file.IsRecord() ? file.Find("data") : nullptr;
      if (assets != nullptr && data != nullptr) CheckAssetKeys(*data, record, *assets, context);
    } catch (const std::exception& error) {
      faults.emplace_back(error.what());
    }
    // Runs after a thrown error too, so faults noted before the throw are not lost.
    for (const engine::ReadContext::Fault& fault : context.Faults()) faults.push_back(fault.ToString());
  }
  return faults;
}

const engine::ContentFiles* ScenesDatabase::Files() const {
  if (_files == nullptr) throw engine::Error("The scene database has no content to read");
  return _files;
}

// The listing is built in locals and stored at the end, so a doubled name throws with the earlier
// listing intact.
void ScenesDatabase::GenerateKeyIds() {
  std::vector<std::string> paths = ScenePaths(*Files());
  std::map<std::string, std::int32_t, std::less<>> ids;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::string key = SceneName(paths[i]);
    // The id is the path's position. If Camp is at 0 and again at 3, the second insertion fails
    // and found still holds 0, so the message can name both files.
    if (const auto [found, added] = ids.try_emplace(key, static_cast<std::int32_t>(i)); !added) {
      throw engine::Error("The scene {} is written twice: {} and {}", key,
                          paths[static_cast<std::size_t>(found->second)], paths[i]);
    }
  }
  _sceneIds = std::move(ids);
  _paths = std::move(paths);
  // Cleared before resizing, because resize alone would leave old records under ids that may now
  // mean other scenes. This ends the life of records handed out earlier, so references from Entry
  // must not outlast a new listing.
  _entries.clear();
  _entries.resize(_paths.size());
  _listed = true;
  engine::LogDebug("The story has {} scenes", _paths.size());
}

// Reads a scene at its first request and returns the stored record afterwards. Callers get the
// record itself, so changes they make are seen by later callers.
SceneData& ScenesDatabase::Entry(const std::string& sceneName) {
  if (!_listed) GenerateKeyIds();
  const auto found = _sceneIds.find(sceneName);
  if (found == _sceneIds.end()) throw engine::Error("Scene data not found for scene name {}", sceneName);
  std::unique_ptr<ScenesDatabaseEntry>& entry = _entries[static_cast<std::size_t>(found->second)];
  if (!entry) {
    const std::string& path = _paths[static_cast<std::size_t>(found->second)];
    engine::ReadContext context;
    // The answers' records name their assets, which are loaded with them.
    if (engine::World::HasCurrent()) {
      if (engine::Assets* assets = engine::ContentAccess::Of(engine::World::Current()).AssetStore) {
        context.SetService(assets);
      }
    }
    const engine::ReadContext::Scope scope(context, "", engine::SourcePlace{path, 0});
    auto read = std::make_unique<ScenesDatabaseEntry>();
    read->Data = ReadSceneData(engine::ReadRecordFile(*Files(), path), sceneName, context);
    // Has to come before the slot is filled: a faulty scene leaves it empty, so the next request
    // reads the file again instead of returning a half-filled record.
    context.ThrowIfFaulty();
    entry = std::move(read);
  }
  return entry->Data;
}

// Slots are empty until their scene is asked for, so this counts the scenes read since the last
// listing.
std::size_t ScenesDatabase::ReadCount() const {
  return static_cast<std::size_t>(std::ranges::count_if(_entries, [](const auto& entry) { return entry != nullptr; }));
}

// Serves the main text and the answers' consequences of a scene with answers; a scene that is a
// consequence alone throws here and is served by GetConsequenceTextControllerData.
TextControllerData& ScenesDatabase::GetTextControllerData(const std::string& sceneName, bool mainText, int index) {
  SceneData& data = Entry(sceneName);
  if (!data.AnswersData) throw engine::Error("The scene {} has no answers and no text of its own", sceneName);
  return data.AnswersData->GetTextControllerData(mainText, index);
}

TextControllerData& ScenesDatabase::GetConsequenceTextControllerData(const std::string& sceneName, bool /*mainText*/,
                                                                     int /*index*/) {
  SceneData& data = Entry(sceneName);
  if (!data.ConsequenceData) throw engine::Error("The scene {} is no consequence of its own", sceneName);
  return data.ConsequenceData->GetTextControllerData();
}

// The index counts answers from 0, and the main flag has no effect.
ParametersData& ScenesDatabase::GetParameterButtonData(const std::string& sceneName, bool /*mainText*/, int index) {
  SceneData& data = Entry(sceneName);
  if (!data.AnswersData) throw engine::Error("The scene {} has no answers and no text of its own", sceneName);
  return data.AnswersData->GetParametersData(index);
}

}  // namespace narrative
