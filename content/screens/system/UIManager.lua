-- The window manager with the canvas that windows and popups go under. Its templates and tooltips are added with
-- the screens that use them.
local pauseWindow = include("screens/lib/pause_window.lua")
local tooltips = include("screens/lib/tooltips.lua")

return Object {
  name = "UIManager",
  components = {
    UIManager(tooltips.Fields({
      DialogCanvas = "DialogCanvas",
      PauseWindow = "DialogCanvas/PauseWindow",
      NameRequestPopup = "screens/popups/NameRequestPopup",
      DevWindow = "DialogCanvas/DevWindow",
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
        Object { name = "DevWindow", active = false, components = { RectTransform {} } },
        tooltips.Views(),
      },
    },
  },
}
