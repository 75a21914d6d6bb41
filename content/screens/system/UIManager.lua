-- The window manager with the canvas that windows and popups go under. Its templates and tooltips are added with
-- the screens that use them.
local pauseWindow = include("screens/lib/pause_window.lua")
local devConsole = include("screens/lib/dev_console.lua")
local tooltips = include("screens/lib/tooltips.lua")

return Object {
  name = "UIManager",
  components = {
    UIManager(tooltips.Fields({
      DialogCanvas = "DialogCanvas",
      PauseWindow = "DialogCanvas/PauseWindow",
      NameRequestPopup = "screens/popups/NameRequestPopup",
      DevWindow = "DialogCanvas/DevWindow",
      -- The HUD windows of the hero and the people.
      _characterWindow = "screens/windows/Window_Character",
      _familyWindow = "screens/windows/Window_Family",
      _relationsWindow = "screens/windows/Window_Relations",
      -- The HUD windows of destiny and the hero's world.
      _destinyWindow = "screens/windows/Window_Destiny",
      _empireWindow = "screens/windows/Window_Empire",
      _workWindow = "screens/windows/Window_Work",
      _soulWindow = "screens/windows/Window_Soul",
      _homeWindow = "screens/windows/Window_Home",
      _mapWindow = "screens/windows/Window_Map",
      _insurrectionWindow = "screens/windows/Window_Insurrection",
    }, "DialogCanvas/Tooltips")),
    -- The one handler of tooltip requests.
    TooltipEventHandler {},
  },
  children = {
    Object {
      name = "DialogCanvas",
      components = { Canvas { SortOrder = 10 } },
      children = {
        pauseWindow(),
        -- F12 shows it: the developer window's buttons, drawn by the debug interface, and the console beneath them.
        Object {
          name = "DevWindow",
          active = false,
          components = {
            RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { 0, 0 } },
            DevWindow { TestObjective = "Objective.Friend" },
          },
          children = { devConsole.Console { path = "/UIManager/DialogCanvas/DevWindow/Console" } },
        },
        tooltips.Views(),
      },
    },
  },
}
