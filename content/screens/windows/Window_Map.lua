-- The map window: the drawn map of Vostel over the left page, its places marked where a tap tells of them, and the
-- same places listed on the right page. A mark or a line shows its place's tooltip and the next tap hides it.
local hudWindow = include("screens/lib/hud_window.lua")
local theme, c, s = hudWindow.theme, hudWindow.colors, hudWindow.sizes

-- The places, where they lie on the map's 1200 x 800 sheet.
local places = {
  { name = "Weir", x = 444, y = 411 },
  { name = "Tollhouse", x = 515, y = 282, flag = true },
  { name = "Quarter", x = 740, y = 262 },
  { name = "WaterGate", x = 840, y = 418 },
  { name = "EelWharf", x = 690, y = 446, flag = true },
  { name = "Ropewalk", x = 570, y = 601 },
  { name = "Lode", x = 1096, y = 700 },
}
local scale, top = 0.65, 40

local function tooltip(place)
  return TooltipWithTitleBehavior { TitleKey = "Map." .. place.name, TitleMainText = "Map." .. place.name .. ".Text" }
end

local function mark(place, order)
  local children = {
    Object { name = "Seal", components = { theme.Fill(), Image { Source = "map_mark", Tint = "#ffffff", RaycastTarget = false } } },
  }
  local components = {
    theme.Rect { at = { (place.x - 600) * scale, (400 - place.y) * scale }, size = { s.touch, s.touch } },
    Image { Source = "dot", Tint = "#ffffff00" },
    MapAreaItemBehaviour { Parent = ".", Picture = "Seal", EnterNotification = "TooltipWithTitleEnter", ExitNotification = "TooltipWithTitleExit",
                           EnterSprite = "map_mark_lit", ExitSprite = "map_mark" },
  }
  if place.flag then
    -- The banner over the place rises while the pointer is on it.
    components[#components + 1] = SpriteSwapper { Flag = "Flag", EnterSprite = "map_flag_raised", ExitSprite = "map_flag" }
    children[#children + 1] = Object { name = "Flag", components = {
      RectTransform { AnchorMin = { 0.5, 1 }, AnchorMax = { 0.5, 1 }, Pivot = { 0.5, 0 }, SizeDelta = { 40, 48 }, AnchoredPosition = { 12, -6 } },
      Image { Source = "map_flag", Tint = "#ffffff", RaycastTarget = false } } }
  end
  components[#components + 1] = Button { TargetGraphic = ".", Colors = { Normal = "#ffffff00", Highlighted = "#ffffff00", Pressed = "#ffffff00",
                                                                        Selected = c.goldSoft, Disabled = "#ffffff00", FadeDuration = 0.1 } }
  components[#components + 1] = theme.Navigation { order = order }
  components[#components + 1] = tooltip(place)
  return Object { name = place.name, components = components, children = children }
end

local function line(place, order)
  return Object {
    name = place.name,
    components = {
      RectTransform { SizeDelta = { 640, 76 } },
      LayoutElement { PreferredWidth = 640, PreferredHeight = 76 },
      Image { Source = "map_row", Tint = "#ffffff" },
      MapAreaItemBehaviour { Parent = ".", Picture = ".", Text = "Text", EnterNotification = "TooltipWithTitleEnter",
                             ExitNotification = "TooltipWithTitleExit", EnterSprite = "map_row_lit", ExitSprite = "map_row" },
      Button { TargetGraphic = ".", Colors = { Normal = "#ffffff", Highlighted = "#ffffffcc", Pressed = "#ffffff", Selected = c.gold,
                                               Disabled = "#ffffff80", FadeDuration = 0.1 } },
      theme.Navigation { order = 100 + order },
      tooltip(place),
    },
    children = {
      hudWindow.Label { name = "Text", key = "Map." .. place.name, anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = { 40, 0 }, size = { 580, 60 },
                        fontSize = s.body, fit = true, minFontSize = 18, wrap = false, tint = c.ink },
    },
  }
end

local marks, lines = {}, {}
for i, place in ipairs(places) do
  marks[#marks + 1] = mark(place, i)
  lines[#lines + 1] = line(place, i)
end

return hudWindow.Window {
  name = "Window_Map",
  title = "MapButton",
  components = { MapWindowController {} },
  left = {
    Object {
      name = "Map",
      components = { theme.Rect { at = { 0, top }, size = { 1200 * scale + 20, 800 * scale + 20 } } },
      children = {
        Object { name = "Sheet", components = { theme.Fill(10), Image { Source = "vostel_map", Tint = "#ffffff", RaycastTarget = false } } },
        Object { name = "Frame", components = { theme.Fill(), Image { Source = "frame", Tint = c.ink, Type = "Sliced", Border = { 28, 28, 28, 28 },
                                                                       FillCenter = false, RaycastTarget = false } } },
        Object { name = "Places", components = { theme.Fill(10) }, children = marks },
      },
    },
    hudWindow.Label { name = "Hint", key = "Map.Hint", at = { 0, -300 }, size = { 700, 100 }, fontSize = s.small, align = "MiddleCentre", fit = true,
                      minFontSize = 15, tint = c.inkSoft },
  },
  right = {
    hudWindow.Heading { key = "Map.Places", at = { 0, 320 }, width = 640 },
    hudWindow.Column { name = "Rows", at = { 0, -90 }, size = { 640, 640 }, spacing = 8, rows = lines },
  },
}
