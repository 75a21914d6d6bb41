/*
 * Keeps the story's place and drives scene changes, and carries the player's settings to the
 * screen, the texts and the sound. The story's flow comes in through the exposed operations, which
 * look up the manager instance and act on it; the manager answers by sending "Click" back to the
 * flow. A scene change runs over several callbacks: LoadScene records the names and starts the
 * load, CompleteLoad books the new scene and sets the running state, and UnloadScene removes the
 * old scene and raises OnLoadSceneFinish. These steps share the opened and previous scene names
 * and the list of pending loads. GameSettings is filled in Start before the language, screen and
 * sound read it.
 */
#include "core/managers/game_manager.h"

#include <algorithm>
#include <exception>

#include "core/events.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/story_links.h"
#include "core/managers/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/content/terms.h"
#include "engine/world/content_access.h"
#include "engine/world/flow.h"
#include "engine/world/templates.h"

namespace core {

namespace {

// 16:9 as a float; NativeResolution measures displays against it.
constexpr float kTargetAspectRatio = 1.7777778F;

// Looks the instance up anew on each call, so the operations and story links that use it hold no
// pointer that could outlive a manager. With no instance it throws instead of returning null.
GameManager& TheGameManager() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) throw engine::NullReferenceError("There is no game manager");
  return *manager;
}

// A property the flow reads with no argument and sets with one.
template <class Get, class Set>
engine::LuaSandbox::PlainFunction Property(Get get, Set set) {
  // The getter and setter are captured by value, because the returned function outlives this call.
  // With an argument the setter runs first, so the result is the value after the change; further
  // arguments are ignored.
  return [get, set](std::span<const engine::Value> arguments) -> engine::Value {
    GameManager& manager = TheGameManager();
    if (!arguments.empty()) set(manager, arguments.front());
    return get(manager);
  };
}

// Rejects a missing or non-text first argument with an error that names the operation. The result
// is a reference, so use it while the arguments still exist, as both callers do.
const std::string& TextArgument(std::span<const engine::Value> arguments, std::string_view operation) {
  if (arguments.empty() || !arguments.front().IsText()) throw engine::Error("{} takes the name of a scene", operation);
  return arguments.front().AsText();
}

// Narrows the flow's 64-bit integer to int with a range check first. 2147483647 passes, while
// 2147483648 throws where a bare cast would turn it into another number.
int WholeNumber(const engine::Value& value) {
  const std::int64_t number = value.AsInteger();
  if (number < INT32_MIN || number > INT32_MAX) throw engine::Error("{} is out of range", number);
  return static_cast<int>(number);
}

}  // namespace

// Registers the operations by name. The names are plain strings that the flow's calls have to
// match, spelling included, so renaming a C++ method does not rename its operation.
void ExposeGameManagerOperations(engine::FlowOperations& flow) {
  flow.Expose("GameManager.Season",
              Property([](GameManager& m) { return engine::Value(m.Season()); },
                       [](GameManager& m, const engine::Value& v) { m.SetSeason(WholeNumber(v)); }));
  flow.Expose("GameManager.Turn", Property([](GameManager& m) { return engine::Value(m.Turn()); },
                                           [](GameManager& m, const engine::Value& v) { m.SetTurn(WholeNumber(v)); }));
  flow.Expose("GameManager.Chapter",
              Property([](GameManager& m) { return engine::Value(m.Chapter()); },
                       [](GameManager& m, const engine::Value& v) { m.SetChapter(WholeNumber(v)); }));
  flow.Expose("GameManager.IronManMode",
              Property([](GameManager& m) { return engine::Value(m.IronManMode); },
                       [](GameManager& m, const engine::Value& v) { m.IronManMode = v.AsBool(); }));
  flow.Expose("GameManager.GetSceneShowStatus", [](std::span<const engine::Value> arguments) {
    return engine::Value(TheGameManager().GetSceneShowStatus(TextArgument(arguments, "GetSceneShowStatus")));
  });
  flow.Expose("GameManager.LoadScene", [](std::span<const engine::Value> arguments) {
    TheGameManager().LoadScene(TextArgument(arguments, "LoadScene"));
    return engine::Value();
  });
  flow.Expose("GameManager.OpenedSceneName", [](std::span<const engine::Value> /*arguments*/) {
    return engine::Value(TheGameManager().OpenedSceneName());
  });
  // The argument is optional: without one the story moves on by one year.
  flow.Expose("GameManager.IncreaceYear", [](std::span<const engine::Value> arguments) {
    TheGameManager().IncreaceYear(arguments.empty() ? 1 : WholeNumber(arguments.front()));
    return engine::Value();
  });
  flow.Expose("GameManager.EndOfChapter", [](std::span<const engine::Value> /*arguments*/) {
    return engine::Value(TheGameManager().EndOfChapter());
  });
  flow.Expose("GameManager.ClickTriggerEvent", [](std::span<const engine::Value> /*arguments*/) {
    TheGameManager().ClickTriggerEvent();
    return engine::Value();
  });
  // Works without a game manager, since it takes the current world directly.
  flow.Expose("LoadProgressBarBehaviour.ShowLoadingProgressBar", [](std::span<const engine::Value> /*arguments*/) {
    LoadProgressBarBehaviour::ShowLoadingProgressBar(engine::World::Current());
    return engine::Value();
  });
}

