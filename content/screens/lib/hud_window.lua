-- The spread that every HUD window opens on: the desk below the HUD's bar, the open book where the story's page
-- lay, a title at the head of the left page, the window's own picture, and a close control at the corner of the
-- right page that brings the story's page back. A window says what lies on each page and what its components are.
--
--   local hudWindow = include("screens/lib/hud_window.lua")
--   return hudWindow.Window {
--     name = "Window_Character",              -- named like its template
--     components = { CharacterWindowManager { Age = hudWindow.left .. "Age" } },
--     title = "HUD.Character",                -- the term of the title
--     picture = "window_family",              -- the window's picture, a key under art/
--     pictureAt = { 0, 150 }, pictureSize = { 620, 360 }, picturePage = "left",
--     left = { ... }, right = { ... },        -- laid on each page, in its units (840 x 910, centre at 0, 0)
--     templates = { ... },                    -- hidden, under "Templates", for the window to copy
--   }
--
-- Paths from the window's root: `hudWindow.left` and `hudWindow.right` lead to the pages, so a component on the
-- root names a label on the left page `hudWindow.left .. "Age"`. The picture's image is at `hudWindow.picture`, the
-- title's label at `hudWindow.title`.
--
-- The window is navigated with the HUD over it, in the context the story returns to, so keys and a gamepad move
-- from the HUD's buttons into the window and back; every control of the shared pieces joins it where it is put.
local theme = include("screens/lib/theme.lua")
local c, s = theme.colors, theme.sizes

local hudWindow = { theme = theme, colors = c, sizes = s }

hudWindow.context = "GameMainContext"
hudWindow.left = "Desk/Book/LeftPage/"
hudWindow.right = "Desk/Book/RightPage/"

