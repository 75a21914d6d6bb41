-- The war window: the banner of the hero's side over the town on the left page, and the war's parameters on the
-- right. No HUD button opens it; the story shows it where the day of the bell needs it.
local hudWindow = include("screens/lib/hud_window.lua")
local s = hudWindow.sizes
local R = hudWindow.right

local parameters = { "Army", "Control", "Cruelty", "Weight", "Сontention" }
local rows, paths = {}, {}
for i, parameter in ipairs(parameters) do
  rows[i] = hudWindow.ParameterRow { parameter = parameter, height = 100 }
  paths[i] = R .. "Rows/" .. parameter
end

return hudWindow.Window {
  name = "Window_War",
  title = "War.Title",
  picture = "war_none",
  components = { WarWindowController { WarImage = hudWindow.picture, WarSprites = { "war_crown", "war_commons" }, Parameters = paths } },
  left = {
    hudWindow.Label { name = "Words", key = "War.Words", at = { 0, -250 }, size = { 680, 300 }, fontSize = s.body, align = "TopCentre", fit = true,
                      minFontSize = 18, lineSpacing = s.lineSpacing },
  },
  right = { hudWindow.Column { name = "Rows", at = { 0, 0 }, size = { 720, 620 }, spacing = 20, rows = rows } },
}
