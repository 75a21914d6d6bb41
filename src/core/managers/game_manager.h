#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/managers/game_services.h"
#include "core/managers/singleton.h"
#include "core/scene_states.h"
#include "core/settings.h"
#include "engine/world/event.h"
#include "engine/world/flow.h"
#include "engine/world/world.h"

namespace core {

VOSTEL_ENUM(GameState, PREGAME, RUNNING, PAUSE)
VOSTEL_ENUM(LoadSceneMode, Single, Additive)

// One entry of the list of shown scenes: a story scene that was loaded, and whether a part that ended it marked it
// as shown. The flow reads it to decide whether a scene comes again.
struct ShowedScenes {
  std::string SceneName;
  bool IsShowed = false;

  static void Describe(engine::TypeBuilder<ShowedScenes>& type) {
    type.Field("SceneName", &ShowedScenes::SceneName).Field("IsShowed", &ShowedScenes::IsShowed);
  }
  friend bool operator==(const ShowedScenes&, const ShowedScenes&) = default;
};

// The story's years, authored with the game manager: the year a new game begins in, the current one and the one
// before the last increase.
class GameManagerSerializer {
 public:
  int StartYear() const { return _startYear; }
  void SetStartYear(int year) { _startYear = year; }
  int CurrentYear() const { return _currentYear; }
  void SetCurrentYear(int year) { _currentYear = year; }
  int PreviousYear() const { return _previousYear; }
  void SetPreviousYear(int year) { _previousYear = year; }

  static void Describe(engine::TypeBuilder<GameManagerSerializer>& type) {
    type.Field("_startYear", &GameManagerSerializer::_startYear)
        .Field("_currentYear", &GameManagerSerializer::_currentYear)
        .Field("_previousYear", &GameManagerSerializer::_previousYear);
  }

 private:
  int _startYear = 0;
  int _currentYear = 0;
  int _previousYear = 0;
};

// The event objects that several parts share and no single component owns. They end with the World.
struct Events {
  // The universal page turner's last page opened or closed.
  engine::Event<> OnLastPageOpenEvent;
  engine::Event<> OnLastPageCloseEvent;
  // The window manager listens to it; scene data may raise it.
  engine::Event<> OnHidePopupEvent;

  using ShowPopupEvent = engine::Event<>;
  // A title term and a text term.
  using ShowConfirmPopupEvent = engine::Event<std::string, std::string>;

  static Events& Of(engine::World& world) { return world.Statics<Events>(); }
};

// Gives the story's flow the game manager's operations: Season, Turn, Chapter and IronManMode (read with no argument,
// set with one), GetSceneShowStatus, LoadScene, EndOfChapter, ClickTriggerEvent and the loading progress bar. They
// reach whichever manager is the instance when they are called.
void ExposeGameManagerOperations(engine::FlowOperations& flow);

// The chapter-name terms by chapter number, 0 to 5.
const std::map<int, std::string>& ChapterNames();

// The largest 16:9 size that fits a screen of the given size.
ScreenSize NativeResolution(ScreenSize current);
// The window size a resolution stands for.
ScreenSize SizeOf(ScreenResolutions resolution);
// The localisation package's name of a language ("Portuguese - Brazil"), or "" for a value that names none.
std::string_view LanguageName(Languages language);

// The one persistent manager that every other part reaches through its instance. It owns the game state, the hero's
// place in the story (chapter, turn, season, the scene last opened and the shown scenes, the chapter snapshots), the
// loading of story scenes by name, and the application of the player's settings to the screen, the language and the
// sound. The flow reads and moves the story's place through the operations it exposes.
class GameManager : public Singleton<GameManager> {
 public:
  // ---- Authored
  bool GodMode = false;
  bool UseDevConsole = false;
  SceneStates CurrentState = SceneStates::SceneState_SHOW_ANIMATION;
  // The answer object last pressed; the scene animation reads it and empties it.
  std::string CurrentConsequene;
  Settings GameSettings;
  core::GameManagerSerializer GameManagerSerializer;
  // Templates of the system objects (the sound manager and the window manager among them), by content path; made as
  // children of the manager when it is created, in this order.
  std::vector<std::string> SystemTemplates;
  bool StoryMode = false;
  bool IronManMode = false;
  bool ShowInsurrectionSide = false;
  // The text fonts by language, as a label names its font.
  std::string DefaultMaterial;
  std::string ChineseMaterial;
  std::string KoreanMaterial;
  std::string JapaneseMaterial;
  bool CaseOfYearWasShowed = false;
  // A scene's achievements blocker sets it; no rule of the game reads it.
  bool BlockAchievements = true;

  // ---- Events
  // Raised at the end of every completed LoadScene.
  engine::ListenerList<> OnSceneLoaded;
  // The new state and the previous one.
  engine::Event<GameState, GameState> OnGameStateChanged;
  engine::Event<> OnLoadSceneFinish;
  engine::Event<> OnStartPageTurnEvent;
  engine::Event<> OnFinishPageTurnEvent;
  engine::Event<> OnParametersChangePanelCloseEvent;
  engine::Event<> OnSceneAnimationStart;
  engine::Event<> OnShowCaseOfYearPopup;

  static void Describe(engine::TypeBuilder<GameManager>& type);

