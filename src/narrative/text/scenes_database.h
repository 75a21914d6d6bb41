#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/description.h"
#include "engine/content/value.h"
#include "narrative/answers/difficult_condition.h"
// The button's header names the key injector, which must be whole where the button is copied.
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/text/scene_key_injector.h"

namespace engine {
class Assets;
class ContentFiles;
class Object;
class World;
}  // namespace engine

namespace engine {

// A list of truths, which std::vector keeps packed, read and written item by item.
template <>
struct CustomFieldType<std::vector<bool>> {
  static const FieldType& Get();
};

}  // namespace engine

namespace narrative {

class TextController;
class UniversalParametersGenerator;

// One text block's part of a scene's record: its term and its effects, each asset by its name, the empty name
// standing for none. The text controller writes it into the block the first time the block is shown, so that a
// scene holds no asset that would load with it.
struct TextBlockData {
  std::string TextKey;
  // The speaker's character asset.
  std::string SpeakerKey;
  bool UseTextBlockSpecialSceneries = false;
  bool IsDeathTrigger = false;
  bool TextBlockUseSFX = false;
  std::string TextBlockSfxKey;
  bool TextBlockChangeSceneMusic = false;
  std::string TextBlockMusicKey;
  bool TextBlockChangePicture = false;
  std::string ScenePictureKey;
  bool TextBlockContainAPoem = false;
  bool TextBlockShowChangeHUD = false;
  // "Blood_Effect" also lowers the text box.
  std::string HudVisualEffectKey;
  bool TextBlockHideChangeHUD = false;
  bool TextBlockShowParameter = false;
  std::string ParameterKey;
  bool TextBlockChangeTitle = false;
  // The term of the new title.
  std::string TitleKey;
  bool TextBlockShowCharacter = false;
  // The character to present, apart from the speaker.
  std::string CharacterKey;

  static void Describe(engine::TypeBuilder<TextBlockData>& type);

  // Fills block `textBlockIndex` of the controller's list. Throws when the list has no such block.
  void SetData(TextController& textController, int textBlockIndex) const;
};

// The record of one text controller of a scene: the main text, or one answer's consequence text.
struct TextControllerData {
  std::string GameobjectName;
  std::vector<TextBlockData> BlocksData;

  static void Describe(engine::TypeBuilder<TextControllerData>& type);
};

// One key chapter parameter change that an answer makes.
struct KeyChapterParameterData {
  // The object that held the change when the scene was authored.
  std::string GameObjectName;
  std::string ParameterName;
  std::string ParameterValue;

  static void Describe(engine::TypeBuilder<KeyChapterParameterData>& type);
};

// One answer button's part of a scene's record: its consequences, conditions, objectives, game events and key
// chapter parameter changes, with each asset by its name. The key injector writes it into the button each time the
// scene is set up.
struct ParametersData {
  // The button's term when it was authored; the key injector builds the one in use.
  std::string ButtonTextKey;
  std::vector<ParameterButtonChanger::Param> Parameters;
  std::vector<std::string> ParameterKeys;
  std::vector<ParameterButtonChanger::Relation> Relations;
  std::vector<std::string> RelationsKeys;
  std::vector<ParameterButtonChanger::Status> Statuses;
  std::vector<std::string> StatusesKeys;
  bool DifficultConditions = false;
  DifficultCondition OrCondition;
  std::vector<std::string> DifficultConditionByParameterKeys;
  std::vector<std::string> DifficultConditionByRelationKeys;
  std::vector<std::string> DifficultConditionByStatusKeys;
  std::vector<std::string> DifficultConditionByObjectiveKeys;
  std::vector<ParameterButtonChanger::Conditions> Condition;
  std::vector<std::string> ConditionsKeys;
  std::vector<ParameterButtonChanger::ConditionsByRelations> ConditionByRelations;
  std::vector<std::string> ConditionByRelationKeys;
  std::vector<ParameterButtonChanger::ConditionByStatus> ConditionsByStatus;
  std::vector<std::string> ConditionByStatusKeys;
  std::vector<ParameterButtonChanger::ConditionByObjective> ConditionByObjectives;
  std::vector<std::string> ConditionByObjectivesKeys;
  std::vector<bool> Checks;
  bool NeedCheckPossible = false;
  bool ShowObjective = false;
  // The objective to show; empty for none.
  std::string ObjectiveKey;
  std::vector<std::string> ObjectiveKeys;
  std::vector<std::string> EventKeys;
  // Made when the consequence is shown, and when the answer is confirmed.
  std::vector<KeyChapterParameterData> OnEnableParameterDatas;
  std::vector<KeyChapterParameterData> OnClickParameterDatas;

  static void Describe(engine::TypeBuilder<ParametersData>& type);

  void SetData(ParameterButtonChanger& parameterButtonChanger);
};

// The objectives that a consequence-only scene shows.
struct UniversalParametersData {
  bool ShowObjective = false;
  std::string ObjectiveKey;
  std::vector<std::string> ObjectiveKeys;

  static void Describe(engine::TypeBuilder<UniversalParametersData>& type);

