-- The tooltip views, laid over everything under the window manager's dialog canvas. The tooltip handler finds each
-- by its name, fills it, places it and shows it; each is a leaf of paper that grows with what it holds and shrinks
-- to the canvas when it would be taller.
--
--   local tooltips = include("screens/lib/tooltips.lua")
--   tooltips.Views()      -- the views, laid in the 1920 x 1080 area that every window shape shows whole
--   tooltips.Handler()    -- the handler, beside the window manager
--
-- The two tooltips of a selected answer stand over the left page, so that the answers and their confirm seal on the
-- right page stay free to press: the consequences in the page's middle, the conditions beside them, and in their
-- place (moved 490 to the right) when an answer shows no consequences.
local theme = include("screens/lib/theme.lua")
local c, s = theme.colors, theme.sizes

local tooltips = {}

local width = 460      -- the answer tooltips
local inner = width - 64
local rowHeight = 54
local textSize = 24

-- ---- Small pieces

local function box(args) return theme.Rect(args, { 100, 100 }) end

local function label(args)
  local components = {
    args.rect or box(args),
    Label {
      Text = args.text or "",
      FontSize = args.fontSize or textSize,
      Alignment = args.align or "MiddleLeft",
      Tint = args.tint or c.ink,
      UpperCase = args.upper or false,
      Wrap = args.wrap ~= false,
      AutoSize = args.fit or false,
      MinFontSize = args.minFontSize or 14,
      MaxFontSize = args.fontSize or textSize,
      LineSpacing = 1.1,
      RaycastTarget = false,
    },
  }
  if args.height then components[#components + 1] = LayoutElement { MinHeight = args.height, PreferredHeight = args.height } end
  if args.term then components[#components + 1] = TextLabelLocalization { Key = args.term } end
  return Object { name = args.name or "Text", active = args.active, components = components, children = args.children }
end

local function picture(args)
  local components = { args.rect or box(args), Image { Source = args.picture, Tint = args.tint or "#ffffff", PreserveAspect = true, RaycastTarget = false } }
  if args.height then components[#components + 1] = LayoutElement { MinHeight = args.height, PreferredHeight = args.height } end
  return Object { name = args.name, active = args.active, components = components, children = args.children }
end

-- A thin rule across a tooltip, in the flow of its rows.
local function rule(name, ruleWidth)
  return Object {
    name = name or "Rule",
    components = { box { size = { ruleWidth or 260, 20 } }, LayoutElement { MinHeight = 20, PreferredHeight = 20 } },
    children = { theme.Rule { width = ruleWidth or 260, tint = c.inkSoft } },
  }
end

-- A column that stacks its children and takes their height: `spacing`, `padding` (left, top, right, bottom).
local function column(args)
  return Object {
    name = args.name,
    active = args.active,
    components = {
      args.rect or box { size = { args.width or width, 10 } },
      VerticalLayoutGroup {
        Padding = args.padding or { 0, 0, 0, 0 },
        Spacing = args.spacing or 4,
        ChildAlignment = args.align or "UpperCenter",
        ChildControlWidth = true,
        ChildControlHeight = true,
        ChildForceExpandWidth = true,
        ChildForceExpandHeight = false,
      },
    },
    children = args.children or {},
  }
end

-- The leaf of paper a tooltip is printed on: it stacks its children inside its margin and grows with them. `view`
-- is the tooltip's own component, `at` where it stands, `pivot`.
local function leaf(args)
  -- The leaf is drawn in plain ink and paper, so that its edges stay one hairline whatever the window's scale: the
  -- ink shows as a border round the paper, and the corner ornaments carry the inner rules.
  local children = {
    Object {
      name = "Shadow",
      components = { box { anchor = { 0, 0 }, anchorMax = { 1, 1 }, size = { 48, 48 }, at = { 0, -8 } }, LayoutElement { IgnoreLayout = true },
                     Image { Source = "card_shadow", Tint = "#ffffff", Type = "Sliced", Border = { 48, 48, 48, 48 }, FillCenter = false, RaycastTarget = false } },
    },
    Object {
      name = "Edge",
      components = { box { anchor = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } }, LayoutElement { IgnoreLayout = true }, Image { Tint = c.ink } },
    },
    Object {
      name = "Paper",
      components = { box { anchor = { 0, 0 }, anchorMax = { 1, 1 }, size = { -6, -6 } }, LayoutElement { IgnoreLayout = true }, Image { Tint = c.paper } },
    },
  }
  for i, corner in ipairs({ { 0, 1, "tl" }, { 1, 1, "tr" }, { 0, 0, "bl" }, { 1, 0, "br" } }) do
    local x, y = corner[1], corner[2]
    children[#children + 1] = Object {
      name = "Corner" .. i,
      components = {
        RectTransform { AnchorMin = { x, y }, AnchorMax = { x, y }, Pivot = { x, y }, SizeDelta = { 40, 40 },
                        AnchoredPosition = { (1 - 2 * x) * 10, (1 - 2 * y) * 10 } },
        LayoutElement { IgnoreLayout = true },
        Image { Source = "corner_" .. corner[3], Tint = c.ink, RaycastTarget = false },
      },
    }
  end
  for _, child in ipairs(args.children or {}) do children[#children + 1] = child end
  local components = {
    box { at = args.at, pivot = args.pivot, size = { args.width or width, 200 } },
    CanvasGroup {},
    VerticalLayoutGroup {
      Padding = args.padding or { 32, 34, 32, 36 },
      Spacing = args.spacing or 6,
      ChildAlignment = "UpperCenter",
      ChildControlWidth = true,
      ChildControlHeight = true,
      ChildForceExpandWidth = true,
      ChildForceExpandHeight = false,
    },
    ContentSizeFitter { VerticalFit = "PreferredSize" },
  }
  for _, component in ipairs(args.view) do components[#components + 1] = component end
  return Object { name = args.name, active = args.active or false, components = components, children = children }
end

-- The headline of a tooltip: a heading in ink over a rule.
local function heading(name, args)
  args = args or {}
  return label { name = name, term = args.term, text = args.text, fontSize = args.fontSize or s.heading - 6, align = "MiddleCentre",
                 height = args.height or 52, fit = true, minFontSize = 20, tint = args.tint }
end

-- ---- The rows of the answer tooltips

-- One row: the gain or loss marker, the icon, the name and the value. `status` rows give the value more room, as a
-- status is a word rather than a number.
local function conditionRow(name, status)
  local valueWidth = status and 190 or 130
  return Object {
    name = name,
    components = {
      box { size = { inner, rowHeight } },
      LayoutElement { MinHeight = rowHeight, PreferredHeight = rowHeight },
      ConsequenceComponent {
        RectTransform = ".",
        Row = "Marker/Sign",
        Icon = "Disc/Icon",
        ParamName = "Name",
        ParamNameStrikethrough = "Name/Struck",
        Value = "Value",
      },
    },
    children = {
      Object {
        name = "Marker",
        components = { box { anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = { 0, 0 }, size = { 24, 24 } } },
        children = { picture { name = "Sign", picture = "tooltip_gain", rect = theme.Fill(0), tint = c.rust } },
      },
      -- Icons and portraits are drawn in white: each stands on a disc of ink, as a seal's face does.
      Object {
        name = "Disc",
        components = { box { anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = { 28, 0 }, size = { 38, 38 } },
                       Image { Source = "dot", Tint = c.ink, RaycastTarget = false } },
        children = { picture { name = "Icon", picture = "param_will", rect = theme.Fill(5) } },
      },
      label {
        name = "Name",
        rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, Pivot = { 0, 0.5 }, SizeDelta = { -(76 + valueWidth), 0 },
                               AnchoredPosition = { 76, 0 } },
        fit = true,
        children = {
          label { name = "Struck", active = false, rect = theme.Fill(0), fit = true, tint = c.ink },
        },
      },
      label { name = "Value", anchor = { 1, 0.5 }, pivot = { 1, 0.5 }, at = { 0, 0 }, size = { valueWidth, rowHeight },
              align = "MiddleRight", wrap = false, fit = true, fontSize = textSize - 2 },
    },
  }
end

local function templates()
  return Object {
    name = "Templates",
    active = false,
    components = { box { size = { inner, rowHeight } }, LayoutElement { IgnoreLayout = true } },
    children = { conditionRow("ConditionRow"), conditionRow("ConsequenceRow"), conditionRow("StatusRow", true) },
  }
end

-- The eight category sections of a side ("Condition" or "Consequence"), in the order of the view's fields. Each
-- section's container holds its header first, then the rows the handler adds.
local sections = { "Empire", "War", "Work", "Family", "Soul", "Character", "Objective", "Relations" }

local function sectionObjects(side)
  local list = {}
  for i, section in ipairs(sections) do
    list[i] = Object {
      name = side .. section,
      components = { box { size = { inner, 10 } }, VerticalLayoutGroup { ChildControlWidth = true, ChildControlHeight = true, ChildForceExpandWidth = true } },
      children = {
        column {
          name = "Rows",
          spacing = 2,
          width = inner,
          children = { label { name = "Header", term = "Tooltip.Section." .. section, fontSize = s.small - 4, upper = true,
                               tint = c.rust, height = 30, align = "BottomLeft" } },
        },
      },
    }
  end
  return list
end

-- The view's fields that name the sections of a side.
local function sectionFields(fields, side, at)
  for _, section in ipairs(sections) do
    fields[side .. section] = at .. side .. section
    fields[side .. section .. "ElementsContainer"] = at .. side .. section .. "/Rows"
  end
  return fields
end

local function alternatives()
  return {
    label { name = "Alternatives", term = "Tooltip.Alternatives", fontSize = s.small - 4, upper = true, tint = c.rust, height = 30, align = "BottomLeft" },
    column { name = "AlternativesList", spacing = 2, width = inner },
  }
end

-- What an answer needs: the headline says whether it is met, the rows are sorted by category, and the
-- alternatives, of which any one will do, come last.
function tooltips.ConditionTooltip()
  local children = { templates(), heading("Headline", { fontSize = s.small + 2, height = 40, tint = c.rust }), rule() }
  for _, section in ipairs(sectionObjects("Condition")) do children[#children + 1] = section end
  for _, part in ipairs(alternatives()) do children[#children + 1] = part end
  return leaf {
    name = "ConditionTooltip",
    at = { -700, -20 },
    view = {
      ConditionTooltipComponent(sectionFields({
        OrConditionTitle = "Alternatives",
        ConditionTitle = "Headline",
        ConditionComponent = "Templates/ConditionRow",
        StatusComponent = "Templates/StatusRow",
        OrConditionElementsContainer = "AlternativesList",
      }, "Condition", "")),
    },
    children = children,
  }
end

-- What choosing an answer will change: its text as the title, then the changes by category, each with its gain or
-- loss marker. The condition half is there for the fields that name it and stays hidden.
function tooltips.BigConsequenceTooltip()
  local conditionHalf = { templates() }
  for _, section in ipairs(sectionObjects("Condition")) do conditionHalf[#conditionHalf + 1] = section end
  for _, part in ipairs(alternatives()) do conditionHalf[#conditionHalf + 1] = part end
  conditionHalf[#conditionHalf + 1] = label { name = "ConditionTitle", height = 30 }
  local consequenceHalf = { label { name = "Heading", term = "Tooltip.Consequences", fontSize = s.small - 2, upper = true,
                                    align = "MiddleCentre", tint = c.rust, height = 30 }, rule("RuleBelow") }
  for _, section in ipairs(sectionObjects("Consequence")) do consequenceHalf[#consequenceHalf + 1] = section end
  local fields = {
    Title = "Title",
    Condition = "Condition",
    OrConditionTitle = "Condition/Alternatives",
    Consequence = "Consequence",
    Description = "Description",
    PositiveRow = "tooltip_gain",
    NegativeRow = "tooltip_loss",
    ConditionTitle = "Condition/ConditionTitle",
    ConditionComponent = "Condition/Templates/ConditionRow",
    ConsequenceComponent = "Condition/Templates/ConsequenceRow",
    StatusComponent = "Condition/Templates/StatusRow",
    OrConditionElementsContainer = "Condition/AlternativesList",
  }
  sectionFields(fields, "Condition", "Condition/")
  sectionFields(fields, "Consequence", "Consequence/")
  return leaf {
    name = "BigConsequenceTooltip",
    at = { -220, -20 },
    view = { BigConsequenceTooltipComponent(fields) },
    children = {
      label { name = "Title", fontSize = textSize, align = "MiddleCentre", height = 64, fit = true, minFontSize = 16 },
      column { name = "Condition", active = false, width = inner, children = conditionHalf },
      column { name = "Consequence", width = inner, children = consequenceHalf },
      Object { name = "Description", active = false,
               components = { box { size = { inner, 10 } }, ConsequenceTooltipDescriptionComponent { Description = "Text" } },
               children = { label { name = "Text" } } },
    },
  }
end

-- ---- Objectives and events

local function objectiveRow(name)
  return Object {
    name = name,
    components = {
      box { size = { 520, 36 } },
      LayoutElement { MinHeight = 36, PreferredHeight = 36 },
      ObjectiveConditionComponent { ParamIcon = "Icon", ParamName = "Name", Operator = "Operator", ParamValue = "Value" },
    },
    children = {
      picture { name = "Icon", picture = "param_will", anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, size = { 30, 30 } },
      label { name = "Name", anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = { 40, 0 }, size = { 290, 36 }, wrap = false, fit = true },
      label { name = "Operator", anchor = { 0, 0.5 }, pivot = { 0.5, 0.5 }, at = { 350, 0 }, size = { 40, 36 }, align = "MiddleCentre" },
      label { name = "Value", anchor = { 1, 0.5 }, pivot = { 1, 0.5 }, size = { 150, 36 }, align = "MiddleRight", wrap = false, fit = true },
    },
  }
end

-- An objective (its picture, title, icon and description, and what reaching it takes) or a game event (picture,
-- title and description). It stands in the middle and opens away from the side that asked for it.
local function objectiveTooltip(name)
  local objectiveWidth = 600
  return leaf {
    name = name,
    at = { 0, -20 },
    width = objectiveWidth,
    view = {
      ObjectiveTooltipComponent {
        Title = "Heading/Title",
        ObjectiveConditionComponent = "Templates/ConditionRow",
        ObjectiveStatusConditionComponent = "Templates/StatusRow",
        ConditionBlock = "ConditionBlock",
        ConditionContainer = "ConditionBlock/Conditions",
        OrConditionContainer = "ConditionBlock/Alternatives",
        ObjectiveIcon = "Heading/Icon",
        ObjectivePicture = "Picture/Frame/Image",
        Description = "Description",
      },
    },
    children = {
      Object { name = "Templates", active = false, components = { box { size = { 520, 36 } }, LayoutElement { IgnoreLayout = true } },
               children = { objectiveRow("ConditionRow"), objectiveRow("StatusRow") } },
      -- The picture keeps the story's 4:3, in a frame in the leaf's middle.
      Object {
        name = "Picture",
        components = { box { size = { objectiveWidth - 64, 300 } }, LayoutElement { MinHeight = 300, PreferredHeight = 300 } },
        children = {
          Object {
            name = "Frame",
            components = { box { size = { 400, 300 } } },
            children = {
              picture { name = "Image", picture = "weir_dawn", rect = theme.Fill(10) },
              Object { name = "Rule", components = { theme.Fill(0), Image { Source = "frame", Tint = c.ink, Type = "Sliced", Border = { 28, 28, 28, 28 }, FillCenter = false, RaycastTarget = false } } },
            },
          },
        },
      },
      Object {
        name = "Heading",
        components = { box { size = { objectiveWidth - 80, 60 } }, LayoutElement { MinHeight = 60, PreferredHeight = 60 } },
        children = {
          picture { name = "Icon", picture = "destiny", anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, size = { 48, 48 }, tint = c.ink },
          label { name = "Title", rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -120, 0 } },
                  fontSize = s.heading - 4, align = "MiddleCentre", fit = true, minFontSize = 20, wrap = false },
        },
      },
      rule("Rule", 320),
      label { name = "Description", fontSize = textSize, align = "TopJustified", size = { objectiveWidth - 80, 60 } },
      column {
        name = "ConditionBlock",
        width = objectiveWidth - 80,
        spacing = 2,
        children = {
          label { name = "Heading", term = "Tooltip.Reaching", fontSize = s.small - 4, upper = true, tint = c.rust, height = 34, align = "BottomLeft" },
          column { name = "Conditions", width = objectiveWidth - 80, spacing = 2 },
          column { name = "Alternatives", width = objectiveWidth - 80, spacing = 2, active = false,
                   children = { label { name = "Header", term = "Tooltip.Alternatives", fontSize = s.small - 4, upper = true, tint = c.rust, height = 30, align = "BottomLeft" } } },
        },
      },
    },
  }
end

function tooltips.ObjectiveTooltip() return objectiveTooltip("ObjectiveTooltip") end
function tooltips.EventTooltip() return objectiveTooltip("EventTooltip") end

-- ---- People and parameters

-- A character: portrait (with a skull when dead), name and role, relation and status, and who they are.
function tooltips.RelationTooltip()
  local relationWidth = 560
  return leaf {
    name = "RelationTooltip",
    at = { 420, -20 },
    width = relationWidth,
    view = {
      RelationTooltipComponent {
        _name = "Head/Name",
        _portret = "Head/Portrait",
        _scullImage = "Head/Portrait/Skull",
        _whoIsValue = "Head/Role",
        _relationText = "Info/Relation/Label",
        _relationValue = "Info/Relation/Value",
        _statusText = "Info/Status/Label",
        _statusValue = "Info/Status/Value",
        _characterDescription = "Description",
        _infoPanel = "Info",
      },
    },
    children = {
      Object {
        name = "Head",
        components = { box { size = { relationWidth - 80, 150 } }, LayoutElement { MinHeight = 150, PreferredHeight = 150 } },
        children = {
          Object {
            name = "Portrait",
            components = { box { anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, size = { 140, 140 } }, Image { Source = "portrait_kip", Tint = "#ffffff", PreserveAspect = true, RaycastTarget = false } },
            children = {
              Object { name = "Frame", components = { theme.Fill(-4), Image { Source = "frame", Tint = c.ink, Type = "Sliced", Border = { 28, 28, 28, 28 }, FillCenter = false, RaycastTarget = false } } },
              picture { name = "Skull", active = false, picture = "skull", anchor = { 1, 0 }, pivot = { 1, 0 }, at = { -6, 6 }, size = { 52, 52 }, tint = c.ink },
            },
          },
          label { name = "Name", anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = { 164, 22 }, size = { relationWidth - 80 - 164, 56 },
                  fontSize = s.heading - 4, fit = true, minFontSize = 20, wrap = false },
          label { name = "Role", anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = { 164, -28 }, size = { relationWidth - 80 - 164, 40 },
                  fontSize = textSize, tint = c.rust, upper = true },
        },
      },
      rule("Rule", 360),
      column {
        name = "Info",
        width = relationWidth - 80,
        spacing = 2,
        children = {
          Object { name = "Relation", components = { box { size = { relationWidth - 80, 38 } }, LayoutElement { MinHeight = 38, PreferredHeight = 38 } },
                   children = { label { name = "Label", anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, size = { 180, 38 }, tint = c.inkSoft, fit = true, wrap = false },
                                label { name = "Value", anchor = { 1, 0.5 }, pivot = { 1, 0.5 }, size = { relationWidth - 80 - 190, 38 }, align = "MiddleRight", fit = true, wrap = false } } },
          Object { name = "Status", components = { box { size = { relationWidth - 80, 38 } }, LayoutElement { MinHeight = 38, PreferredHeight = 38 } },
                   children = { label { name = "Label", anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, size = { 180, 38 }, tint = c.inkSoft, fit = true, wrap = false },
                                label { name = "Value", anchor = { 1, 0.5 }, pivot = { 1, 0.5 }, size = { relationWidth - 80 - 190, 38 }, align = "MiddleRight", fit = true, wrap = false } } },
        },
      },
      label { name = "Description", fontSize = textSize, align = "TopJustified", size = { relationWidth - 80, 60 } },
    },
  }
end

-- A parameter: its icon and name, what it means, and one row per segment of its scale with the hero's in red.
function tooltips.ParameterValueTooltip()
  local parameterWidth = 560
  return leaf {
    name = "ParameterValueTooltip",
    at = { 0, -20 },
    width = parameterWidth,
    view = {
      ParameterValueTooltipComponent { Icon = "Head/Icon", Title = "Head/Title", Description = "Description", Row = "Templates/Scale", Parent = "Scales" },
    },
    children = {
      Object { name = "Templates", active = false, components = { box { size = { parameterWidth - 80, 40 } }, LayoutElement { IgnoreLayout = true } },
               children = {
                 Object {
                   name = "Scale",
                   components = { box { size = { parameterWidth - 80, 40 } }, LayoutElement { MinHeight = 40, PreferredHeight = 40 },
                                  ScaleComponent { Panel = ".", Marks = "Marks", Value = "Value", Description = "Description", Rect = "." } },
                   children = {
                     picture { name = "Marks", picture = "row_marker", anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, size = { 24, 24 }, tint = c.rust },
                     label { name = "Value", anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = { 36, 0 }, size = { 140, 40 }, fontSize = textSize + 2, wrap = false },
                     label { name = "Description", anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = { 190, 0 }, size = { parameterWidth - 80 - 190, 40 }, wrap = false, fit = true, fontSize = textSize + 2 },
                   },
                 },
               } },
      Object {
        name = "Head",
        components = { box { size = { parameterWidth - 80, 64 } }, LayoutElement { MinHeight = 64, PreferredHeight = 64 } },
        children = {
          picture { name = "Icon", picture = "param_will", anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, size = { 56, 56 }, tint = c.ink },
          label { name = "Title", rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -140, 0 } },
                  fontSize = s.heading - 4, align = "MiddleCentre", fit = true, minFontSize = 20, wrap = false },
        },
      },
      rule("Rule", 320),
      label { name = "Description", fontSize = textSize, align = "TopJustified", size = { parameterWidth - 80, 60 } },
      column { name = "Scales", width = parameterWidth - 80, spacing = 0 },
    },
  }
end

-- ---- Plain tooltips

-- A title over a text: the HUD's and the help buttons' tooltip.
function tooltips.TooltipWithTitle()
  local plainWidth = 560
  -- It hangs from its top edge, so that a help button's tooltip can stand clear above or below the button.
  return leaf {
    name = "TooltipWithTitle",
    at = { 0, 260 },
    pivot = { 0.5, 1 },
    width = plainWidth,
    view = { TooltipWithTitleComponent { Title = "Title", MainText = "MainText" } },
    children = {
      heading("Title"),
      rule("Rule", 320),
      label { name = "MainText", fontSize = textSize, align = "TopJustified", size = { plainWidth - 80, 60 } },
    },
  }
end

-- One line of text beside what asked for it: the HUD's locked buttons. It hangs from the point it is given.
function tooltips.SimpleTooltip()
  return leaf {
    name = "Simple_tooltip",
    active = true,
    at = { 0, 0 },
    pivot = { 0.5, 1 },
    width = 380,
    padding = { 32, 24, 32, 26 },
    view = { SimpleTooltip { BodyText = "Text", Text = "Text" } },
    children = { label { name = "Text", fontSize = textSize, align = "MiddleCentre", size = { 316, 40 } } },
  }
end

-- All the views, in one area the size of the layout, centred on the canvas, so that each stands inside the part
-- of the window that every shape shows.
function tooltips.Views()
  return Object {
    name = "Tooltips",
    components = { RectTransform { SizeDelta = s.layout } },
    children = {
      tooltips.ConditionTooltip(),
      tooltips.BigConsequenceTooltip(),
      tooltips.ObjectiveTooltip(),
      tooltips.EventTooltip(),
      tooltips.RelationTooltip(),
      tooltips.ParameterValueTooltip(),
      tooltips.TooltipWithTitle(),
      tooltips.SimpleTooltip(),
    },
  }
end

-- The window manager's fields that register the views, from the window manager's object.
function tooltips.Fields(fields, at)
  for field, view in pairs({
    ConditionTooltip = "ConditionTooltip", BigConsequenceTooltip = "BigConsequenceTooltip", ObjectiveTooltip = "ObjectiveTooltip",
    EventTooltip = "EventTooltip", RelationTooltip = "RelationTooltip", ParameterValueTooltip = "ParameterValueTooltip",
    TooltipWithTitle = "TooltipWithTitle", SimpleTooltip = "Simple_tooltip",
  }) do
    fields[field] = at .. "/" .. view
  end
  return fields
end

return tooltips