// The map is built on the first call and lives until the program ends, so callers may keep the
// reference. A chapter outside 0 to 5 has no entry, so look it up with find or check first.
const std::map<int, std::string>& ChapterNames() {
  static const std::map<int, std::string> names{
      {0, "Chapter0.Childhood"}, {1, "Chapter1.Childhood"}, {2, "Chapter2.Teen"},
      {3, "Chapter3.Youth"},     {4, "Chapter4.Peace"},     {5, "Chapter5.War"},
  };
  return names;
}

// A display wider than 16:9 keeps its height and a narrower one keeps its width: 2560 by 1080
// gives 1080 / 9 * 16 = 1920 by 1080, and 1920 by 1200 gives 1920 by 1920 / 16 * 9 = 1080. The
// division comes first, so the computed side is a whole multiple of 16 or 9, rounded down when the
// kept side does not divide evenly. The height must not be zero.
ScreenSize NativeResolution(ScreenSize current) {
  const float ratio = static_cast<float>(current.Width) / static_cast<float>(current.Height);
  engine::LogDebug("Current aspect ratio index is {}", ratio);
  // Compared in hundredths, so that 1366 by 768 and its kin count as 16:9.
  if (static_cast<int>(ratio * 100) == static_cast<int>(kTargetAspectRatio * 100)) return current;
  if (ratio > kTargetAspectRatio) return {current.Height / 9 * 16, current.Height};
  return {current.Width, current.Width / 16 * 9};
}

ScreenSize SizeOf(ScreenResolutions resolution) {
  switch (resolution) {
    case ScreenResolutions::RES_960_540:
      return {960, 540};
    case ScreenResolutions::RES_1280_720:
      return {1280, 720};
    case ScreenResolutions::RES_1366_768:
      return {1366, 768};
    case ScreenResolutions::RES_1600_900:
      return {1600, 900};
    case ScreenResolutions::RES_1920_1080:
      return {1920, 1080};
    case ScreenResolutions::RES_2560_1440:
      return {2560, 1440};
    case ScreenResolutions::RES_3840_2160:
      return {3840, 2160};
  }
  // Reached by a number that matches no listed resolution; Full HD is the fallback.
  return {1920, 1080};
}

// The strings go to Terms::SetLanguage as they are, so they have to match the language names in
// the content letter for letter.
std::string_view LanguageName(Languages language) {
  switch (language) {
    case Languages::Eng:
      return "English";
    case Languages::Rus:
      return "Russian";
    case Languages::Ko:
      return "Korean";
    case Languages::Pt_Br:
      return "Portuguese - Brazil";
    case Languages::Jap:
      return "Japanese";
    case Languages::Chin:
      return "Simplified Chinese";
  }
  // SetGameLanguage takes the empty name as a sign to leave the texts' language alone.
  return {};
}

// ---- GameManager

