-- The look of the whole book in one place: its colours, its sizes, and the pieces that every screen shares, each a
-- function that returns a tree of objects. A screen says where a piece goes and what it holds; how it looks is here.
--
--   local theme = include("screens/lib/theme.lua")
--   theme.Desk { children = { theme.Book { left = { ... }, right = { ... } } } }
--
-- Every piece takes one table. `name` names its object, `at` is its anchored position and `size` its size, both in
-- the 1920 x 1080 layout, and `children` are laid inside it; a piece documents what else it reads. A piece that
-- prints text also takes `font`, a language's name for its face ("Japanese"), empty for the book face.
local theme = {}

-- Colours. Ink and paper carry the page; rust marks what is selected, gold where you are.
theme.colors = {
  desk = "#1c1410",
  deskLight = "#2b1f17",
  leather = "#3a2216",
  paper = "#efe4cc",
  paperShade = "#e0d0ae",
  ink = "#1e1812",
  inkSoft = "#1e18128c",
  inkFaint = "#1e181240",
  rust = { 0.76, 0.25, 0, 1 },
  rustSoft = { 0.76, 0.25, 0, 0.16 },
  -- The wash of the control that keys and gamepads have selected: plain to see from across a room.
  selected = { 0.76, 0.25, 0, 0.3 },
  gold = { 205 / 255, 152 / 255, 93 / 255, 1 },
  goldSoft = { 205 / 255, 152 / 255, 93 / 255, 0.35 },
  shade = "#1c1410d9",
  clear = "#00000000",
}
local c = theme.colors

-- Sizes, in units of the 1920 x 1080 layout, which the canvas keeps whole on screens from 4:3 to 21:9.
theme.sizes = {
  layout = { 1920, 1080 },
  body = 30,
  small = 24,
  title = 46,
  heading = 36,
  lineSpacing = 1.15,
  margin = 72,
  gap = 24,
  touch = 64,
  book = { 1700, 930 },
  page = { 840, 910 },
  row = 72,
  hudButton = 76,
  hudBar = 96,
}
local s = theme.sizes

-- A piece's rectangle: centred on its parent unless told otherwise. `anchor` (and `anchorMax` where the anchors
-- differ), `pivot`, `size` (or `defaultSize`) and `at`. Every screen's pieces place themselves by it.
local function rect(args, defaultSize)
  return RectTransform {
    AnchorMin = args.anchor or { 0.5, 0.5 },
    AnchorMax = args.anchorMax or args.anchor or { 0.5, 0.5 },
    Pivot = args.pivot or { 0.5, 0.5 },
    SizeDelta = args.size or defaultSize,
    AnchoredPosition = args.at or { 0, 0 },
  }
end

theme.Rect = rect

-- Fills its parent, less an inset on every side.
local function fill(inset)
  return RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -2 * (inset or 0), -2 * (inset or 0) } }
end
theme.Fill = fill

-- The slider of a parameter's row, which only shows: a track, the strip of segment marks and the fill, rust from the
-- start or gold from the middle for a range about 0. `place` is its rectangle, `min` and `max` its range.
function theme.ParameterSlider(args)
  return Object {
    name = args.name,
    components = {
      args.place,
      Slider { MinValue = args.min or 0, MaxValue = args.max or 10, WholeNumbers = false, Interactable = false,
               FillRect = "Fill/Bar", Direction = "LeftToRight" },
      ParameterSliderComponent { ScaleContainer = "Scale" },
    },
    children = {
      Object { name = "Track", components = { fill(), Image { Source = "rule_plain", Tint = c.inkFaint, RaycastTarget = false } } },
      Object { name = "Scale", components = { fill() } },
      Object {
        name = "Fill",
        components = { fill() },
        children = { Object { name = "Bar", components = { fill(), Image { Source = "rule_plain", Tint = args.twoSided and c.gold or c.rust, RaycastTarget = false } } } },
      },
    },
  }
end

