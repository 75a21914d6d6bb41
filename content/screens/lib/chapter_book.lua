-- The open book that starts and ends a chapter, in one piece for both. The left page carries the chapter's title,
-- its subtitle and a text that pages by itself; the right page leafs through the book's pages with dots and arrows:
-- the final book's timeline first, the objectives by category, the hero's parameters, and the page with the button
-- that goes on. The book's controller fills them; here is only how they lie on the paper.
--
--   local chapter_book = include("screens/lib/chapter_book.lua")
--   return chapter_book {
--     final = false, name = "Ch1_ChapterStart", picture = "weir_dawn",
--     terms = { title = "...", subtitle = "...", description = "...", text = "...", next = "..." },
--     parameters = { "Will", "Curiosity", "Activity", "FamilyReputation" },
--   }
local theme = include("screens/lib/theme.lua")
local c, s = theme.colors, theme.sizes

local rect = theme.Rect

-- A label that code fills: `size`, `at`, `fontSize`, `align`, `tint`, `fit`, `paged`, `caps`.
local function label(name, args)
  local object = Object {
    name = name,
    components = {
      rect(args),
      Label {
        Text = "", FontSize = args.fontSize or s.body, Alignment = args.align or "MiddleCentre", Tint = args.tint or c.ink,
        LineSpacing = args.lineSpacing or s.lineSpacing, AutoSize = args.fit or false, MinFontSize = args.minFontSize or 20,
        MaxFontSize = args.fontSize or s.body, PageMode = args.paged or false, UpperCase = args.caps or false,
        RaycastTarget = false,
      },
      args.key and TextLabelLocalization { Key = args.key } or nil,
    },
  }
  return object
end

-- A small arrow of the left page's text, which the controller swaps between its live and its faint ring.
local function textArrow(name, side, x, method, root)
  return Object {
    name = name,
    components = {
      RectTransform { SizeDelta = { s.touch, s.touch }, AnchoredPosition = { x, -384 } },
      Image { Source = "button_ring", Tint = "#ffffff" },
      Button {
        TargetGraphic = ".",
        Colors = { Normal = "#ffffff", Highlighted = c.gold, Pressed = c.rust, Selected = c.gold, Disabled = "#ffffff",
                   FadeDuration = 0.1 },
        OnClick = { { target = "/" .. root, method = method } },
      },
    },
    children = {
      Object { name = "Icon", components = { theme.Fill(15), Image { Source = side == "left" and "arrow_left" or "arrow_right", Tint = c.ink, RaycastTarget = false } } },
    },
  }
end

-- A page of the right page: what `type` it is, and its rows laid from the top.
local function panel(name, type, children, spacing)
  return Object {
    name = name,
    active = false,
    components = {
      RectTransform { SizeDelta = { 720, 560 }, AnchoredPosition = { 0, -10 } },
      CaseOfYearPanelType { PanelType = type },
    },
    children = children,
  }
end

-- Where a page's rows go: a column from the top of the page.
local function rows(name, spacing, children)
  return Object {
    name = name,
    components = {
      theme.Fill(),
      VerticalLayoutGroup { Spacing = spacing or 8, ChildAlignment = "UpperCenter", ChildControlWidth = true, ChildControlHeight = false,
                            ChildForceExpandWidth = true, ChildForceExpandHeight = false },
    },
    children = children or {},
  }
end

-- One objective: a fleuron and its title, which the objective's row colours by whether it is earned.
local function objectiveRow()
  return Object {
    name = "ObjectiveRow",
    active = false,
    components = {
      RectTransform { SizeDelta = { 700, 66 } },
      LayoutElement { PreferredHeight = 66 },
      ObjectiveInitializer { ObjectiveName = "Title" },
    },
    children = {
      Object { name = "Marker", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 36, 36 }, AnchoredPosition = { 30, 0 } },
                                               Image { Source = "row_marker", Tint = c.rust, RaycastTarget = false } } },
      Object { name = "Title", components = {
        RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -84, 0 }, AnchoredPosition = { 34, 0 } },
        Label { Text = "", FontSize = s.body, Alignment = "MiddleLeft", Tint = c.ink, AutoSize = true, MinFontSize = 20, MaxFontSize = s.body,
                RaycastTarget = false },
      } },
      Object { name = "Underline", components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0 }, SizeDelta = { -60, 6 }, AnchoredPosition = { 10, 2 } },
                                                  Image { Source = "rule_plain", Tint = c.inkFaint, RaycastTarget = false } } },
    },
  }