void GameManager::Describe(engine::TypeBuilder<GameManager>& type) {
  // The strings are the names the members are known by to the type builder and can differ from the
  // C++ ones, as "fastScroll" does for _fastScroll. The story's place, such as turn, chapter and
  // season, is not described here.
  type.Field("GodMode", &GameManager::GodMode)
      .Field("UseDevConsole", &GameManager::UseDevConsole)
      .Field("CurrentState", &GameManager::CurrentState)
      .Field("fastScroll", &GameManager::_fastScroll)
      .Field("GameSettings", &GameManager::GameSettings)
      .Field("GameManagerSerializer", &GameManager::GameManagerSerializer)
      .Field("SystemTemplates", &GameManager::SystemTemplates)
      .Field("DefaultMaterial", &GameManager::DefaultMaterial)
      .Field("ChineseMaterial", &GameManager::ChineseMaterial)
      .Field("KoreanMaterial", &GameManager::KoreanMaterial)
      .Field("JapaneseMaterial", &GameManager::JapaneseMaterial)
      .Field("OnGameStateChanged", &GameManager::OnGameStateChanged)
      .Field("OnLoadSceneFinish", &GameManager::OnLoadSceneFinish)
      .Field("OnStartPageTurnEvent", &GameManager::OnStartPageTurnEvent)
      .Field("OnFinishPageTurnEvent", &GameManager::OnFinishPageTurnEvent)
      .Field("OnParametersChangePanelCloseEvent", &GameManager::OnParametersChangePanelCloseEvent)
      .Field("OnSceneAnimationStart", &GameManager::OnSceneAnimationStart)
      .Field("OnShowCaseOfYearPopup", &GameManager::OnShowCaseOfYearPopup)
      .Field("BlockAchievements", &GameManager::BlockAchievements)
      .Method("UpdateGameState", &GameManager::UpdateGameState)
      .Method("LoadScene", &GameManager::LoadScene)
      .Method("UnloadScene", &GameManager::UnloadScene)
      .Method("GetSceneShowStatus", &GameManager::GetSceneShowStatus)
      .Method("EndOfChapter", &GameManager::EndOfChapter)
      .Method("ClickTriggerEvent", &GameManager::ClickTriggerEvent)
      .Method("MarkSceneAsShown", &GameManager::MarkSceneAsShown)
      .Method("IncreaceYear", &GameManager::IncreaceYear)
      .Method("SetGameLanguage", &GameManager::SetGameLanguage)
      .Method("TurnOnVSync", &GameManager::TurnOnVSync)
      .Method("TurnSubtitles", &GameManager::TurnSubtitles)
      .Method("SetGameResolution", &GameManager::SetGameResolution)
      .Method("SetScreenMode", &GameManager::SetScreenMode)
      .Method("ResetGameModeSettings", &GameManager::ResetGameModeSettings)
      .Method("SetCaseOfYearWindowStatus", &GameManager::SetCaseOfYearWindowStatus)
      .Method("RestartGame", &GameManager::RestartGame)
      .Method("SetDefaultCursor", &GameManager::SetDefaultCursor)
      .Method("SetArrowCursor", &GameManager::SetArrowCursor)
      .Method("SetLoadingCursor", &GameManager::SetLoadingCursor);
}

// Runs before Start, so the screen values set here come from the authored settings; Start applies
// them again once the stored settings are loaded.
void GameManager::OnCreate() {
  Singleton::OnCreate();
  StoryLinks& links = StoryLinks::Of(GetWorld());
  // The links capture nothing and find the manager when called, so they stay valid if another
  // manager becomes the instance.
  links.Chapter = [] { return TheGameManager().Chapter(); };
  links.Turn = [] { return TheGameManager().Turn(); };
  links.CurrentYear = [] { return TheGameManager().GameManagerSerializer.CurrentYear(); };
  // The system objects' own creation runs inside this loop, so the sound manager and the window manager exist when
  // the frame rate is set below.
  engine::ContentTrees* trees = engine::ContentAccess::Of(GetWorld()).Trees;
  // Follows the authored order, with each object made as a child of this one. Without content,
  // each path is logged and skipped and the manager still finishes its creation.
  for (const std::string& path : SystemTemplates) {
    if (trees == nullptr) {
      engine::LogError("[GameManager] The system object {} cannot be made without content", path);
      continue;
    }
    GetWorld().Guard(Path(), fmt::format("making the system object {}", path),
                     [&] { trees->Instantiate(GetWorld(), path, &GetObject()); });
  }
  Screen& screen = GameServices::Of(GetWorld()).GetScreen();
  screen.SetTargetFrameRate(GameSettings.TargetFramerate);
  screen.SetVSyncCount(GameSettings.VSync);
  // The manager has to outlive scene changes, among them the single-mode load in RestartGame.
  GetWorld().DontDestroyOnLoad(GetObject());
}