local function join(...)
  local all = {}
  for _, list in ipairs({ ... }) do
    for _, item in ipairs(list) do all[#all + 1] = item end
  end
  return all
end

local function picture(name, key, rectangle, tint, extra)
  local image = { Source = key, Tint = tint or "#ffffff", RaycastTarget = false }
  for field, value in pairs(extra or {}) do image[field] = value end
  return Object { name = name, components = { rectangle, Image(image) } }
end

-- Keyboard and gamepad navigation. A screen (a canvas, a card over a shade, a popup) opens its context while it is
-- shown and closes it when it goes, which takes the player back to the control they had on the screen beneath; only
-- the controls of the open screen can be reached. Every control of the shared pieces joins the context of the
-- screen it lies on, unless `context` names another, at `order`: its place in the screen's order.
function theme.ScreenContext(name)
  return ContextActivator { conName = name }
end

function theme.Navigation(args)
  return TirelControlItem { targetContext = args.context, orderIndex = args.order or 0 }
end

-- The screen's canvas, scaled from the layout to the window; `context` makes it a screen of its own for navigation.
function theme.Canvas(args)
  local components = { Canvas { SortOrder = args.order or 0, ReferenceResolution = s.layout, ScaleMode = "Expand" } }
  if args.context then components[#components + 1] = theme.ScreenContext(args.context) end
  return Object {
    name = args.name or "Canvas",
    components = components,
    children = args.children or {},
  }
end

-- The dark desk the book lies on, filling the whole window, with a lamp's warmth in its middle.
function theme.Desk(args)
  return Object {
    name = args.name or "Desk",
    components = { fill(), Image { Source = "desk", Tint = "#ffffff" } },
    children = args.children or {},
  }
end

-- Body text, as the pages print it. `text`, and optionally `align` (an alignment's name), `fontSize`, `lineSpacing`,
-- `tint`, `paged` (true to break a long text into pages) and `rect` (a RectTransform in place of `at` and `size`).
function theme.Text(args)
  return Object {
    name = args.name or "Text",
    components = {
      args.rect or rect(args, { 700, 400 }),
      Label {
        Text = args.text or "",
        Font = args.font or "",
        FontSize = args.fontSize or s.body,
        Alignment = args.align or "TopJustified",
        LineSpacing = args.lineSpacing or s.lineSpacing,
        Tint = args.tint or c.ink,
        PageMode = args.paged or false,
        RaycastTarget = false,
      },
    },
    children = args.children or {},
  }
end

-- A thin ornamental rule: a hairline with a small lozenge in its middle. `width`, and `tint` (ink by default).
function theme.Rule(args)
  return picture(args.name or "Rule", "rule", rect(args, { args.width or 520, 24 }), args.tint or c.ink)
end

-- An ornament or emblem printed in ink (or `tint`): `picture`, `size`, `at`.
function theme.Ornament(args)
  return picture(args.name or "Ornament", args.picture, rect(args, { 200, 200 }), args.tint or c.ink)
end

-- A page's title with its rule beneath. `text`, and `width` of the rule.
function theme.PageTitle(args)
  return Object {
    name = args.name or "Title",
    components = { rect(args, { args.width or 700, 110 }) },
    children = {
      Object {
        name = "Text",
        components = {
          RectTransform { AnchorMin = { 0, 0.3 }, AnchorMax = { 1, 1 }, SizeDelta = { 0, 0 } },
          Label { Text = args.text or "", Font = args.font or "", FontSize = args.fontSize or s.title, Alignment = "MiddleCentre", Tint = c.ink,
                  AutoSize = true, MinFontSize = 30, MaxFontSize = args.fontSize or s.title, RaycastTarget = false },
        },
      },
      theme.Rule { at = { 0, -40 }, width = args.ruleWidth or 440 },
    },
  }
end

-- A title page, laid on a right page: `title`, `chapter` above it (a line such as the chapter's number, printed in
-- capitals), `ornament` below (a picture's key, the book's emblem by default), `font`.
function theme.TitlePage(args)
  local children = { theme.Rule { name = "RuleAbove", at = { 0, 330 }, width = 360 } }
  if args.chapter then
    children[#children + 1] = Object {
      name = "Chapter",
      components = {
        RectTransform { SizeDelta = { 680, 50 }, AnchoredPosition = { 0, 230 } },
        Label { Text = args.chapter, Font = args.font or "", FontSize = s.small, UpperCase = true, Alignment = "MiddleCentre",
                Tint = c.rust, RaycastTarget = false },
      },
    }
  end
  children[#children + 1] = theme.PageTitle { text = args.title, font = args.font, fontSize = 60, width = 720, at = { 0, 150 }, ruleWidth = 520 }
  children[#children + 1] = theme.Ornament { picture = args.ornament or "emblem", size = { 250, 250 }, at = { 0, -120 } }
  children[#children + 1] = theme.Rule { name = "RuleBelow", at = { 0, -330 }, width = 360 }
  return Object { name = args.name or "TitlePage", components = { fill() }, children = children }
end

-- The four corner ornaments of a page or a card, inset by `inset`, `size` units square. Each corner is a picture of
-- its own rather than one mirrored, since the software renderer draws only upright pictures safely.
local function corners(inset, size, tint)
  local list = {}
  for i, corner in ipairs({ { 0, 1, "tl" }, { 1, 1, "tr" }, { 0, 0, "bl" }, { 1, 0, "br" } }) do
    local x, y = corner[1], corner[2]
    list[i] = Object {
      name = "Corner" .. i,
      components = {
        RectTransform {
          AnchorMin = { x, y },
          AnchorMax = { x, y },
          Pivot = { x, y },
          SizeDelta = { size, size },
          AnchoredPosition = { (1 - 2 * x) * inset, (1 - 2 * y) * inset },
        },
        Image { Source = "corner_" .. corner[3], Tint = tint or c.ink, RaycastTarget = false },
      },
    }
  end
  return list
end

-- One page of the open book: paper, the gutter's shadow on its inner edge, and its corner ornaments. `side` is
-- "left" or "right"; `children` are laid on the page in its own units (840 x 910, centre at 0, 0).
function theme.Page(args)
  local left = args.side ~= "right"
  local x = (left and -1 or 1) * s.page[1] / 2
  return Object {
    name = args.name or (left and "LeftPage" or "RightPage"),
    components = { rect({ at = { x, 0 } }, s.page) },
    children = join({
      Object { name = "Paper", components = { fill(), Image { Source = left and "paper" or "paper_right", Tint = "#ffffff", RaycastTarget = false } } },
      picture("Gutter", left and "gutter_left" or "gutter_right", RectTransform {
        AnchorMin = { left and 1 or 0, 0 }, AnchorMax = { left and 1 or 0, 1 }, Pivot = { left and 1 or 0, 0.5 },
        SizeDelta = { 150, 0 },
      }),
    }, corners(22, 76, c.ink), args.children or {}),
  }
end

-- The open book on the desk: its board, the block of page edges, and the two pages. `left` and `right` are the
-- children of each page; `at` moves the book.
function theme.Book(args)
  return Object {
    name = args.name or "Book",
    components = { rect(args, s.book) },
    children = {
      picture("Board", "book_board", fill(-22)),
      picture("Edges", "page_edges", RectTransform { SizeDelta = { s.page[1] * 2 + 20, s.page[2] + 16 }, AnchoredPosition = { 0, -7 } },
              "#ffffff", { Type = "Sliced", Border = { 12, 12, 12, 12 } }),
      theme.Page { side = "left", children = args.left },
      theme.Page { side = "right", children = args.right },
    },
  }
end

-- The chapter's or scene's picture in its frame, for the left page. `picture` is its key; `size` the frame's.
function theme.PictureFrame(args)
  local size = args.size or { 700, 520 }
  return Object {
    name = args.name or "Picture",
    components = { rect(args, size) },
    children = {
      picture("Image", args.picture, fill(14), "#ffffff", { PreserveAspect = false }),
      picture("Frame", "frame", fill(), c.ink, { Type = "Sliced", Border = { 28, 28, 28, 28 }, FillCenter = false }),
    },
  }
end

-- An answer's row. `text`, `state` ("normal", "selected" or "locked"), `icon` for the small condition or lock icon
-- (the lock by default when locked), `onClick` (a call bound to the row), `width`, `interactable`. The row is a
-- button whose own states tint its wash: rust when it is selected by keys or a gamepad, as when `state` says so. A
-- locked row still answers a press, so that it can explain what it needs, unless `interactable` is false.
function theme.AnswerRow(args)
  local state = args.state or "normal"
  local ink = (state == "selected" and c.rust) or (state == "locked" and c.inkSoft) or c.ink
  local icon = args.icon or (state == "locked" and "lock" or nil)
  local children = {
    picture("Marker", "row_marker", RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 40, 40 }, AnchoredPosition = { 24, 0 } },
            state == "locked" and c.inkFaint or (state == "selected" and c.rust or c.ink)),
    Object {
      name = "Text",
      components = {
        RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -140, -8 }, AnchoredPosition = { 4, 0 } },
        Label { Text = args.text or "", Font = args.font or "", FontSize = args.fontSize or s.body, Alignment = "MiddleLeft", Tint = ink,
                AutoSize = true, MinFontSize = 22, MaxFontSize = args.fontSize or s.body, RaycastTarget = false },
      },
    },
    picture("Underline", "rule_plain", RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0 }, SizeDelta = { -48, 6 }, AnchoredPosition = { 0, 2 } },
            state == "selected" and c.rust or c.inkFaint),
  }
  if icon then
    children[#children + 1] = picture("Icon", icon, RectTransform { AnchorMin = { 1, 0.5 }, AnchorMax = { 1, 0.5 }, SizeDelta = { 40, 40 }, AnchoredPosition = { -32, 0 } },
                                      state == "locked" and c.inkSoft or c.ink)
  end
  -- The wash behind the row shows the button's state, so that the row's text and icon keep their own inks; it is
  -- also what takes the row's presses.
  table.insert(children, 1, picture("Wash", "row_wash", fill(), state == "selected" and c.rust or c.gold, { RaycastTarget = true }))
  return Object {
    name = args.name or "Answer",
    components = {
      rect(args, { args.width or 760, s.row }),
      Button {
        Interactable = args.interactable ~= false,
        TargetGraphic = "Wash",
        Colors = { Normal = state == "selected" and "#ffffffff" or "#ffffff00", Highlighted = "#ffffff99", Pressed = "#ffffffff",
                   Selected = "#ffffffcc", Disabled = "#ffffff00", FadeDuration = 0.1 },
        OnClick = args.onClick,
      },
      theme.Navigation(args),
    },
    children = children,
  }