  // ---- The story's place
  const std::string& LastOpenScene() const { return _lastOpenScene; }
  void SetLastOpenScene(std::string scene) { _lastOpenScene = std::move(scene); }
  int Turn() const { return _turn; }
  void SetTurn(int turn) { _turn = turn; }
  int Season() const { return _season; }
  void SetSeason(int season) { _season = season; }
  int Chapter() const { return _chapter; }
  void SetChapter(int chapter) { _chapter = chapter; }
  int SceneInSequence() const { return _sceneInSequence; }
  void SetSceneInSequence(int scene) { _sceneInSequence = scene; }
  GameState CurrentGameState() const { return _currentGameState; }
  void SetCurrentGameState(GameState state) { _currentGameState = state; }
  std::vector<ShowedScenes>& ShowedScenesList() { return _showedScenesList; }
  void SetShowedScenesList(std::vector<ShowedScenes> scenes) { _showedScenesList = std::move(scenes); }
  // Absent after a new game until the first chapter-start book makes it.
  std::optional<std::vector<std::string>>& ChapterSaves() { return _chapterSaves; }
  void SetChapterSaves(std::optional<std::vector<std::string>> saves) { _chapterSaves = std::move(saves); }
  const std::string& OpenedSceneName() const { return _openedSceneName; }
  void SetOpenedSceneName(std::string scene) { _openedSceneName = std::move(scene); }
  int InsurrectionDayStage() const { return _insurrectionDayStage; }
  void SetInsurrectionDayStage(int stage) { _insurrectionDayStage = stage; }
  int InsurrectionPreviousDayStage() const { return _insurrectionPreviousDayStage; }
  void SetInsurrectionPreviousDayStage(int stage) { _insurrectionPreviousDayStage = stage; }
  int LastSelectedOption() const { return _lastSelectedOption; }
  void SetLastSelectedOption(int option) { _lastSelectedOption = option; }
  bool FastScroll() const { return _fastScroll; }
  void SetFastScroll(bool fast) { _fastScroll = fast; }
  const std::string& PreviosSceneName() const { return _previosSceneName; }
  std::size_t PendingLoads() const { return _loadOperations.size(); }

  // ---- Operations
  void UpdateGameState(GameState state);
  // Loads a story scene additively; when it is in, the scene that was active goes.
  void LoadScene(const std::string& sceneName);
  void UnloadScene(const std::string& sceneName);
  bool GetSceneShowStatus(const std::string& sceneName) const;
  bool EndOfChapter();
  // Sends "Click" to the flow.
  void ClickTriggerEvent();
  // Marks the scene last asked for as shown, then sends "Click": how every part that ends a scene hands over.
  void MarkSceneAsShown();
  void IncreaceYear(int years);
  void SetGameLanguage(Languages language);
  // The font of the language in force.
  const std::string& CurrentFont() const;
  // Gives a text element the font of the language in force; a missing element is ignored.
  template <class TextElement>
  void ChangeFontAsset(TextElement* element) const {
    if (element != nullptr) element->Font = CurrentFont();
  }
  void TurnOnVSync(bool on);
  void TurnSubtitles(bool on);
  void SetGameResolution(ScreenResolutions resolution, WindowMode screenMode);
  void SetScreenMode(WindowMode screenMode);
  ScreenSize GetNativeResolution() const;
  void ResetGameModeSettings();
  void SetCaseOfYearWindowStatus(bool showed);
  // Loads build index 0 alone and resets the game to the defaults.
  void RestartGame();
  void SetDefaultCursor() {}
  void SetArrowCursor() {}
  void SetLoadingCursor() {}

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CompleteLoad(const engine::SceneLoad& load);
  void ApplyScreenSettings();

  std::string _lastOpenScene;
  int _turn = 1;
  int _chapter = 0;
  int _insurrectionDayStage = 0;
  int _insurrectionPreviousDayStage = 0;
  int _sceneInSequence = 1;
  std::string _openedSceneName;
  std::string _previosSceneName;
  std::vector<std::shared_ptr<engine::SceneLoad>> _loadOperations;
  int _lastSelectedOption = 0;
  GameState _currentGameState = GameState::PREGAME;
  int _season = 1;
  std::vector<ShowedScenes> _showedScenesList;
  std::optional<std::vector<std::string>> _chapterSaves;
  bool _fastScroll = false;
};

// Holds the object of the story's flow, tagged "DovezuriDariVezevez", and makes it anew each time it starts, so that
// a restarted game has a flow of its own.
class FlowMachineBehavior : public Singleton<FlowMachineBehavior> {
 public:
  static constexpr std::string_view kFlowTag = "DovezuriDariVezevez";
  // The template of the flow's object, by content path.
  std::string DovezuriDariVezevez;
  engine::Handle<engine::Object> Container;

  static void Describe(engine::TypeBuilder<FlowMachineBehavior>& type);
  engine::Object* FlowMachine() const { return _flowMachine.TryGet(); }

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Object> _flowMachine;
};

// A button's way into the flow: "Click", as if a scene had ended.
class StartGame : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<StartGame>& type);
  void LoadScene();
};

// Opens the loading screen that shows the progress of the next load; the flow calls it.
class LoadProgressBarBehaviour : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LoadProgressBarBehaviour>& type);
  static void ShowLoadingProgressBar(engine::World& world);
};

// Describes a scene to load, for scene data that loads scenes by their properties.
struct SceneProperties {
  int BuildIndex = 0;
  int SceneName = 0;
  bool IsLoadingScreen = false;
  int LoadingScreenIndex = 0;
  core::LoadSceneMode LoadSceneMode = core::LoadSceneMode::Single;
  engine::Event<> SceneLoaded;
  bool CloseAllUIScreenImmediately = true;

  SceneProperties() = default;
  explicit SceneProperties(int index) : BuildIndex(index) {}
  static void Describe(engine::TypeBuilder<SceneProperties>& type);
  // Raises the loaded event; a failure of one of its listeners is logged.
  void OnSceneLoaded() const;
};

}  // namespace core
