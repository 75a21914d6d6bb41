-- The boot scene: the managers that live for the whole run. The preparation scene loads it behind the main menu and
-- unloads it again; every object here marks itself to survive that.
return {
  Object {
    name = "GameManager",
    components = {
      GameManager {
        SystemTemplates = { "screens/system/SoundManager", "screens/system/UIManager", "screens/system/StoryState",
                            "screens/system/AdsManager" },
        GameManagerSerializer = { _startYear = 1118, _currentYear = 1118, _previousYear = 1118 },
        JapaneseMaterial = "Japanese",
        KoreanMaterial = "Korean",
        ChineseMaterial = "Simplified Chinese",
      },
    },
  },
  Object { name = "ParametersManager", components = { ParametersManager { RelationsDefault = "RelationsDefault" } } },
  Object {
    name = "SaveLoadManager",
    components = {
      SaveLoadManager {
        ParametersDefault = "ParametersDefault",
        RelationsDefault = "RelationsDefault",
        KeyChapterParametersDefault = "KeyChapterParametersDefault",
      },
    },
  },
  Object { name = "ChoiceLog", components = { ChoiceLoggingSystem {} } },
  -- Starts the publisher's SDK once a run; the account service it makes outlives the scene.
  Object { name = "PlatformStart", components = { PQuorvBoot {} } },
  Object { name = "PlatformManager", components = { TirelPlatformManager {} } },
  -- The hero's deaths: each death's windows by the hero's count, shown one after the other; a near-death ends as
  -- the darkness lifts.
  Object {
    name = "Deaths",
    components = {
      DeathScenesLoader {
        _deathParameter = "Death",
        _firstDeathScenes = { { DeathEventPrefab = "screens/deaths/DeathWindow_1" }, { DeathEventPrefab = "screens/deaths/DeathReturn" } },
        _secondDeathScenes = { { DeathEventPrefab = "screens/deaths/DeathWindow_2" }, { DeathEventPrefab = "screens/deaths/DeathReturn" } },
        _thirdDeathScenes = { { DeathEventPrefab = "screens/deaths/DeathWindow_3" }, { DeathEventPrefab = "screens/deaths/DeathReturn" } },
        _fourthDeathScenes = { { DeathEventPrefab = "screens/deaths/DeathWindow_4" } },
      },
      DeathEventHandler {},
    },
  },
  Object {
    name = "FlowMachine",
    components = { FlowMachineBehavior { DovezuriDariVezevez = "screens/system/Flow", Container = "." } },
  },
}
