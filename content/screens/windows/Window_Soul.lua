-- The soul window: a lamp in the dark on the left page with the words that go with it, and what the hero's soul
-- holds on the right.
local hudWindow = include("screens/lib/hud_window.lua")
local s = hudWindow.sizes
local R = hudWindow.right

local parameters = { "Love", "Volition", "Spirituality", "Death" }
local rows, paths = {}, {}
for i, parameter in ipairs(parameters) do
  rows[i] = hudWindow.ParameterRow { parameter = parameter, height = 110, max = parameter == "Death" and 4 or nil }
  paths[i] = R .. "Rows/" .. parameter
end

return hudWindow.Window {
  name = "Window_Soul",
  title = "SoulButton",
  picture = "window_soul",
  components = { SoulWindowController { Parameters = paths } },
  left = {
    hudWindow.Label { name = "Words", key = "Soul.Words", at = { 0, -250 }, size = { 680, 300 }, fontSize = s.body, align = "TopCentre", fit = true,
                      minFontSize = 18, lineSpacing = s.lineSpacing },
  },
  right = { hudWindow.Column { name = "Rows", at = { 0, 0 }, size = { 720, 600 }, spacing = 30, rows = rows } },
}