end

-- A slider that only shows: a hairline, its inked part and a rust mark where the value stands.
local function gauge(name, active)
  return Object {
    name = name,
    active = active,
    components = {
      RectTransform { AnchorMin = { 1, 0.5 }, AnchorMax = { 1, 0.5 }, Pivot = { 1, 0.5 }, SizeDelta = { 230, 28 }, AnchoredPosition = { -70, 0 } },
      Slider { Interactable = false, FillRect = "Line/Fill", HandleRect = "Handles/Handle" },
    },
    children = {
      Object {
        name = "Line",
        components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 1, 0.5 }, SizeDelta = { 0, 4 } }, Image { Tint = c.inkFaint, RaycastTarget = false } },
        children = { Object { name = "Fill", components = { theme.Fill(), Image { Tint = c.ink, RaycastTarget = false } } } },
      },
      Object {
        name = "Handles",
        components = { theme.Fill() },
        children = { Object { name = "Handle", components = { RectTransform { SizeDelta = { 14, 28 } }, Image { Tint = c.rust, RaycastTarget = false } } } },
      },
    },
  }
end

-- One of the hero's parameters: its icon, its name with the word for where it stands, a gauge and the value.
local function parameterRow(parameter)
  return Object {
    name = parameter,
    components = {
      RectTransform { SizeDelta = { 700, 96 } },
      LayoutElement { PreferredHeight = 96 },
      ParameterGetSet { Parameter = parameter },
      ParameterComponent { Rect = ".", Parameter = ".", Icon = "Icon", Name = "Name", Descr = "Segment", TextValue = "Value",
                           SimpleSlider = "Gauge", TwoSideSlider = "TwoSidedGauge", ActiveSlider = "Gauge" },
    },
    children = {
      Object { name = "Icon", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 60, 60 }, AnchoredPosition = { 40, 0 } },
                                             Image { Tint = c.ink, RaycastTarget = false } } },
      Object { name = "Name", components = {
        RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, Pivot = { 0, 0.5 }, SizeDelta = { 300, 42 }, AnchoredPosition = { 86, 16 } },
        Label { Text = "", FontSize = s.body, Alignment = "MiddleLeft", Tint = c.ink, AutoSize = true, MinFontSize = 20, MaxFontSize = s.body, RaycastTarget = false },
      } },
      Object { name = "Segment", components = {
        RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, Pivot = { 0, 0.5 }, SizeDelta = { 300, 34 }, AnchoredPosition = { 86, -20 } },
        Label { Text = "", FontSize = s.small, Alignment = "MiddleLeft", Tint = c.rust, AutoSize = true, MinFontSize = 16, MaxFontSize = s.small, RaycastTarget = false },
      } },
      gauge("Gauge", true),
      gauge("TwoSidedGauge", false),
      Object { name = "Value", components = {
        RectTransform { AnchorMin = { 1, 0.5 }, AnchorMax = { 1, 0.5 }, Pivot = { 1, 0.5 }, SizeDelta = { 64, 72 }, AnchoredPosition = { -4, 0 } },
        Label { Text = "", FontSize = s.heading, Alignment = "MiddleRight", Tint = c.ink, RaycastTarget = false },
      } },
      Object { name = "Underline", components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0 }, SizeDelta = { -20, 6 }, AnchoredPosition = { 0, 2 } },
                                                  Image { Source = "rule_plain", Tint = c.inkFaint, RaycastTarget = false } } },
    },
  }
end