end

-- A round button with an icon: the confirm seal under the answers, page arrows and the HUD's buttons share it.
-- `icon`, `size`, `ring` (the ring's picture), `tint` of the icon, `onClick`.
local function roundButton(args, defaults)
  local size = args.size or defaults.size
  return Object {
    name = args.name or defaults.name,
    components = {
      rect(args, { size, size }),
      LayoutElement { PreferredWidth = size, PreferredHeight = size, IgnoreLayout = not defaults.inRow },
      Image { Source = args.ring or defaults.ring, Tint = "#ffffff" },
      Button {
        Interactable = args.interactable ~= false,
        TargetGraphic = ".",
        Colors = { Normal = "#ffffff", Highlighted = c.gold, Pressed = c.rust, Selected = c.gold, Disabled = "#ffffff80",
                   FadeDuration = 0.1 },
        OnClick = args.onClick,
      },
      theme.Navigation(args),
    },
    children = {
      picture("Icon", args.icon or defaults.icon, fill(size * (defaults.inset or 0.22)), args.tint or defaults.tint),
    },
  }
end

-- The control that confirms the selected answer: a rust seal. `at`, `onClick`, `interactable`.
function theme.ConfirmButton(args)
  return roundButton(args, { name = "Confirm", size = 96, ring = "seal", icon = "confirm", tint = c.paper, inset = 0.26 })
end

-- A page-turn arrow at a page's outer edge. `side` ("left" or "right"), `at`, `onClick`, `interactable`.
function theme.PageArrow(args)
  local left = args.side == "left"
  return roundButton(args, { name = left and "PreviousPage" or "NextPage", size = s.touch + 8, ring = "button_ring",
                             icon = left and "arrow_left" or "arrow_right", tint = c.ink, inset = 0.2 })
end

-- The dots under a page that tell which of its pages is shown: `count`, `current` (from 1), `at`. The current dot
-- is gold, the others ink.
function theme.PageDots(args)
  local dots = {}
  for i = 1, args.count or 1 do
    dots[i] = Object {
      name = "Dot" .. i,
      components = {
        RectTransform { SizeDelta = { 22, 22 } },
        LayoutElement { PreferredWidth = 22, PreferredHeight = 22 },
        Image { Source = "dot", Tint = i == (args.current or 1) and c.gold or c.inkSoft, RaycastTarget = false },
      },
    }
  end
  return Object {
    name = args.name or "PageDots",
    components = {
      rect(args, { (args.count or 1) * 40, 28 }),
      HorizontalLayoutGroup { Spacing = 18, ChildAlignment = "MiddleCenter", ChildControlWidth = false, ChildControlHeight = false,
                              ChildForceExpandWidth = false, ChildForceExpandHeight = false },
    },
    children = dots,
  }
end

-- A card of paper for popups and tooltips, with an ink border, small corner ornaments and a soft shadow on the
-- desk. `size`, `at`, `children` (laid inside its margin), `title` for an optional heading.
function theme.Card(args)
  local children = {
    picture("Shadow", "card_shadow", fill(-24), "#ffffff", { Type = "Sliced", Border = { 48, 48, 48, 48 } }),
    picture("Paper", "card", fill(), "#ffffff", { Type = "Sliced", Border = { 40, 40, 40, 40 } }),
  }
  children = join(children, corners(12, 44, c.ink))
  if args.title then
    children[#children + 1] = Object {
      name = "Heading",
      components = {
        RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { -2 * s.margin, 70 }, AnchoredPosition = { 0, -36 } },
        Label { Text = args.title, Font = args.font or "", FontSize = s.heading, Alignment = "MiddleCentre", Tint = c.ink, RaycastTarget = false },
      },
      children = { theme.Rule { anchor = { 0.5, 0 }, at = { 0, -6 }, width = 320 } },
    }
  end
  children[#children + 1] = Object {
    name = "Content",
    components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -2 * s.margin + 24, args.title and -190 or -96 },
                                   AnchoredPosition = { 0, args.title and -50 or 0 } } },
    children = args.children or {},
  }
  return Object { name = args.name or "Card", components = { rect(args, args.size or { 900, 520 }) }, children = children }
