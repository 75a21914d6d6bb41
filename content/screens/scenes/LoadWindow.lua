-- The saved games over the main menu: a card with up to three slots, newest first, and the count of saves. Each slot
-- restores its save when chosen; its cross asks to delete it. The slots link up and down for keys and gamepads.
local pieces = include("screens/lib/title_pieces.lua")
local c, s = pieces.colors, pieces.sizes

local paper = "Load/Card/Content/"
local slotsPath = paper .. "Slots/"

local function slot(index, y)
  local name = "Slot" .. index
  -- The last slot leads down to Back; a hidden slot is passed over.
  local function neighbour(other)
    if other < 1 then return nil end
    if other > 3 then return "../../../Back" end
    return "../../Slot" .. other .. "/View"
  end
  return Object {
    name = name,
    components = { RectTransform { SizeDelta = { 1200, 170 }, AnchoredPosition = { 0, y } } },
    children = {
      Object {
        name = "View",
        components = {
          pieces.Fill(),
          Image { Tint = "#00000000" },
          SaveSlot {
            SaveName = "Name", Date = "Date", MainGameObject = "..",
            TargetGraphic = "Wash", Navigation = "Explicit", SelectOnUp = neighbour(index - 1), SelectOnDown = neighbour(index + 1),
            SelectOnRight = "Delete",
            Colors = { Normal = "#ffffff00", Highlighted = c.goldSoft, Pressed = c.rustSoft, Selected = c.selected, Disabled = "#ffffff00" },
          },
          TirelControlItem { orderIndex = index - 1 },
        },
        children = {
          Object { name = "Frame", components = { pieces.Fill(), Image { Tint = c.inkFaint, RaycastTarget = false } },
                   children = { Object { name = "Paper", components = { pieces.Fill(2), Image { Tint = c.paper, RaycastTarget = false } } } } },
          Object { name = "Wash", components = { pieces.Fill(2), Image { Tint = "#ffffff", RaycastTarget = false } } },
          pieces.Label { name = "Name", align = "MiddleLeft", fit = true, minFontSize = 22,
                         rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -400, -24 }, AnchoredPosition = { -150, 0 } } },
          pieces.Label { name = "Date", align = "MiddleRight", fontSize = s.small, fit = true, tint = c.inkSoft, markup = false,
                         rect = RectTransform { AnchorMin = { 1, 0 }, AnchorMax = { 1, 1 }, Pivot = { 1, 0.5 }, SizeDelta = { 250, -24 }, AnchoredPosition = { -110, 0 } } },
          Object {
            name = "Delete",
            components = {
              RectTransform { AnchorMin = { 1, 0.5 }, AnchorMax = { 1, 0.5 }, Pivot = { 1, 0.5 }, SizeDelta = { 80, 80 }, AnchoredPosition = { -16, 0 } },
              Image { Tint = "#ffffff" },
              Button { TargetGraphic = ".", Colors = { Normal = "#ffffff00", Highlighted = c.goldSoft, Pressed = c.rustSoft, Selected = c.selected, Disabled = "#ffffff00" },
                       OnClick = { { target = "..", method = "SaveSlot.DeleteSaveSlot", args = {} } } },
              TirelControlItem { orderIndex = index - 1, allowScaleAnimation = false },
            },
            children = { pieces.Label { name = "Glyph", text = "×", fontSize = 52, tint = c.rust, rect = pieces.Fill() } },
          },
        },
      },
    },
  }
end

return {
  pieces.Canvas {
    name = "LoadCanvas",
    order = 5,
    component = LoadWindow {
      text = paper .. "Count",
      _slots = { slotsPath .. "Slot1", slotsPath .. "Slot2", slotsPath .. "Slot3" },
    },
    children = {
      pieces.CardOverShade {
        name = "Load",
        size = { 1400, 900 },
        children = {
          pieces.Heading { name = "Title", key = "LoadWindow.Title", at = { 0, 366 }, width = 900 },
          pieces.Label { name = "Count", at = { 0, 286 }, size = { 300, 50 }, tint = c.inkSoft },
          Object {
            name = "Slots",
            components = { RectTransform { SizeDelta = { 1200, 560 }, AnchoredPosition = { 0, -10 } } },
            children = { slot(1, 190), slot(2, 0), slot(3, -190) },
          },
          pieces.TextButton { name = "Back", key = "LoadWindow.Back", at = { 0, -345 }, size = { 420, 84 }, order = 3,
                              onClick = { { target = "/LoadCanvas", method = "LoadWindow.BackToMainMenuButton_Click", args = {} } } },
        },
      },
    },
  },
}