-- The year headers and entries of the final book's timeline, and the column they are copied into.
local function fade(path, from, to, length)
  return { length = length, tracks = { { path = path, component = "CanvasGroup", field = "Alpha", keys = { { 0, from }, { length, to, "OutQuad" } } } } }
end
local function revealed()
  return Animator {
    Controller = {
      parameters = { Play = "trigger" },
      default = "Waiting",
      states = { Waiting = { clip = fade(".", 0, 0, 0.01) }, Shown = { clip = fade(".", 0, 1, 0.45) } },
      transitions = { { from = "Waiting", to = "Shown", when = { "Play" } } },
    },
  }
end

local function timeline(root)
  local page = "/" .. root .. "/Fade/Desk/Book/RightPage/Content/Pages/TimeLinePanel/"
  return {
    Object {
      name = "Timeline",
      components = {
        RectTransform { SizeDelta = { 720, 540 }, AnchoredPosition = { 0, 0 } },
        ScrollRectFix { Content = "Viewport/Content", Viewport = "Viewport", Horizontal = false },
        TimelineController {
          enabled = false,
          _timelineComponent = page .. "Templates/Entry", _timelineYear = page .. "Templates/Year", _scroll = ".",
          _needScrollAnimation = true, _scrollAnimationSpeed = 2, _delimeter = page .. "Timeline/Viewport/Spine",
        },
      },
      children = {
        Object {
          name = "Viewport",
          components = { theme.Fill(), RectMask {} },
          children = {
            -- The thread the entries hang on, drawn only when there are entries.
            Object { name = "Spine", active = false, components = {
              RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 0, 1 }, SizeDelta = { 3, -20 }, AnchoredPosition = { 128, 0 } },
              Image { Tint = c.inkSoft, RaycastTarget = false } } },
            Object {
              name = "Content",
              components = {
                RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 95 } },
                VerticalLayoutGroup { Spacing = 0, ChildAlignment = "UpperCenter", ChildControlWidth = true, ChildControlHeight = false,
                                      ChildForceExpandWidth = true, ChildForceExpandHeight = false },
              },
            },
          },
        },
      },
    },
    Object {
      name = "Templates",
      active = false,
      components = { theme.Fill() },
      children = {
        Object {
          name = "Year",
          components = { RectTransform { SizeDelta = { 700, 95 } }, LayoutElement { PreferredHeight = 95 }, CanvasGroup { Alpha = 0 },
                         TimelineYearComponent { Value = "Value" }, revealed() },
          children = {
            Object { name = "Seal", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 120, 54 }, AnchoredPosition = { 68, 0 } },
                                                   Image { Source = "year_plate", Tint = "#ffffff", RaycastTarget = false } } },
            Object { name = "Value", components = {
              RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 110, 44 }, AnchoredPosition = { 68, 0 } },
              Label { Text = "", FontSize = s.body, Alignment = "MiddleCentre", Tint = c.paper, RaycastTarget = false } } },
            Object { name = "Rule", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 1, 0.5 }, SizeDelta = { -170, 24 }, AnchoredPosition = { 80, 0 } },
                                                   Image { Source = "rule", Tint = c.inkSoft, RaycastTarget = false } } },
          },
        },
        Object {
          name = "Entry",
          components = { RectTransform { SizeDelta = { 700, 95 } }, LayoutElement { PreferredHeight = 95 }, CanvasGroup { Alpha = 0 },
                         Image { Tint = "#ffffff00" },
                         Notification { EnterNotification = "SimpleNotificationEnter", ExitNotification = "SimpleNotificationExit" },
                         TimelineComponent { _icon = "Knot/Icon", _branchName = "Branch", _eventName = "Title" }, revealed() },
          children = {
            Object { name = "Knot", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 34, 34 }, AnchoredPosition = { 128, 0 } },
                                                   Image { Source = "dot", Tint = c.rust, RaycastTarget = false } },
                     children = { Object { name = "Icon", components = { theme.Fill(-8), Image { Tint = "#ffffff", RaycastTarget = false } } } } },
            Object { name = "Branch", components = {
              RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 1, 0.5 }, Pivot = { 0, 0.5 }, SizeDelta = { -190, 38 }, AnchoredPosition = { 170, 22 } },
              Label { Text = "", FontSize = s.small - 2, Alignment = "MiddleLeft", Tint = c.rust, UpperCase = true, RaycastTarget = false } } },
            Object { name = "Title", components = {
              RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 1, 0.5 }, Pivot = { 0, 0.5 }, SizeDelta = { -190, 44 }, AnchoredPosition = { 170, -14 } },
              Label { Text = "", FontSize = s.body, Alignment = "MiddleLeft", Tint = c.ink, AutoSize = true, MinFontSize = 20, MaxFontSize = s.body,
                      RaycastTarget = false } } },
          },
        },
      },
    },
  }