// The order matters: the stored settings replace GameSettings as a whole before the screen,
// language and sound read them.
void GameManager::Start() {
  engine::World& world = GetWorld();
  // The state begins as PREGAME, so this is a real change and listeners receive PAUSE with PREGAME
  // as the previous state. The game stays paused until a load completes.
  UpdateGameState(GameState::PAUSE);
  SaveLoadService* saves = SaveLoadService::Of(world);
  if (saves != nullptr) {
    GameSettings = saves->LoadSettings();
  } else {
    engine::LogError("[GameManager] There is no save manager: the authored settings stay in force");
  }
  _loadOperations.clear();
  // The stored settings are the player's: the screen follows them from the first frame on.
  ApplyScreenSettings();

  const engine::DeviceLanguage device = GameServices::Of(world).Language;
  // The player's chosen language holds only while the device language is the one remembered from
  // the last start. If they differ, or there is no save manager, the device decides: Russian gives
  // Russian, anything else gives English.
  if (saves != nullptr && saves->GetSystemLanguage() == device) {
    SetGameLanguage(GameSettings.Language);
  } else {
    SetGameLanguage(device == engine::DeviceLanguage::Russian ? Languages::Rus : Languages::Eng);
  }
  // Must follow the comparison above; stored earlier, the device language would match itself and a
  // change would go unnoticed.
  if (saves != nullptr) saves->SetSystemLanguage(device);

  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetMusic(GameSettings.MusicVolume);
    sound->SetVolume(GameSettings.SoundVolume);
    sound->PlayMusic();
  } else {
    engine::LogError("[GameManager] There is no sound manager");
  }
}

// The base runs first so that Instance() then tells whether another manager is in place. If one
// is, the links stay, because they already serve it; otherwise they are cleared, so nobody calls
// into a missing manager.
void GameManager::OnDestroy() {
  Singleton::OnDestroy();
  if (Instance() != nullptr) return;
  StoryLinks& links = StoryLinks::Of(GetWorld());
  links.Chapter = nullptr;
  links.Turn = nullptr;
  links.CurrentYear = nullptr;
}

// Needs GameSettings loaded, as SetScreenMode takes the window's width and height from it.
void GameManager::ApplyScreenSettings() {
  Screen& screen = GameServices::Of(GetWorld()).GetScreen();
  screen.SetTargetFrameRate(GameSettings.TargetFramerate);
  screen.SetVSyncCount(GameSettings.VSync);
  SetScreenMode(GameSettings.ScreenMode);
}

// Setting the state already in force does nothing, so listeners hear real changes only. The new
// state is stored before the event goes out, so a listener that asks for CurrentGameState gets the
// new one. SetCurrentGameState skips all of this and raises no event.
void GameManager::UpdateGameState(GameState state) {
  if (state == _currentGameState) return;
  const GameState previous = _currentGameState;
  _currentGameState = state;
  if (UIManager* ui = UIManager::Initiate()) {
    // Escape works only while the game runs; PREGAME and PAUSE both block it.
    ui->IsEscButtonBlocked = state != GameState::RUNNING;
    if (state == GameState::PREGAME) {
      if (engine::Object* tooltip = ui->OpenedTooltip()) tooltip->SetActive(false);
    }
  }
  OnGameStateChanged.Invoke(state, previous);
}

