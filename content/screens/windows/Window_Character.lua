-- The hero's sheet: on the left page the portrait of the chapter and post with the name, occupation, estate, age and
-- the skulls of the deaths; on the right the qualities of the chapter, and in peace and war the hero's service.
local hudWindow = include("screens/lib/hud_window.lua")
local theme, c, s = hudWindow.theme, hudWindow.colors, hudWindow.sizes
local L, R = hudWindow.left, hudWindow.right

-- The qualities of each age, as the story raises them.
local panels = {
  { name = "Childhood", rows = { "Will", "Curiosity", "Activity" } },
  { name = "Teen", rows = { "Will", "Curiosity", "Activity", "Discipline", "Cunning", "Spirituality" } },
  { name = "Youth", rows = { "Will", "Diplomacy", "Manipulation", "Theology", "Valor", "Sabotage", "Preaching" } },
}

local panelObjects, panelPaths, rowPaths = {}, {}, {}
for i, panel in ipairs(panels) do
  local rows = {}
  rowPaths[i] = {}
  for k, parameter in ipairs(panel.rows) do
    rows[k] = hudWindow.ParameterRow { parameter = parameter, height = 74 }
    rowPaths[i][k] = R .. "Qualities/" .. panel.name .. "/" .. parameter
  end
  panelObjects[i] = hudWindow.Column { name = panel.name, active = false, anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, 0 }, size = { 720, 640 },
                                       spacing = 2, rows = rows }
  panelPaths[i] = R .. "Qualities/" .. panel.name
end
-- The service's row lies in the work block, and is filled with the youth's.
rowPaths[3][#rowPaths[3] + 1] = R .. "Work/Carier"

-- The four skulls of the deaths, in a row.
local skulls, skullPaths = {}, {}
for i = 1, 4 do
  skulls[i] = Object { name = "Skull" .. i, components = { theme.Rect { anchor = { 0, 0 }, pivot = { 0, 0 }, at = { (i - 1) * 58, 2 }, size = { 48, 48 } },
                                                           Image { Source = "skull_unmarked", Tint = "#ffffff", RaycastTarget = false } } }
  skullPaths[i] = L .. "Deaths/Skulls/Skull" .. i
end

local function field(name, key, at)
  return hudWindow.Field { name = name, key = key, at = at, width = 330 }
end

return hudWindow.Window {
  name = "Window_Character",
  title = "HUD.Character",
  picture = "hero_child",
  pictureAt = { 0, 140 },
  pictureSize = { 300, 366 },
  components = {
    CharacterWindowManager {
      ParameterPanels = panelPaths,
      ChildhoodParameters = rowPaths[1],
      TeenParameters = rowPaths[2],
      YouthParameters = rowPaths[3],
      LiveParameter = "Death",
      CharacterPortret = hudWindow.picture,
      CharacterPortrets = { "hero_child", "hero_teen", "hero_youth", "hero_rebel", "hero_examiner", "hero_judge" },
      LiveImages = skullPaths,
      ActiveScull = "skull_marked",
      InactiveScull = "skull_unmarked",
      TrueDeathScull = "skull_true_death",
      Age = L .. "Age/Value",
      _name = L .. "Name",
      _surname = L .. "Surname",
      _post = L .. "Occupation/Value",
      _estate = L .. "Estate/Value",
      _workDescription = R .. "Work/Caption",
      _work = R .. "Work",
    },
  },
  left = {
    hudWindow.Label { name = "Name", at = { 0, -82 }, size = { 700, 56 }, fontSize = s.heading + 4, align = "MiddleCentre", fit = true, wrap = false },
    hudWindow.Label { name = "Surname", at = { 0, -130 }, size = { 700, 40 }, fontSize = s.body, align = "MiddleCentre", tint = c.inkSoft, fit = true,
                      wrap = false },
    theme.Rule { at = { 0, -166 }, width = 360 },
    field("Occupation", "CharacterWindow.Occupation", { -180, -224 }),
    field("Estate", "CharacterWindow.Estate", { 180, -224 }),
    field("Age", "CharacterWindow.Age", { -180, -326 }),
    Object {
      name = "Deaths",
      components = { theme.Rect { at = { 180, -326 }, size = { 330, 84 } } },
      children = {
        hudWindow.Label { name = "Caption", key = "CharacterWindow.Deaths", anchor = { 0, 1 }, pivot = { 0, 1 }, size = { 330, 30 }, fontSize = s.small - 4,
                          upper = true, tint = c.rust, wrap = false, fit = true, minFontSize = 14 },
        Object { name = "Skulls", components = { theme.Rect { anchor = { 0, 0 }, pivot = { 0, 0 }, size = { 330, 52 } } }, children = skulls },
      },
    },
  },
  right = {
    hudWindow.Heading { key = "CharacterWindow.Qualities", at = { 0, 372 } },
    Object { name = "Qualities", components = { theme.Rect { anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, -150 }, size = { 720, 640 } } },
             children = panelObjects },
    Object {
      name = "Work",
      active = false,
      components = { theme.Rect { at = { 0, -300 }, size = { 720, 120 } } },
      children = {
        theme.Rule { anchor = { 0.5, 1 }, at = { 0, -4 }, width = 560 },
        hudWindow.Label { name = "Caption", anchor = { 0, 1 }, pivot = { 0, 1 }, at = { 0, -22 }, size = { 720, 30 }, fontSize = s.small - 4, upper = true,
                          tint = c.rust, wrap = false, fit = true, minFontSize = 14 },
        hudWindow.ParameterRow { parameter = "Carier", height = 74, anchor = { 0.5, 0 }, pivot = { 0.5, 0 }, at = { 0, 0 } },
      },
    },
  },
}
