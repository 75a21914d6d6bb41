-- The pieces that the title screens share: the menu's buttons, switches, sliders, pickers and headings, laid on the
-- book of the shared theme. Each takes one table: `name`, `at` (its anchored position) and `size` in the 1920 x 1080
-- layout, `key` for the term it shows, and what else it documents. Every control joins keyboard and gamepad
-- navigation: the context of its screen (`context` on the screen's canvas or card), at its `order`.
local theme = include("screens/lib/theme.lua")
local c, s = theme.colors, theme.sizes

local pieces = { theme = theme, colors = c, sizes = s }

pieces.Rect = theme.Rect
local rect = pieces.Rect

function pieces.Fill(inset)
  return RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -2 * (inset or 0), -2 * (inset or 0) } }
end
local fill = pieces.Fill

-- The component that keeps the label of its object in the language of the game.
function pieces.Term(key)
  return TextLabelLocalization { Key = key }
end

-- Where keyboard and gamepad navigation finds a control: its screen's context unless `context` names another, at
-- `order` (0 by default; equal orders keep the order of the screen).
local navigation = theme.Navigation

local function with(list, extra)
  if extra then list[#list + 1] = extra end
  return list
end

-- A text: `key` (a term) or `text` (set by code), `fontSize`, `align`, `tint`, and `fit` to shrink it to its
-- rectangle. A label that code fills has no term.
function pieces.Label(args)
  local components = {
    args.rect or rect(args, { 700, 60 }),
    Label {
      Text = args.text or "",
      FontSize = args.fontSize or s.body,
      Alignment = args.align or "MiddleCentre",
      LineSpacing = args.lineSpacing or s.lineSpacing,
      Tint = args.tint or c.ink,
      AutoSize = args.fit or false,
      MinFontSize = args.minFontSize or 20,
      MaxFontSize = args.fontSize or s.body,
      Markup = args.markup ~= false,
      RaycastTarget = false,
    },
  }
  if args.key then components[#components + 1] = pieces.Term(args.key) end
  return Object { name = args.name or "Text", active = args.active, components = components, children = args.children }
end

-- A heading with a thin rule beneath it.
function pieces.Heading(args)
  return Object {
    name = args.name or "Heading",
    components = { rect(args, { args.width or 720, 96 }) },
    children = {
      pieces.Label { name = "Text", key = args.key, text = args.text, fontSize = args.fontSize or s.title, fit = true,
                     minFontSize = 28, rect = RectTransform { AnchorMin = { 0, 0.35 }, AnchorMax = { 1, 1 }, SizeDelta = { 0, 0 } } },
      pieces.Rule { anchor = { 0.5, 0 }, at = { 0, 14 }, width = args.ruleWidth or 420 },
    },
  }
end

-- A thin ornamental rule: a hairline with a small lozenge in its middle. `width`, `tint`.
pieces.Rule = theme.Rule

-- The wash behind a control, which shows where the player is (gold) and what is pressed or selected (rust).
local function washColors()
  return { Normal = "#ffffff00", Highlighted = c.goldSoft, Pressed = c.rustSoft, Selected = c.selected,
           Disabled = "#ffffff00", FadeDuration = 0.1 }
end

-- A rust fleuron at a control's left edge, pointing at it while it holds the selection.
local function selectionMark()
  return Object {
    name = "SelectionMark",
    components = {
      RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 40, 40 }, AnchoredPosition = { 34, 0 } },
      Image { Source = "row_marker", Tint = c.rust, RaycastTarget = false },
      TirelButtonIcon { followVisibilityOnSelect = ".." },
    },
  }
end

-- A button of words: `key`, `onClick`, `size`, `fontSize`, `interactable`, `context` and `order`.
function pieces.TextButton(args)
  local size = args.size or { 560, 84 }
  return Object {
    name = args.name or "Button",
    components = with({
      rect(args, size),
      Image { Tint = "#ffffff" },
      Button { Interactable = args.interactable ~= false, TargetGraphic = ".", Colors = washColors(), OnClick = args.onClick },
    }, navigation(args)),
    children = {
      pieces.Label { name = "Text", key = args.key, text = args.text, fontSize = args.fontSize or s.heading, fit = true,
                     minFontSize = 22, rect = fill(12), tint = args.tint },
      pieces.Rule { anchor = { 0.5, 0 }, at = { 0, 4 }, width = size[1] * 0.5, tint = c.inkFaint },
      selectionMark(),
    },
  }
end