local function add(object, ...)
  for _, component in ipairs({ ... }) do object.components[#object.components + 1] = component end
  return object
end
hudWindow.Add = add

-- A translated line: `key` (a term, kept up to date when the language changes) or `text`, and the label's `fontSize`,
-- `align`, `tint`, `fit` (shrinks to fit down to `minFontSize`), `upper`, `wrap`, with `at` and `size`.
function hudWindow.Label(args)
  local components = {
    theme.Rect(args, { 600, 50 }),
    Label { Text = args.text or "", FontSize = args.fontSize or s.body, Alignment = args.align or "MiddleLeft", Tint = args.tint or c.ink,
            AutoSize = args.fit or false, MinFontSize = args.minFontSize or 18, MaxFontSize = args.fontSize or s.body,
            UpperCase = args.upper or false, Wrap = args.wrap ~= false, LineSpacing = args.lineSpacing or 1, PageMode = args.paged or false,
            RaycastTarget = false },
  }
  if args.key then components[#components + 1] = TextLabelLocalization { Key = args.key } end
  return Object { name = args.name or "Label", active = args.active, components = components, children = args.children }
end

-- A caption in small rust capitals over its value, as a ledger prints it: `name`, `key` of the caption, `at`,
-- `width`. The value's label is at <name>/Value.
function hudWindow.Field(args)
  local width = args.width or 340
  return Object {
    name = args.name,
    components = { theme.Rect(args, { width, 84 }) },
    children = {
      hudWindow.Label { name = "Caption", key = args.key, anchor = { 0, 1 }, pivot = { 0, 1 }, size = { width, 30 }, fontSize = s.small - 4,
                        upper = true, tint = c.rust, wrap = false, fit = true, minFontSize = 14 },
      hudWindow.Label { name = "Value", anchor = { 0, 0 }, pivot = { 0, 0 }, size = { width, 52 }, fontSize = args.fontSize or s.body,
                        wrap = false, fit = true, minFontSize = 16 },
    },
  }
end

-- A heading with its rule beneath, smaller than the page's title: `key`, `at`, `width`.
function hudWindow.Heading(args)
  return Object {
    name = args.name or "Heading",
    components = { theme.Rect(args, { args.width or 700, 70 }) },
    children = {
      hudWindow.Label { name = "Text", key = args.key, text = args.text, size = { args.width or 700, 50 }, at = { 0, 8 }, fontSize = s.heading,
                        align = "MiddleCentre", fit = true, minFontSize = 22, wrap = false },
      theme.Rule { at = { 0, -28 }, width = args.ruleWidth or 320 },
    },
  }
end

-- The window's own picture in its frame.
local function picture(args)
  return theme.PictureFrame { name = "Picture", picture = args.picture, at = args.pictureAt or { 0, 150 }, size = args.pictureSize or { 620, 360 } }
end

function hudWindow.Window(args)
  local left, right = {}, {}
  local title = theme.PageTitle { at = { 0, 384 }, width = 720 }
  add(title.children[1], TextLabelLocalization { Key = args.title or "" })
  left[1] = title
  local onLeft = (args.picturePage or "left") == "left"
  if args.picture then
    if onLeft then left[#left + 1] = picture(args) else right[#right + 1] = picture(args) end
  end
  for _, child in ipairs(args.left or {}) do left[#left + 1] = child end
  for _, child in ipairs(args.right or {}) do right[#right + 1] = child end
  -- The close control last, over whatever the right page holds.
  local close = theme.CloseButton { anchor = { 1, 1 }, pivot = { 1, 1 }, at = { -30, -30 }, order = 1000,
                                    onClick = { { target = ".", method = "HudWindowClose.Close" } } }
  add(close, HudWindowClose {})
  right[#right + 1] = close

  local components = { theme.Fill(), theme.ScreenContext(hudWindow.context) }
  for _, component in ipairs(args.components or {}) do components[#components + 1] = component end
  return Object {
    name = args.name,
    components = components,
    children = {
      -- The desk leaves the HUD's bar in view above it, and the book lies where the story's page lay.
      Object {
        name = "Desk",
        components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 0 }, SizeDelta = { 0, -s.hudBar + 8 } },
                       Image { Source = "desk", Tint = "#ffffff" } },
        children = { theme.Book { left = left, right = right } },
      },
      -- Hidden templates the window copies, by the window's own paths ("Templates/Card").
      Object { name = "Templates", active = false, components = { RectTransform { SizeDelta = { 0, 0 } } }, children = args.templates or {} },
    },
  }
end


-- A slider of a parameter row: a track, the strip of segment marks, and the fill, rust from the start or gold from
-- the middle for a range symmetric about 0.
local function rowSlider(name, twoSided, top)
  return theme.ParameterSlider {
    name = name,
    twoSided = twoSided,
    place = theme.Rect { anchor = { 0, 0 }, pivot = { 0, 0 }, at = { 72, 8 }, size = { 560, 14 } },
    min = twoSided and -(top or 10) or 0,
    max = top or 10,
  }
end

-- One of the hero's parameters as a row: its icon, name, what its value means, the value in figures and its slider.
-- `parameter` is the parameter's asset key ("Will"); `name`, `width` (720 by default), `height` (80), `max` (the top of
-- the slider, 10 by default; a two-sided slider runs as far below 0). The windows
-- fill it by the one row fill, each with its options.
function hudWindow.ParameterRow(args)
  local width, height = args.width or 720, args.height or 80
  return Object {
    name = args.name or args.parameter,
    active = args.active,
    components = {
      theme.Rect(args, { width, height }),
      LayoutElement { PreferredWidth = width, PreferredHeight = height },
      ParameterComponent {
        Rect = ".", Icon = "Icon", Name = "Name", TextValue = "Value", Descr = "Meaning",
        SimpleSlider = "SimpleSlider", TwoSideSlider = "TwoSideSlider",
      },
      ParameterGetSet { Parameter = args.parameter },
    },
    children = {
      Object { name = "Icon", components = { theme.Rect { anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = { 0, 0 }, size = { 56, 56 } },
                                             Image { Tint = c.ink, PreserveAspect = true, RaycastTarget = false } } },
      hudWindow.Label { name = "Name", anchor = { 0, 1 }, pivot = { 0, 1 }, at = { 72, -2 }, size = { 330, 42 }, fontSize = s.body - 2, fit = true,
                        wrap = false, minFontSize = 18 },
      hudWindow.Label { name = "Meaning", anchor = { 1, 1 }, pivot = { 1, 1 }, at = { -76, -4 }, size = { 300, 40 }, fontSize = s.small - 2,
                        align = "MiddleRight", tint = c.inkSoft, fit = true, wrap = false, minFontSize = 16 },
      hudWindow.Label { name = "Value", anchor = { 1, 0 }, pivot = { 1, 0 }, at = { 0, 0 }, size = { 72, 52 }, fontSize = s.body, align = "MiddleRight",
                        tint = c.rust, wrap = false },
      rowSlider("SimpleSlider", false, args.max),
      rowSlider("TwoSideSlider", true, args.max),
    },
  }
end

-- A column of rows laid from its top: `name`, `at`, `size`, `spacing`, `rows`, `active`.
function hudWindow.Column(args)
  return Object {
    name = args.name,
    active = args.active,
    components = {
      theme.Rect(args, { 720, 600 }),
      VerticalLayoutGroup { Spacing = args.spacing or 10, ChildAlignment = "UpperCenter", ChildControlWidth = false, ChildControlHeight = false,
                            ChildForceExpandWidth = false, ChildForceExpandHeight = false },
    },
    children = args.rows or {},
  }
end

hudWindow.picture = hudWindow.left .. "Picture/Image"
hudWindow.title = hudWindow.left .. "Title/Text"

return hudWindow