  void SetData(UniversalParametersGenerator& parameterGenerator) const;
};

// What the two kinds of scene window have in common: the name of the window's object when it was authored.
struct WindowData {
  std::string GameObjectName;

  virtual ~WindowData() = default;
  static void Describe(engine::TypeBuilder<WindowData>& type);
};

// A story scene with answers: its main text, each answer's consequence text, and each answer button.
struct WindowAnswerSelectionData : WindowData {
  // Element 0 is the main text; element k the consequence text of answer k.
  std::vector<TextControllerData> TextControllerDatas;
  // Element j is the answer button at position j of the key injector's list.
  std::vector<ParametersData> ParametersDatas;

  static void Describe(engine::TypeBuilder<WindowAnswerSelectionData>& type);

  // Throw, naming the index, when there is no such record.
  TextControllerData& GetTextControllerData(bool isMain, int index);
  ParametersData& GetParametersData(int buttonIndex);
};

// A scene that only shows a consequence: its text and the objectives it announces.
struct WindowConsequenceData : WindowData {
  narrative::TextControllerData ConsequenceText;
  UniversalParametersData Objectives;

  static void Describe(engine::TypeBuilder<WindowConsequenceData>& type);

  narrative::TextControllerData& GetTextControllerData() { return ConsequenceText; }
};

// Everything a story scene carries apart from its objects. At most one of the two windows is set.
struct SceneData {
  // The scene's name, from which every text key of the scene is built; the scene's file name when not written.
  std::string SceneKey;
  std::optional<WindowAnswerSelectionData> AnswersData;
  std::optional<WindowConsequenceData> ConsequenceData;

  static void Describe(engine::TypeBuilder<SceneData>& type);
};

struct ScenesDatabaseEntry {
  SceneData Data;

  static void Describe(engine::TypeBuilder<ScenesDatabaseEntry>& type);
  void SaveToDisk() const {}
};

// The records of every story scene. Each story scene is a content file, content/story/<chapter>/<SceneKey>.lua, that
// returns { objects = { ... }, data = { ...its SceneData... } }. Start-up only lists the files, so that it does not
// grow with the story; a scene's record is read from its file the first time it is asked for, and kept for the
// rest of the run. The database belongs to the World.
class ScenesDatabase {
 public:
  // The content folder of the story, and the files in it that are not scenes.
  static constexpr std::string_view kStoryFolder = "story";
  static constexpr std::string_view kFlowFile = "story/flow.lua";

  // The World's database, over the content that the World has opened.
  static ScenesDatabase& Instance();
  static ScenesDatabase& Of(engine::World& world);

  // The scene files of the story, in path order: its .lua files, less the flow and the shared pieces in lib/.
  static std::vector<std::string> ScenePaths(const engine::ContentFiles& files);
  // The scene a file holds: its name without folder and extension.
  static std::string SceneName(std::string_view path);
  // Reads the `data` of a scene file into a record, reporting every fault through the context with its file, line
  // and entry. A file without data gives a record with its key alone.
  static SceneData ReadSceneData(const engine::Value& file, std::string_view sceneKey, engine::ReadContext& context);

  // Gives content the constructors of the records a scene file writes its data with (SceneData, TextBlockData,
  // ParametersData and the rest), so that a fault in one is reported at its line.
  static void RegisterRecordConstructors();

  // Every fault of the story's records, one a line with its file, line and entry, for the content check: each scene
  // file's record, and the names that two scenes share.
  static std::vector<std::string> CheckScenes(const engine::ContentFiles& files, engine::Assets* assets);

  // The files are the World's content unless set here.
  void SetFiles(const engine::ContentFiles* files) { _files = files; }

  // Lists the scene files anew, without reading them; the first lookup does it when nobody has. Throws at a scene
  // key that two files share.
  void GenerateKeyIds();
  // Whether GenerateKeyIds found a scene of this name.
  bool HasScene(std::string_view sceneName) const { return _sceneIds.contains(std::string(sceneName)); }

  // The lookups throw "Scene data not found for scene name ..." for a scene that is not listed, and an error
  // naming file, line and entry when its record cannot be read.
  TextControllerData& GetTextControllerData(const std::string& sceneName, bool mainText, int index);
  TextControllerData& GetConsequenceTextControllerData(const std::string& sceneName, bool mainText, int index);
  ParametersData& GetParameterButtonData(const std::string& sceneName, bool mainText, int index);
  // The record of a scene, read when first asked for.
  SceneData& Entry(const std::string& sceneName);
  // How many records have been read so far.
  std::size_t ReadCount() const;

  void SaveToDisk() const {}

 private:
  const engine::ContentFiles* Files() const;

  // Scene key to its index in `entries` and `_paths`.
  std::map<std::string, std::int32_t, std::less<>> _sceneIds;
  std::vector<std::unique_ptr<ScenesDatabaseEntry>> _entries;
  std::vector<std::string> _paths;
  const engine::ContentFiles* _files = nullptr;
  bool _listed = false;
};

}  // namespace narrative