end

local function hide(root)
  local length = 0.6
  local shown = fade("Fade", 0, 1, length)
  local hidden = fade("Fade", 1, 0, length)
  hidden.events = { { time = length, method = root.controller .. ".EndHideAnimation", args = {} } }
  return Animator {
    Controller = {
      parameters = { Hide = "trigger" },
      default = "Shown",
      states = { Shown = { clip = shown }, Hidden = { clip = hidden } },
      transitions = { { from = "Shown", to = "Hidden", when = { "Hide" } } },
    },
  }
end

return function(book)
  local root = book.name
  local controller = book.final and "ChapterFinalWindowController" or "ChapterStartWindowController"
  local L = "/" .. root .. "/Fade/Desk/Book/LeftPage/Content/"
  local R = "/" .. root .. "/Fade/Desk/Book/RightPage/Content/"
  local P = R .. "Pages/"
  local call = function(method, args) return { { target = "/" .. root, method = controller .. "." .. method, args = args or {} } } end
  local t = book.terms

  -- ---- The left page
  local left = {
    label("Subtitle", { size = { 700, 44 }, at = { 0, 372 }, fontSize = s.small, tint = c.rust, caps = true, fit = true, minFontSize = 16 }),
    label("Title", { size = { 720, 84 }, at = { 0, 312 }, fontSize = 52, fit = true, minFontSize = 30 }),
    theme.Rule { at = { 0, 256 }, width = 460 },
    theme.PictureFrame { name = "Picture", picture = book.picture, size = { 560, 290 }, at = { 0, 96 } },
  }
  if book.final then
    left[#left + 1] = label("ShortDescription", { size = { 700, 60 }, at = { 0, -90 }, fontSize = s.small + 2, tint = c.inkSoft, fit = true, minFontSize = 18 })
    left[#left + 1] = label("Text", { size = { 700, 220 }, at = { 0, -236 }, align = "TopJustified", paged = true, fontSize = s.body - 2, key = t.text })
  else
    left[#left + 1] = label("ShortDescription", { size = { 700, 270 }, at = { 0, -200 }, align = "TopJustified", paged = true, fontSize = s.body - 2 })
  end
  left[#left + 1] = textArrow("TextPrevious", "left", -282, controller .. (book.final and ".PreviewPage" or ".PreviePage"), root)
  left[#left + 1] = textArrow("TextNext", "right", 282, controller .. ".NextPage", root)

  -- ---- The right page's pages
  local pages = {}
  if book.final then
    pages[#pages + 1] = panel("TimeLinePanel", "ObjectivePanel", timeline(root))
  end
  local categories = book.final and { "Person", "Family", "Work", "Final" } or { "Person", "Family", "Work", "FamilyFinals", "Final" }
  local kinds = { Person = "ObjectivePanelPerson", Family = "ObjectivePanelFamily", Work = "ObjectivePanelWork",
                  FamilyFinals = "ObjectivePanelFamilyFinals", Final = "ObjectivePanelFinal" }
  for _, category in ipairs(categories) do
    pages[#pages + 1] = panel(category .. "ObjectivesPanel", kinds[category], { rows("Rows", 4) })
  end
  local parameterRows = {}
  for i, parameter in ipairs(book.parameters or {}) do parameterRows[i] = parameterRow(parameter) end
  pages[#pages + 1] = panel("ParametersPanel", "ParameterPanel", { rows("Rows", 10, parameterRows) })
  pages[#pages + 1] = panel("NextButtonPanel", "NextButtonPanel", {
    theme.Ornament { picture = "emblem", size = { 230, 230 }, at = { 0, 130 } },
    Object { name = "Caption", components = { RectTransform { SizeDelta = { 640, 120 }, AnchoredPosition = { 0, -60 } },
      Label { Text = "", FontSize = s.body, Alignment = "MiddleCentre", Tint = c.inkSoft, AutoSize = true, MinFontSize = 20, MaxFontSize = s.body, RaycastTarget = false },
      TextLabelLocalization { Key = t.nextCaption } } },
    Object {
      name = "Go",
      components = {
        RectTransform { SizeDelta = { 460, 92 }, AnchoredPosition = { 0, -200 } },
        Image { Source = "year_plate", Tint = "#ffffff", Type = "Sliced", Border = { 14, 14, 14, 14 } },
        Button { TargetGraphic = ".", Colors = { Normal = "#ffffff", Highlighted = "#ffffffd9", Pressed = c.gold, Selected = c.goldSoft, Disabled = "#ffffff80", FadeDuration = 0.1 },
                 OnClick = call("NextSceneButton_Click", { "Fade/Desk/Book/RightPage/Content/Pages/NextButtonPanel/Go" }) },
        TirelControlItem { targetContext = "Game", orderIndex = 0 },
      },
      children = {
        Object { name = "Caption", components = { theme.Fill(14),
          Label { Text = "", FontSize = s.heading - 2, Alignment = "MiddleCentre", Tint = c.paper, AutoSize = true, MinFontSize = 20, MaxFontSize = s.heading - 2, RaycastTarget = false },
          TextLabelLocalization { Key = t.next } } },
      },
    },
  })

  local right = {
    Object {
      name = "PageDescription",
      components = { RectTransform { SizeDelta = { 740, 170 }, AnchoredPosition = { 0, 330 } }, CanvasGroup {} },
      children = {
        label("PageTitle", { size = { 720, 60 }, at = { 0, 44 }, fontSize = s.heading + 4, fit = true, minFontSize = 26 }),
        theme.Rule { at = { 0, 6 }, width = 380 },
        label("PageDescription", { size = { 720, 80 }, at = { 0, -50 }, fontSize = s.small, tint = c.inkSoft, fit = true, minFontSize = 16 }),
      },
    },
    Object { name = "Pages", components = { RectTransform { SizeDelta = { 740, 580 }, AnchoredPosition = { 0, -40 } } }, children = pages },
    Object {
      name = "Dots",
      components = {
        RectTransform { SizeDelta = { 420, 40 }, AnchoredPosition = { 0, -384 } },
        HorizontalLayoutGroup { Spacing = 20, ChildAlignment = "MiddleCenter", ChildControlWidth = false, ChildControlHeight = false,
                                ChildForceExpandWidth = false, ChildForceExpandHeight = false },
      },
      children = {
        Object {
          name = "Dot",
          components = { RectTransform { SizeDelta = { 22, 22 } }, LayoutElement { PreferredWidth = 22, PreferredHeight = 22 }, Image { Source = "dot", Tint = "#ffffff", RaycastTarget = false } },
          children = { Object { name = "Edge", components = { theme.Fill(), Image { Source = "dot_edge", Tint = c.ink, RaycastTarget = false } } } },
        },
      },
    },
    theme.PageArrow { side = "left", at = { -278, -384 }, onClick = call("PreviousButton_Click") },
    theme.PageArrow { side = "right", at = { 278, -384 }, onClick = call("NextButton_Click") },
    Object { name = "Templates", active = false, components = { theme.Fill() }, children = { objectiveRow() } },
  }

  local fields = {
    _pageTitle = t.title, _pageDescription = t.description,
    _firstPageTitle = t.firstPage .. ".Title", _firstPageDescription = t.firstPage .. ".Description",
    _secondPageTitle = "Book.ParametersPage.Title", _secondPageDescription = "Book.ParametersPage.Description",
    _thirdPageTitle = "Book.NewFeaturesPage.Title", _thirdPageDescription = "Book.NewFeaturesPage.Description",
    DotContainer = R .. "Dots", Dot = R .. "Dots/Dot",
    PersonObjectivesContainer = P .. "PersonObjectivesPanel/Rows", FamilyObjectivesContainer = P .. "FamilyObjectivesPanel/Rows",
    WorkObjectivesContainer = P .. "WorkObjectivesPanel/Rows", FinalObjectivesContainer = P .. "FinalObjectivesPanel/Rows",
    PersonObjectivesPanel = P .. "PersonObjectivesPanel", FamilyObjectivesPanel = P .. "FamilyObjectivesPanel",
    WorkObjectivesPanel = P .. "WorkObjectivesPanel", FinalObjectivesPanel = P .. "FinalObjectivesPanel",
    AnotherPanels = { P .. "ParametersPanel/Rows", P .. "NextButtonPanel" },
    Title = L .. "Title", ShortDescription = L .. "ShortDescription", PageTitle = R .. "PageDescription/PageTitle",
    PageDescription = R .. "PageDescription/PageDescription", PageDescriptionContainer = R .. "PageDescription",
    NextButton = R .. "NextPage", PreviousButton = R .. "PreviousPage",
    ChildhoodParameters = {},
    ActiveDotSize = { 1.5, 1.5 },
    _leftPage = L:sub(1, -2), _rightPage = R:sub(1, -2),
    _picture = L .. "Picture/Image",
    _activeButton = "button_ring", _disactiveButton = "button_ring_faint",
  }
  for i, parameter in ipairs(book.parameters or {}) do fields.ChildhoodParameters[i] = P .. "ParametersPanel/Rows/" .. parameter end
  if book.final then
    fields._subtitleKey = t.subtitle
    fields.Subtitle = L .. "Subtitle"
    fields.Text = L .. "Text"
    fields.TimeLinePanel = P .. "TimeLinePanel"
    fields.ObjectiveComponent = R .. "Templates/ObjectiveRow"
    fields.buttonLeft, fields.buttonRight = L .. "TextPrevious", L .. "TextNext"
  else
    fields._pageSubtitle = t.subtitle
    fields.PageSubtitle = L .. "Subtitle"
    fields.FamilyFinalsObjectivesContainer = P .. "FamilyFinalsObjectivesPanel/Rows"
    fields.FamilyFinalsObjectivesPanel = P .. "FamilyFinalsObjectivesPanel"
    fields.ObjectiveElement = R .. "Templates/ObjectiveRow"
    fields.shortDescriptionLeftButton, fields.shortDescriptionRightButton = L .. "TextPrevious", L .. "TextNext"
    fields.disActiveButton, fields.activeButton = fields._disactiveButton, fields._activeButton
    fields._disactiveButton, fields._activeButton = nil, nil
  end
  -- A further page counts when it holds anything: the parameter page's rows are its column's children.
  fields.AnotherPanels = { P .. "ParametersPanel", P .. "NextButtonPanel" }

  local component = book.final and ChapterFinalWindowController(fields) or ChapterStartWindowController(fields)
  return {
    Object {
      name = root,
      components = {
        Canvas { SortOrder = 0, ReferenceResolution = s.layout, ScaleMode = "Expand" },
        SceneStateMachine { StartChapterWindow = true },
        component,
        hide { controller = controller },
      },
      children = {
        Object {
          name = "Fade",
          components = { theme.Fill(), CanvasGroup {} },
          children = {
            theme.Desk {
              children = {
                theme.Book {
                  left = { Object { name = "Content", active = false, components = { theme.Fill() }, children = left } },
                  right = { Object { name = "Content", active = false, components = { theme.Fill() }, children = right } },
                },
              },
            },
          },
        },
      },
    },
  }
end