// Only starts the change; the rest happens in CompleteLoad. The opened scene's name changes at
// once, before the scene is in.
void GameManager::LoadScene(const std::string& sceneName) {
  engine::LogDebug("[GameManager] Loading of {} has been started!", sceneName);
  _openedSceneName = sceneName;
  engine::World& world = GetWorld();
  world.GetMessenger().Broadcast(kDisactiveOpenTooltip);
  // Taken before the load starts, because CompleteLoad needs the name of the scene to remove. It
  // is empty when no scene is active.
  _previosSceneName = world.ActiveScene() != nullptr ? world.ActiveScene()->Name() : std::string();
  std::shared_ptr<engine::SceneLoad> load = world.LoadSceneAsync(sceneName, engine::LoadMode::Additive);
  if (load == nullptr) {
    engine::LogError("[GameManager] Не удалось загрузить уровень {}!", sceneName);
    return;
  }
  // Listed before the callback is attached, so that CompleteLoad finds the load even if it
  // completes at once.
  _loadOperations.push_back(load);
  // The load may finish after the manager is destroyed, so the callback holds a handle and does
  // nothing when the manager is gone.
  load->OnCompleted([manager = engine::Handle<GameManager>(this)](engine::SceneLoad& done) {
    if (GameManager* alive = manager.TryGet()) alive->CompleteLoad(done);
  });
}

// Runs when an additive load is in: the old scene goes only now, so a scene is present throughout
// the change.
void GameManager::CompleteLoad(const engine::SceneLoad& load) {
  // A scene is entered once, as not yet shown. An existing entry is left alone, so a scene loaded
  // again keeps its shown mark, and MarkSceneAsShown has an entry to find.
  if (std::ranges::none_of(_showedScenesList,
                           [&](const ShowedScenes& entry) { return entry.SceneName == _openedSceneName; })) {
    _showedScenesList.push_back({_openedSceneName, false});
  }
  // Matched by address, since two loads could carry the same scene name. A load no longer listed,
  // for example after Start cleared the list, does not switch the game to RUNNING.
  const auto pending = std::ranges::find_if(
      _loadOperations, [&](const std::shared_ptr<engine::SceneLoad>& operation) { return operation.get() == &load; });
  if (pending != _loadOperations.end()) {
    _loadOperations.erase(pending);
    UpdateGameState(GameState::RUNNING);
  }
  UnloadScene(_previosSceneName);
  GameServices::Of(GetWorld()).GetScreen().ShowCursor();
  engine::LogDebug("[GameManager] Load completed!");
  OnSceneLoaded.Call();
}

// OnLoadSceneFinish is raised from the unload's completion, not from the load's. When no unload
// can be started, the error is logged and the event is not raised.
void GameManager::UnloadScene(const std::string& sceneName) {
  std::shared_ptr<engine::SceneUnload> unload = GetWorld().UnloadSceneAsync(sceneName);
  if (unload == nullptr) {
    engine::LogError("[GameManager] Не удалось выгрузить уровень {}!", sceneName);
    return;
  }
  unload->OnCompleted([manager = engine::Handle<GameManager>(this)] {
    if (GameManager* alive = manager.TryGet()) alive->OnLoadSceneFinish.Invoke();
  });
}

// A scene without an entry counts as not shown, the same as one loaded but not yet marked.
bool GameManager::GetSceneShowStatus(const std::string& sceneName) const {
  const auto found = std::ranges::find(_showedScenesList, sceneName, &ShowedScenes::SceneName);
  const bool shown = found != _showedScenesList.end() && found->IsShowed;
  engine::LogDebug("[GameManager] {} show status is {}", sceneName, shown ? "True" : "False");
  return shown;
}

// Moves to the first turn of the next chapter: chapter 2, turn 7 becomes chapter 3, turn 1. The
// season and the years are untouched, and the result is true in every case.
bool GameManager::EndOfChapter() {
  _turn = 1;
  ++_chapter;
  return true;
}

void GameManager::ClickTriggerEvent() { engine::TriggerFlowEvent(GetWorld(), FlowMachineBehavior::kFlowTag, "Click"); }

// The mark is set before the click, so a flow that reacts by asking GetSceneShowStatus sees the
// scene as shown. Without an entry for the scene nothing is marked, but the click is still sent.
void GameManager::MarkSceneAsShown() {
  const auto found = std::ranges::find(_showedScenesList, _openedSceneName, &ShowedScenes::SceneName);
  if (found != _showedScenesList.end()) found->IsShowed = true;
  ClickTriggerEvent();
}

