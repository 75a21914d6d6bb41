-- The empire window: the province's picture, whose fields, walls and lamps follow prosperity, order and tolerance
-- and whose frame darkens with the Keeper's wrath; under it the viceroy and the provost; the empire's parameters on
-- the right page.
local hudWindow = include("screens/lib/hud_window.lua")
local theme, c, s = hudWindow.theme, hudWindow.colors, hudWindow.sizes
local L, R = hudWindow.left, hudWindow.right

local function stages(name, count)
  local list = {}
  for i = 0, count - 1 do list[#list + 1] = name .. "_" .. i end
  return list
end

local function layer(name, picture)
  return Object { name = name, components = { theme.Fill(), Image { Source = picture, Tint = "#ffffff", RaycastTarget = false } } }
end

-- A person of the province: a caption, the portrait in its frame and the name under it.
local function person(name, key, x)
  return Object {
    name = name,
    components = { theme.Rect { at = { x, -250 }, size = { 360, 380 } } },
    children = {
      hudWindow.Label { name = "Caption", key = key, at = { 0, 165 }, size = { 340, 36 }, fontSize = s.small - 2, upper = true,
                        align = "MiddleCentre", tint = c.rust, wrap = false, fit = true, minFontSize = 14 },
      theme.PictureFrame { name = "Portrait", picture = "empire_chair", at = { 0, 10 }, size = { 220, 260 } },
      Object { name = "Person", components = { theme.Rect { at = { 0, 10 }, size = { 220, 260 } }, CharacterIdentification {} } },
      hudWindow.Label { name = "Name", at = { 0, -150 }, size = { 350, 50 }, fontSize = s.body, align = "MiddleCentre", fit = true, minFontSize = 16 },
    },
  }
end

local parameters = { "Prosperity", "Order", "Tolerance", "GWrath", "State", "Unity", "Church" }
local rows, paths = {}, {}
for i, parameter in ipairs(parameters) do
  rows[i] = hudWindow.ParameterRow { parameter = parameter, height = 90 }
  paths[i] = R .. "Rows/" .. parameter
end

return hudWindow.Window {
  name = "Window_Empire",
  title = "HUD.Empire",
  components = {
    EmpireWindowController {
      Title = hudWindow.title,
      Parameters = paths,
      ImperatorImage = L .. "Viceroy/Portrait/Image",
      PatriarkhImage = L .. "Provost/Portrait/Image",
      ProsperityImage = L .. "Province/Fields",
      ToleranceImage = L .. "Province/Lamps",
      OrderImage = L .. "Province/Walls",
      FrameLeftImage = L .. "Province/FrameLeft",
      FrameRightImage = L .. "Province/FrameRight",
      FrameCenterImage = L .. "Province/FrameCenter",
      -- Kest, a second viceroy the story does not name, and the empty chair.
      ImperatorModules = { "portrait_kest", "empire_viceroy", "empire_chair" },
      -- Marrin, two provosts the story does not name, and the hero with the provost's ring.
      PatriarkhModules = { "portrait_marrin", "empire_chair", "empire_chair", "empire_ring" },
      ProsperityModules = stages("empire_fields", 5),
      ToleranceModules = stages("empire_lamps", 5),
      OrderModules = stages("empire_walls", 5),
      FrameLeftModules = stages("empire_frame_left", 3),
      FrameRightModules = stages("empire_frame_right", 3),
      FrameCenterModules = stages("empire_frame_centre", 3),
      ImperatorName = L .. "Viceroy/Name",
      PatriarkhName = L .. "Provost/Name",
      Imperator = L .. "Viceroy/Person",
      Patriarkh = L .. "Provost/Person",
      Imperators = { "GuyTempest" },
      Patriarkhs = { "Kassiy", "Lennart" },
    },
  },
  left = {
    Object {
      name = "Province",
      components = { theme.Rect { at = { 0, 150 }, size = { 640, 370 } } },
      children = {
        layer("Sky", "empire_sky"),
        layer("Fields", "empire_fields_2"),
        layer("Walls", "empire_walls_2"),
        layer("Lamps", "empire_lamps_2"),
        Object { name = "FrameLeft", components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 0, 1 }, Pivot = { 0, 0.5 }, SizeDelta = { 40, 0 } },
                                                    Image { Source = "empire_frame_left_2", Tint = "#ffffff", RaycastTarget = false } } },
        Object { name = "FrameRight", components = { RectTransform { AnchorMin = { 1, 0 }, AnchorMax = { 1, 1 }, Pivot = { 1, 0.5 }, SizeDelta = { 40, 0 } },
                                                     Image { Source = "empire_frame_right_2", Tint = "#ffffff", RaycastTarget = false } } },
        Object { name = "FrameCenter", components = { RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 40 } },
                                                      Image { Source = "empire_frame_centre_2", Tint = "#ffffff", RaycastTarget = false } } },
        Object { name = "Border", components = { theme.Fill(), Image { Source = "frame", Tint = c.ink, Type = "Sliced", Border = { 28, 28, 28, 28 },
                                                                        FillCenter = false, RaycastTarget = false } } },
      },
    },
    person("Viceroy", "Empire.Viceroy", -190),
    person("Provost", "Empire.Provost", 190),
  },
  right = {
    hudWindow.Column { name = "Rows", at = { 0, -40 }, size = { 720, 720 }, spacing = 4, rows = rows },
  },
}
