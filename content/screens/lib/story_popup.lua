-- What the story's popups share: the shade over the book, a card of paper that fades in and out, captioned buttons,
-- page arrows and small rows of conditions. A popup's own component sits on its top object; its show and hide
-- animations call that component by name, as the popup's code expects:
--   story_popup.Popup {
--     name = "EventPopup", controller = EventPopupController { ... }, type = "EventPopupController",
--     shown = { "PlayShowPopupSfx", "SetButtonInteractable" },   -- called as the card has faded in
--     hiding = { "PlayHidePopupSfx" },                            -- called as it begins to fade out
--     closed = "DisactivePopup",                                  -- called once it has gone
--     size = { 1100, 760 }, children = { ... },                  -- laid on the card, in its own units
--   }
local theme = include("screens/lib/theme.lua")
local c, s = theme.colors, theme.sizes

local story_popup = { theme = theme, colors = c, sizes = s }

local rect = theme.Rect
story_popup.Rect = rect

local function calls(type, methods, time)
  local list = {}
  for i, method in ipairs(methods or {}) do list[i] = { time = time, method = type .. "." .. method, args = {} } end
  return list
end

local function fade(from, to, length, events)
  return {
    length = length,
    tracks = { { path = "Content", component = "CanvasGroup", field = "Alpha", keys = { { 0, from }, { length, to, "OutQuad" } } } },
    events = events,
  }
end