end

-- The shade laid over the book while a popup is open; it takes the presses meant for what lies beneath.
function theme.Shade(args)
  return Object { name = (args and args.name) or "Shade", components = { fill(), Image { Tint = c.shade } } }
end

-- The HUD's bar along the top of the window: a band of leather edged in gold. `children` go in its middle, laid
-- in a row; `height`.
function theme.HudBar(args)
  return Object {
    name = args.name or "HudBar",
    components = {
      RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, args.height or s.hudBar }, AnchoredPosition = { 0, 0 } },
      Image { Source = "hud_bar", Tint = "#ffffff", Type = "Sliced", Border = { 0, 20, 0, 20 } },
    },
    children = {
      Object {
        name = "Buttons",
        components = {
          RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -2 * s.margin, 0 }, AnchoredPosition = { 0, 4 } },
          HorizontalLayoutGroup { Spacing = 20, ChildAlignment = "MiddleCenter", ChildControlWidth = false, ChildControlHeight = false,
                                  ChildForceExpandWidth = false, ChildForceExpandHeight = false },
        },
        children = args.children or {},
      },
    },
  }
end

-- A round HUD button: `icon` (one of the HUD's icons: destiny, character, family, relations, empire, work, soul,
-- home, map, insurrection), `onClick`, `size`, `current` (true for the window that is open: its ring turns gold).
function theme.HudButton(args)
  return roundButton(args, { name = (args.icon or "Hud") .. "Button", size = s.hudButton, ring = args.current and "hud_ring_current" or "hud_ring",
                             icon = args.icon, tint = c.paper, inset = 0.22, inRow = true })
end

-- The control that closes a window and brings the story's page back: a cross in a ring. `at`, `onClick`, and
-- `anchor` and `pivot` to set it in a corner.
function theme.CloseButton(args)
  return roundButton(args, { name = "Close", size = s.touch + 8, ring = "button_ring", icon = "close", tint = c.ink, inset = 0.24 })
end

return theme
