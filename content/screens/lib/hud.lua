-- The HUD over every story scene: a band along the top of the window with the chapter and the year on its left,
-- the buttons of the windows about the hero in its middle, each from its chapter on, and the pause menu on its
-- right; and the page effect that a text block lays over the book.
--
--   local hud = include("screens/lib/hud.lua")
--   return { hud.Hud {}, ... }
local theme = include("screens/lib/theme.lua")
local c, s = theme.colors, theme.sizes

local hud = {}

-- The HUD's buttons, in the order of the bar: the icon, the click handler of the HUD and the chapter from which the
-- button may be used.
hud.buttons = {
  { name = "DestinyButton", icon = "destiny", handler = "WindowDestinyButton_Click", chapter = 0 },
  { name = "CharacterButton", icon = "character", handler = "WindowCharacterButton_Click", chapter = 0 },
  { name = "FamilyButton", icon = "family", handler = "WindowFamilyButton_Click", chapter = 0 },
  { name = "RelationsButton", icon = "relations", handler = "WindowRelationsButton_Click", chapter = 1 },
  { name = "HomeButton", icon = "home", handler = "WindowHomeButton_Click", chapter = 1 },
  { name = "SoulButton", icon = "soul", handler = "WindowSoulButton_Click", chapter = 2 },
  { name = "EmpireButton", icon = "empire", handler = "WindowEmpireButton_Click", chapter = 3 },
  { name = "WorkButton", icon = "work", handler = "WindowInquisitionButton_Click", chapter = 3 },
  { name = "MapButton", icon = "map", handler = "WindowMapButton_Click", chapter = 4 },
  { name = "InsurrectionButton", icon = "insurrection", handler = "WindowInsurrectionButton_Click", chapter = 5 },
}

-- A button lies at Bar/Buttons/<name> below the HUD; its click calls the HUD with that path, so that the HUD knows
-- which button was pressed.
local function click(handler, path)
  local up = {}
  for _ in path:gmatch("[^/]+") do up[#up + 1] = ".." end
  return { { target = table.concat(up, "/"), method = "HudController." .. handler, args = { path } } }
end

-- A round HUD button with the HUD's own behaviour: its three looks (the ring turns gold where you are), the chapter
-- it waits for, the locked click and the tooltip of its name.
local function button(entry, path, extra)
  local made = theme.HudButton { name = entry.name, icon = entry.icon, onClick = click(entry.handler, path) }
  -- The locked click stands before the button, which it hands the click on to.
  table.insert(made.components, 1, NoInteractableButtonBehaviour {})
  made.components[#made.components + 1] = HudButtonBehavior {
    _btnPctr = ".",
    _rectTransform = ".",
    _normalButton = "hud_ring",
    _highlightedButton = "hud_ring_current",
    _pressedButton = "hud_ring_current",
    _chapterToUnlock = entry.chapter or 0,
    _unlocked = entry.unlocked or false,
  }
  made.components[#made.components + 1] = HoverNotification {
    Parent = ".",
    Offset = { 0, -(s.hudBar + 20) },
    EnterNotification = "SimpleNotificationEnter",
    ExitNotification = "SimpleNotificationExit",
  }
  for _, component in ipairs(extra or {}) do made.components[#made.components + 1] = component end
  return made
end

-- A caption over its value, in the gold of where you are and the paper of the page.
local function caption(name, x)
  return Object {
    name = name,
    components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 0, 1 }, Pivot = { 0, 0.5 }, SizeDelta = { 250, -16 },
                                   AnchoredPosition = { x, 2 } } },
    children = {
      Object {
        name = "Caption",
        components = {
          RectTransform { AnchorMin = { 0, 0.55 }, AnchorMax = { 1, 1 }, SizeDelta = { 0, 0 } },
          Label { FontSize = s.small - 4, UpperCase = true, Alignment = "MiddleLeft", Tint = c.gold, RaycastTarget = false, Wrap = false },
        },
      },
      Object {
        name = "Value",
        components = {
          RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0.6 }, SizeDelta = { 0, 0 } },
          Label { FontSize = s.body, Alignment = "MiddleLeft", Tint = c.paper, RaycastTarget = false, Wrap = false,
                  AutoSize = true, MinFontSize = 20, MaxFontSize = s.body },
        },
      },
    },
  }
end

-- The pause menu's button: three dots in a ring, at the bar's right end.
local function menuButton()
  local made = theme.HudButton { name = "MenuButton", icon = "dot",
                                 onClick = click("WindowSettingsButton_Click", "Bar/MenuButton") }
  made.components[1] = RectTransform { AnchorMin = { 1, 0.5 }, AnchorMax = { 1, 0.5 }, Pivot = { 1, 0.5 },
                                       SizeDelta = { s.hudButton, s.hudButton }, AnchoredPosition = { -s.margin + 24, 2 } }
  local dots = {}
  for i = 1, 3 do
    dots[i] = Object {
      name = "Dot" .. i,
      components = {
        RectTransform { SizeDelta = { 12, 12 }, AnchoredPosition = { (i - 2) * 18, 0 } },
        Image { Source = "dot", Tint = c.paper, RaycastTarget = false },
      },
    }
  end
  made.children = dots
  return made
end

-- The HUD: its own canvas over the story, `order` above the scene's.
function hud.Hud(args)
  args = args or {}
  local row = {
    button({ name = "ChapterButton", icon = "emblem", handler = "WindowMainButton_Click", unlocked = true },
           "Bar/Buttons/ChapterButton"),
    button({ name = "BackButton", icon = "arrow_left", handler = "WindowMainButton_Click", unlocked = true },
           "Bar/Buttons/BackButton"),
  }
  local unlocking = {}
  for _, entry in ipairs(hud.buttons) do
    row[#row + 1] = button(entry, "Bar/Buttons/" .. entry.name)
    unlocking[#unlocking + 1] = "Bar/Buttons/" .. entry.name
  end
  local bar = theme.HudBar { name = "Bar", children = row }
  bar.children[#bar.children + 1] = caption("Chapter", s.margin - 24)
  bar.children[#bar.children + 1] = caption("Year", s.margin + 236)
  bar.children[#bar.children + 1] = menuButton()
  return Object {
    name = args.name or "Hud",
    components = {
      Canvas { SortOrder = args.order or 5, ReferenceResolution = s.layout, ScaleMode = "Expand" },
      -- The HUD's buttons are navigated with the story's page beneath them.
      theme.ScreenContext("GameMainContext"),
      HudController {
        Year = "Bar/Year/Caption",
        YearValue = "Bar/Year/Value",
        ChapterName = "Bar/Chapter/Caption",
        ChapterValue = "Bar/Chapter/Value",
        _mainChapterButton = "Bar/Buttons/ChapterButton",
        _backButton = "Bar/Buttons/BackButton",
        Buttons = unlocking,
      },
    },
    children = { bar },
  }
end

-- The picture a text block lays over the book page, such as blood on the paper. It waits hidden and transparent
-- until the story shows it, then fades in; put it over the page, under whatever must still be pressed.
function hud.PageEffect(args)
  args = args or {}
  return Object {
    name = args.name or "PageEffect",
    components = { theme.Fill(), PageEffectController { PageEffectImage = "Image" } },
    children = {
      Object {
        name = "Image",
        active = false,
        components = {
          theme.Fill(),
          Image { Tint = "#ffffff", RaycastTarget = false },
          CanvasGroup { Alpha = 0, BlocksRaycasts = false },
          PageEffectorAnimator { _alphaSpeed = args.speed or 1 },
        },
      },
    },
  }
end

return hud