-- The popup: its top object with the controller and the animator, the shade, and the card that holds `children`.
-- `states`, `parameters` and `transitions` add to the animator (the event popup's death look).
function story_popup.Popup(args)
  local shownEvents = calls(args.type, args.shown, 0.35)
  local hideEvents = calls(args.type, args.hiding, 0)
  if args.closed then hideEvents[#hideEvents + 1] = { time = 0.3, method = args.type .. "." .. args.closed, args = {} } end
  local parameters = { Hide = "trigger" }
  for name, kind in pairs(args.parameters or {}) do parameters[name] = kind end
  local states = { Shown = { clip = fade(0, 1, 0.35, shownEvents) }, Hidden = { clip = fade(1, 0, 0.3, hideEvents) } }
  for name, state in pairs(args.states or {}) do states[name] = state end
  local transitions = { { from = "Shown", to = "Hidden", when = { "Hide" } } }
  for _, transition in ipairs(args.transitions or {}) do transitions[#transitions + 1] = transition end
  local components = { theme.Fill(), args.controller }
  for _, component in ipairs(args.components or {}) do components[#components + 1] = component end
  components[#components + 1] = Animator { Controller = { parameters = parameters, default = "Shown", states = states, transitions = transitions } }
  return Object {
    name = args.name,
    components = components,
    children = {
      Object {
        name = "Content",
        components = { theme.Fill(), CanvasGroup { Alpha = 0 } },
        children = { theme.Shade {}, theme.Card { size = args.size or { 1100, 760 }, children = args.children } },
      },
    },
  }
end

-- A text the popup's code fills: `name`, `at`, `size`, `fontSize`, `align`, `tint`, `upper`, `fit`, `paged`.
function story_popup.Text(args)
  return Object {
    name = args.name or "Text",
    active = args.active,
    components = {
      args.rect or rect(args, { 700, 60 }),
      Label {
        Text = args.text or "",
        FontSize = args.fontSize or s.body,
        Alignment = args.align or "MiddleCentre",
        LineSpacing = args.lineSpacing or s.lineSpacing,
        Tint = args.tint or c.ink,
        UpperCase = args.upper or false,
        AutoSize = args.fit or false,
        MinFontSize = args.minFontSize or 18,
        MaxFontSize = args.fontSize or s.body,
        PageMode = args.paged or false,
        RaycastTarget = false,
      },
    },
    children = args.children,
  }
end

-- A text of its own term, translated as the language changes.
function story_popup.Term(args)
  local label = story_popup.Text(args)
  label.components[#label.components + 1] = TextLabelLocalization { Key = args.key }
  return label
end

-- A heading: the title's text above a thin rule. `name` of the text's object is "Text" inside `name`.
function story_popup.Title(args)
  return theme.PageTitle { name = args.name or "Title", anchor = args.anchor or { 0.5, 1 }, pivot = { 0.5, 1 }, at = args.at or { 0, -6 },
                           width = args.width or 860, fontSize = args.fontSize or s.heading + 4, ruleWidth = args.ruleWidth or 360 }
end

-- A captioned button: rust with paper letters when it acts, paper with ink when it steps back. `name`, `key` (the
-- caption's term), `at`, `size`, `anchor`, `method` (a "Type.Method" on `target`, the popup's top object by its
-- path) with its `args`, `interactable`, `active`.
function story_popup.Button(args)
  local acts = args.acts ~= false
  return Object {
    name = args.name,
    active = args.active,
    components = {
      rect({ anchor = args.anchor or { 0.5, 0 }, at = args.at or { 0, 64 }, size = args.size }, { 330, 84 }),
      Image { Tint = acts and c.rust or c.paperShade },
      Button {
        Interactable = args.interactable ~= false,
        TargetGraphic = ".",
        Colors = { Normal = "#ffffff", Highlighted = "#ffffffd9", Pressed = c.gold, Selected = c.goldSoft, Disabled = "#ffffff80",
                   FadeDuration = 0.1 },
        OnClick = args.method and { { target = args.target, method = args.method, args = args.args } } or nil,
      },
    },
    children = {
      Object {
        name = "Caption",
        components = {
          theme.Fill(14),
          Label { FontSize = s.body, Alignment = "MiddleCentre", Tint = acts and c.paper or c.ink, AutoSize = true,
                  MinFontSize = 20, MaxFontSize = s.body, RaycastTarget = false },
          TextLabelLocalization { Key = args.key },
        },
      },
    },
  }
end

-- A picture in the book's frame, on one object with its frame, so that hiding the picture hides the frame too.
-- `name`, `at`, `size`, `anchor`, `picture`.
function story_popup.Picture(args)
  return Object {
    name = args.name or "Picture",
    components = { rect(args, { 560, 420 }), Image { Source = args.picture or "", Tint = "#ffffff", RaycastTarget = false } },
    children = {
      Object { name = "Frame", components = { theme.Fill(-14), Image { Source = "frame", Tint = c.ink, Type = "Sliced", Border = { 28, 28, 28, 28 },
                                                                       FillCenter = false, RaycastTarget = false } } },
    },
  }
end

-- A row of a condition, hidden, for the code to copy: an icon, a name, an operator and a value side by side.
-- `name`, `component` (a constructor of the row's holder, given the paths of its parts), `size`, `icon` (its size).
function story_popup.ConditionRow(args)
  local size = args.size or { 860, 60 }
  local icon = args.icon or 48
  local width = size[1]
  return Object {
    name = args.name,
    active = false,
    components = {
      RectTransform { SizeDelta = size },
      LayoutElement { PreferredWidth = size[1], PreferredHeight = size[2] },
      args.component { Rect = ".", Icon = "Icon", Name = "Name", Operation = "Operation", TextValue = "TextValue" },
    },
    children = {
      Object { name = "Icon", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, Pivot = { 0, 0.5 }, SizeDelta = { icon, icon } },
                                             Image { Tint = c.ink, PreserveAspect = true, RaycastTarget = false } } },
      story_popup.Text { name = "Name", align = "MiddleLeft", fit = true, fontSize = s.small + 2,
                         rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 0, 1 }, Pivot = { 0, 0.5 }, SizeDelta = { width * 0.5 - icon - 16, 0 }, AnchoredPosition = { icon + 16, 0 } } },
      story_popup.Text { name = "Operation", fit = true, fontSize = s.small + 2, tint = c.rust,
                         rect = RectTransform { AnchorMin = { 0.5, 0 }, AnchorMax = { 0.5, 1 }, Pivot = { 0, 0.5 }, SizeDelta = { width * 0.18, 0 }, AnchoredPosition = { 0, 0 } } },
      story_popup.Text { name = "TextValue", align = "MiddleRight", fit = true, fontSize = s.small + 2,
                         rect = RectTransform { AnchorMin = { 1, 0 }, AnchorMax = { 1, 1 }, Pivot = { 1, 0.5 }, SizeDelta = { width * 0.32, 0 } } },
      Object { name = "Rule", components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0 }, SizeDelta = { 0, 4 } },
                                             Image { Source = "rule_plain", Tint = c.inkFaint, RaycastTarget = false } } },
    },
  }
end

-- A column that stacks its children from the top: `name`, `at`, `size`, `anchor`, `spacing`, `children`.
function story_popup.Column(args)
  return Object {
    name = args.name,
    components = {
      rect(args, { 860, 400 }),
      VerticalLayoutGroup { Spacing = args.spacing or 10, ChildAlignment = args.align or "UpperCenter", ChildControlWidth = false, ChildControlHeight = false,
                            ChildForceExpandWidth = false, ChildForceExpandHeight = false },
    },
    children = args.children,
  }
end

return story_popup
