-- The home window: the house on the left page, and on the right the heir the father named over the house's
-- parameters; once the house has broken apart, its picture and a panel that tells of it instead.
local hudWindow = include("screens/lib/hud_window.lua")
local theme, c, s = hudWindow.theme, hudWindow.colors, hudWindow.sizes
local L, R = hudWindow.left, hudWindow.right

local function rows(list, prefix)
  local made, paths = {}, {}
  for i, parameter in ipairs(list) do
    made[i] = hudWindow.ParameterRow { parameter = parameter, height = 104, max = parameter == "Money" and 100 or nil }
    paths[i] = prefix .. parameter
  end
  return made, paths
end

local homeRows, homePaths = rows({ "Money", "FamilyReputation", "Rule" }, R .. "Family/Rows/")
local brokenRows, brokenPaths = rows({ "Money", "FamilyReputation" }, R .. "Broken/Rows/")

local heir = Object {
  name = "Heir",
  components = { theme.Rect { at = { 0, 250 }, size = { 720, 150 } }, HeirParameterComponent { Rect = ".", Name = "Caption", TextValue = "Value" },
                 CharacterIdentification {} },
  children = {
    hudWindow.Label { name = "Caption", at = { 0, 40 }, size = { 700, 40 }, fontSize = s.small - 2, upper = true, align = "MiddleCentre", tint = c.rust,
                      wrap = false, fit = true, minFontSize = 14 },
    hudWindow.Label { name = "Value", at = { 0, -14 }, size = { 700, 60 }, fontSize = s.heading, align = "MiddleCentre", fit = true, minFontSize = 18,
                      wrap = false },
    theme.Rule { at = { 0, -62 }, width = 360 },
  },
}

local brokenObjective = Object {
  name = "Objective",
  components = { theme.Rect { at = { 0, 230 }, size = { 720, 200 } }, ObjectiveInitializer { ObjectiveName = "Title" } },
  children = {
    hudWindow.Label { name = "Title", at = { 0, 40 }, size = { 700, 60 }, fontSize = s.heading, align = "MiddleCentre", fit = true, minFontSize = 18,
                      wrap = false },
    hudWindow.Label { name = "Words", key = "Home.Broken", at = { 0, -40 }, size = { 700, 100 }, fontSize = s.small, align = "TopCentre", fit = true,
                      minFontSize = 15 },
  },
}

return hudWindow.Window {
  name = "Window_Home",
  title = "HomeButton",
  picture = "window_home",
  components = {
    HomeWindowController {
      ParametersPanel = R .. "Family",
      FamilyBrokenPanel = R .. "Broken",
      Heir = R .. "Family/Heir",
      HeirParameter = "Heir",
      SceneImage = hudWindow.picture,
      FamilyBrokenSprite = "home_broken",
      Stefan = "StefanElVarnel",
      Gloria = "GloriaMoretti",
      Natan = "NatanVarnel",
      HomeParameters = homePaths,
      FamilyBrokenParameters = brokenPaths,
    },
  },
  left = {
    hudWindow.Label { name = "Words", key = "Home.Words", at = { 0, -250 }, size = { 680, 300 }, fontSize = s.body, align = "TopCentre", fit = true,
                      minFontSize = 18, lineSpacing = s.lineSpacing },
  },
  right = {
    Object {
      name = "Family",
      components = { theme.Fill() },
      children = { heir, hudWindow.Column { name = "Rows", at = { 0, -150 }, size = { 720, 420 }, spacing = 16, rows = homeRows } },
    },
    Object {
      name = "Broken",
      active = false,
      components = { theme.Fill() },
      children = { brokenObjective, hudWindow.Column { name = "Rows", at = { 0, -150 }, size = { 720, 420 }, spacing = 16, rows = brokenRows } },
    },
  },
}