-- A switch with its caption: a small square that shows its mark while on. `key`, `onChanged`, `width`.
function pieces.Switch(args)
  local width = args.width or 700
  return Object {
    name = args.name or "Switch",
    components = with({
      rect(args, { width, 72 }),
      Image { Tint = "#ffffff" },
      Toggle { IsOn = args.isOn or false, TargetGraphic = ".", Colors = washColors(), Checkmark = "Box/Mark", OnValueChanged = args.onChanged },
    }, navigation(args)),
    children = {
      Object {
        name = "Box",
        components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 44, 44 }, AnchoredPosition = { 36, 0 } },
                       Image { Tint = c.ink, RaycastTarget = false } },
        children = {
          Object { name = "Paper", components = { fill(3), Image { Tint = c.paper, RaycastTarget = false } } },
          Object { name = "Mark", components = { fill(9), Image { Tint = c.rust, RaycastTarget = false } } },
        },
      },
      pieces.Label { name = "Text", key = args.key, text = args.text, align = "MiddleLeft", fit = true,
                     rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -96, 0 }, AnchoredPosition = { 40, 0 } } },
    },
  }
end

-- A volume slider with its caption above: `key`, `onChanged`, `width`.
function pieces.Slider(args)
  local width = args.width or 700
  return Object {
    name = args.name or "Slider",
    components = { rect(args, { width, 110 }) },
    children = {
      pieces.Label { name = "Caption", key = args.key, align = "MiddleLeft", fit = true,
                     rect = RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 44 } } },
      Object {
        name = "Track",
        components = with({
          RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0 }, Pivot = { 0.5, 0 }, SizeDelta = { -40, 64 }, AnchoredPosition = { 0, 0 } },
          Image { Tint = "#ffffff" },
          Slider { FillRect = "Line/Fill", HandleRect = "Handles/Handle", TargetGraphic = ".", Colors = washColors(), OnValueChanged = args.onChanged },
        }, navigation(args)),
        children = {
          Object {
            name = "Line",
            components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 1, 0.5 }, SizeDelta = { 0, 4 } }, Image { Tint = c.inkSoft, RaycastTarget = false } },
            children = { Object { name = "Fill", components = { fill(), Image { Tint = c.ink, RaycastTarget = false } } } },
          },
          Object {
            name = "Handles",
            components = { fill() },
            children = {
              Object {
                name = "Handle",
                components = { RectTransform { SizeDelta = { 28, 48 } }, Image { Tint = c.rust, RaycastTarget = false } },
              },
            },
          },
        },
      },
    },
  }
end

-- Two arrows and the value between them: `caption` (a term), `value` (the name of the label code fills), `left` and
-- `right` (the calls of the arrows), `width`, and `order` for the first arrow.
function pieces.Picker(args)
  local width = args.width or 700
  local function arrow(name, picture, x, onClick, order)
    return Object {
      name = name,
      components = with({
        -- Pivoted on its middle, so that the pop of a selection grows it in place and leaves the way down as it was.
        RectTransform { AnchorMin = { x, 0 }, AnchorMax = { x, 0 }, SizeDelta = { 80, 72 }, AnchoredPosition = { (0.5 - x) * 80, 36 } },
        Image { Tint = "#ffffff" },
        Button { TargetGraphic = ".", Colors = washColors(), OnClick = onClick },
      }, navigation { context = args.context, order = order }),
      children = { Object { name = "Glyph", components = { RectTransform { SizeDelta = { 40, 40 } }, Image { Source = picture, Tint = c.ink, RaycastTarget = false } } } },
    }
  end
  return Object {
    name = args.name or "Picker",
    components = { rect(args, { width, 120 }) },
    children = {
      pieces.Label { name = "Caption", key = args.caption, align = "MiddleLeft", fit = true,
                     rect = RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 44 } } },
      arrow("Left", "arrow_left", 0, args.left, args.order),
      pieces.Label { name = args.value or "Value", fontSize = s.body, fit = true,
                     rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0 }, Pivot = { 0.5, 0 }, SizeDelta = { -190, 72 } } },
      arrow("Right", "arrow_right", 1, args.right, args.order and args.order + 1),
    },
  }
end

-- The dark desk with the open book: `left` and `right` are the children of the two pages, in the page's own units.
function pieces.DeskWithBook(args)
  return theme.Desk { name = args.name, children = { theme.Book { left = args.left, right = args.right } } }
end

-- A card of paper over a shade that takes the presses meant for what lies beneath: `size`, `children` (laid inside
-- the card's margin, as "Card/Content"). While it is shown its controls are the only ones navigation reaches, in the
-- context `context` (by default the card's name); when it goes, the player is back where they were beneath it.
function pieces.CardOverShade(args)
  return Object {
    name = args.name or "Popup",
    active = args.active,
    components = with({ fill(), theme.ScreenContext(args.context or args.name or "Popup") }, args.component),
    children = { theme.Shade(), theme.Card { size = args.size, at = args.at, children = args.children } },
  }
end

-- A canvas over the window, scaled from the layout; `context` makes it a screen of its own for navigation.
function pieces.Canvas(args)
  return Object {
    name = args.name or "Canvas",
    components = with(with(with({ Canvas { SortOrder = args.order or 0, ReferenceResolution = s.layout, ScaleMode = "Expand" } },
                                args.context and theme.ScreenContext(args.context)), args.component), args.animator),
    children = args.children or {},
  }
end

return pieces
