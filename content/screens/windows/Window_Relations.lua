-- The people the hero has met outside the house: on the left page the wharf and its crowd, and the cards in the
-- order they were met, two to a row and scrolled when they are many; on the right the page of the person chosen.
local hudWindow = include("screens/lib/hud_window.lua")
local people = include("screens/lib/person_page.lua")
local theme, c, s = hudWindow.theme, hudWindow.colors, hudWindow.sizes
local L, R = hudWindow.left, hudWindow.right

local hint, page = people.Page { hint = "RelationsWindow.Hint" }

-- The card every person's is copied from; its click asks the window to show the card's person.
local card = people.Card {
  name = "Card",
  onClick = { { target = ".", method = "CharacterClickBehaviour.OnClick" } },
  components = { CharacterClickBehaviour {} },
}

return hudWindow.Window {
  name = "Window_Relations",
  title = "HUD.Relations",
  picture = "window_relations",
  pictureAt = { 0, 226 },
  pictureSize = { 640, 190 },
  components = {
    RelationsWindowController {
      CharacterPrefab = "Templates/Card",
      CharacterContainer = L .. "List/Viewport/Content",
      Page = R .. people.page,
      Placeholder = L .. "Placeholder",
    },
  },
  left = {
    Object {
      name = "List",
      components = {
        theme.Rect { at = { 0, -160 }, size = { 740, 520 } },
        ScrollView { Content = "Viewport/Content", Viewport = "Viewport", Horizontal = false, RevealPadding = 12 },
        TirelScrollRectItem {},
      },
      children = {
        Object {
          name = "Viewport",
          components = { theme.Fill(), RectMask {} },
          children = {
            Object {
              name = "Content",
              components = {
                RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 0 } },
                GridLayoutGroup { CellSize = { 360, 124 }, Spacing = { 16, 12 }, Constraint = "FixedColumnCount", ConstraintCount = 2,
                                  ChildAlignment = "UpperCenter" },
                ContentSizeFitter { VerticalFit = "PreferredSize" },
              },
            },
          },
        },
      },
    },
    hudWindow.Label { name = "Placeholder", key = "RelationsWindow.Nobody", active = false, at = { 0, -120 }, size = { 640, 120 }, fontSize = s.body,
                      align = "MiddleCentre", tint = c.inkSoft },
  },
  right = { hint, page },
  templates = { card },
}