// The previous year is saved before the current one is overwritten: with 780 as the current year,
// adding 2 leaves 780 as previous and 782 as current. The hero ages by the same number; if the
// hero's manager is missing, the years still advance.
void GameManager::IncreaceYear(int years) {
  GameManagerSerializer.SetPreviousYear(GameManagerSerializer.CurrentYear());
  GameManagerSerializer.SetCurrentYear(GameManagerSerializer.CurrentYear() + years);
  if (ParametersManager* hero = ParametersManager::Instance()) {
    hero->SetAge(hero->Age() + years);
  } else {
    engine::LogError("[GameManager] There is no parameters manager: the hero's age stays as it was");
  }
}

// The texts are switched on every call, even when the setting already holds this language, because
// at startup the stored setting says nothing about what the texts use. The setting and the
// broadcast follow only on a change, after the switch, so listeners that translate again get the
// new language.
void GameManager::SetGameLanguage(Languages language) {
  const std::string_view name = LanguageName(language);
  if (engine::Terms* terms = engine::ContentAccess::Of(GetWorld()).Texts; terms != nullptr && !name.empty()) {
    if (!terms->SetLanguage(name)) engine::LogError("[GameManager] The content has no language {}", name);
  }
  if (language != GameSettings.Language) {
    GameSettings.Language = language;
    GetWorld().GetMessenger().Broadcast(kChangeLanguageEvent);
  }
}

const std::string& GameManager::CurrentFont() const {
  switch (GameSettings.Language) {
    case Languages::Ko:
      return KoreanMaterial;
    case Languages::Jap:
      return JapaneseMaterial;
    case Languages::Chin:
      return ChineseMaterial;
    // English, Russian and Brazilian Portuguese share the default font.
    default:
      return DefaultMaterial;
  }
}

// Kept as a count rather than a flag, because the screen takes a count here and in
// ApplyScreenSettings.
void GameManager::TurnOnVSync(bool on) {
  GameSettings.VSync = on ? 1 : 0;
  GameServices::Of(GetWorld()).GetScreen().SetVSyncCount(GameSettings.VSync);
}

void GameManager::TurnSubtitles(bool on) { GameSettings.ShowSubtitlesInCutscenes = on; }

// Both choices are recorded in any mode, but only a window is resized here; for borderless and
// fullscreen, SetScreenMode changes the screen.
void GameManager::SetGameResolution(ScreenResolutions resolution, WindowMode screenMode) {
  GameSettings.ScreenMode = screenMode;
  GameSettings.Resolution = resolution;
  if (screenMode != WindowMode::MODE_WINDOW) return;
  const ScreenSize size = SizeOf(resolution);
  // No window is larger than the display: the largest size shows the native one.
  const ScreenSize shown = resolution == ScreenResolutions::RES_3840_2160 ? GetNativeResolution() : size;
  GameServices::Of(GetWorld()).GetScreen().SetResolution(shown, engine::WindowMode::Windowed);
  GameSettings.Width = size.Width;
  GameSettings.Height = size.Height;
}

// Applies a mode and then records it. A window takes the stored width and height, while the other
// two take the largest 16:9 size of the display.
void GameManager::SetScreenMode(WindowMode screenMode) {
  const ScreenSize native = GetNativeResolution();
  engine::LogDebug("[GameManager (SetScreenMode)] Current native resolution is: Width - {}, Height - {}", native.Width,
                   native.Height);
  Screen& screen = GameServices::Of(GetWorld()).GetScreen();
  switch (screenMode) {
    case WindowMode::MODE_WINDOW:
      screen.SetResolution({GameSettings.Width, GameSettings.Height}, engine::WindowMode::Windowed);
      break;
    case WindowMode::MODE_BORDERLESS:
      // Borderless overwrites the stored size, so a later switch to a window starts from the
      // native size. Fullscreen leaves the stored size as it was.
      GameSettings.Width = native.Width;
      GameSettings.Height = native.Height;
      screen.SetResolution(native, engine::WindowMode::Maximized);
      break;
    case WindowMode::MODE_FULLSCREEN:
      screen.SetResolution(native, engine::WindowMode::Fullscreen);
      break;
  }
  GameSettings.ScreenMode = screenMode;
}

// Computed from the screen's current resolution on every call, so nothing cached can go stale.
ScreenSize GameManager::GetNativeResolution() const {
  return NativeResolution(GameServices::Of(GetWorld()).GetScreen().CurrentResolution());
}

void GameManager::ResetGameModeSettings() {
  StoryMode = false;
  IronManMode = false;
}

void GameManager::SetCaseOfYearWindowStatus(bool showed) { CaseOfYearWasShowed = showed; }

// Scene 0 is requested before the saved state is reset; without a save manager the scene is still
// requested and the error is logged.
void GameManager::RestartGame() {
  engine::World& world = GetWorld();
  world.LoadScene(0, engine::LoadMode::Single);
  if (SaveLoadService* saves = SaveLoadService::Of(world)) {
    saves->ResetForRestart();
  } else {
    engine::LogError("[GameManager] There is no save manager to reset the game");
  }
}

// ---- FlowMachineBehavior

void FlowMachineBehavior::Describe(engine::TypeBuilder<FlowMachineBehavior>& type) {
  type.Field("DovezuriDariVezevez", &FlowMachineBehavior::DovezuriDariVezevez)
      .Field("Container", &FlowMachineBehavior::Container);
}

// The old flow object is destroyed before a new one is made, so two flows never answer the same
// tag through this component. The handle is emptied first, so if content is missing and this
// throws, FlowMachine() returns null.
void FlowMachineBehavior::Start() {
  engine::World& world = GetWorld();
  if (engine::Object* live = _flowMachine.TryGet()) world.Destroy(*live);
  _flowMachine.Reset();
  engine::ContentTrees* trees = engine::ContentAccess::Of(world).Trees;
  if (trees == nullptr) throw engine::Error("The flow cannot be made without content");
  _flowMachine = &trees->Instantiate(world, DovezuriDariVezevez, Container.TryGet());
  world.DontDestroyOnLoad(GetObject());
}

// ---- Small components

void StartGame::Describe(engine::TypeBuilder<StartGame>& type) { type.Method("LoadScene", &StartGame::LoadScene); }

// Loads nothing itself: the flow decides what follows the click. It needs no game manager and
// marks no scene as shown.
void StartGame::LoadScene() { engine::TriggerFlowEvent(GetWorld(), FlowMachineBehavior::kFlowTag, "Click"); }

void LoadProgressBarBehaviour::Describe(engine::TypeBuilder<LoadProgressBarBehaviour>& /*type*/) {}

// Additive, so the current scene stays loaded beneath. The load bypasses GameManager::LoadScene,
// so it changes neither the opened scene name nor the game state and does not count in
// PendingLoads.
void LoadProgressBarBehaviour::ShowLoadingProgressBar(engine::World& world) {
  world.LoadSceneAsync("LoadingScreen", engine::LoadMode::Additive);
}

void SceneProperties::Describe(engine::TypeBuilder<SceneProperties>& type) {
  type.Field("buildIndex", &SceneProperties::BuildIndex)
      .Field("SceneName", &SceneProperties::SceneName)
      .Field("isLoadingScreen", &SceneProperties::IsLoadingScreen)
      .Field("loadingScreenIndex", &SceneProperties::LoadingScreenIndex)
      .Field("loadSceneMode", &SceneProperties::LoadSceneMode)
      .Field("onSceneLoaded", &SceneProperties::SceneLoaded)
      .Field("closeAllUIScreenImmediately", &SceneProperties::CloseAllUIScreenImmediately);
}

// An exception derived from std::exception stops here, so a failing listener does not break the
// caller; any other thrown type passes through.
void SceneProperties::OnSceneLoaded() const {
  try {
    SceneLoaded.Invoke();
  } catch (const std::exception& error) {
    engine::LogError("Couldn't invoke event onSceneLoaded. Error: {}", error.what());
  }
}

}  // namespace core
