-- The windows of a death, laid over the story as popups of the window manager:
--   death.Window { number = 1, pages = 3, choices = { { pages = 2 }, { pages = 2 } } }
-- tells the death on pages of the terms "Death<n>.Text_<k>", offers its choices ("Death<n>.Choice_<c>", described by
-- "Death<n>.ChoiceDescription_<c>") and shows the chosen one's pages ("Death<n>.Resolve_<c>_<k>"), whose continue
-- button closes the window. A fourth-death choice names `way` ("on", "restart" or "end"): the first two leave the
-- scene at once, the last tells the end and opens the true death's objective popup.
--   death.Return {}
-- ends a sequence of the first three deaths: the darkness lifts and the page goes on.
local theme = include("screens/lib/theme.lua")
local c, s = theme.colors, theme.sizes
local rect, fill = theme.Rect, theme.Fill

local death = {}

local function call(target, method, args) return { target = target, method = method, args = args or {} } end

local function fade(path, component, field, from, to, start, length)
  return { path = path, component = component, field = field, keys = { { start, from }, { start + length, to, "OutQuad" } } }
end

-- A text that pages by blocks: its label, its arrows, its dots and the two tap areas over it, and the page turner
-- that drives them, on `name`. `root` is the window's path; `terms` the block terms in order.
local function pagedText(args)
  local here = "/" .. args.root .. "/" .. args.path
  local blocks = {}
  for k, term in ipairs(args.terms) do blocks[k] = { SpeechByKey = term, Index = k - 1 } end
  -- The previous arrow is the next one mirrored, as the page button's pulse keeps it.
  local arrow = function(side)
    local left = side == "left"
    local button = theme.PageArrow { name = left and "PreviousPage" or "NextPage", side = "right",
                                     onClick = { call(here, "SimplePageTurner." .. (left and "LeftButton_Click" or "RightButton_Click")) } }
    button.components[1] = RectTransform { SizeDelta = { s.touch + 8, s.touch + 8 }, AnchoredPosition = { left and -230 or 230, 0 }, Scale = { left and -1 or 1, 1 } }
    return button
  end
  local tap = function(name, x, side)
    return Object {
      name = name,
      components = {
        RectTransform { AnchorMin = { x, 0.2 }, AnchorMax = { x + 0.5, 1 }, SizeDelta = { 0, 0 } },
        Image { Tint = c.clear },
        Button { Transition = "None", OnClick = { call(here, "SimplePageTurner." .. (side == "left" and "LeftButton_Click" or "RightButton_Click")) } },
      },
    }
  end
  return Object {
    name = args.name,
    active = args.active,
    components = {
      fill(),
      SimplePageTurner {
        disactiveButton = "button_ring_faint", activeButton = "button_ring",
        _leftButton = "Page/PageControlPanel/PreviousPage", _rightButton = "Page/PageControlPanel/NextPage",
        _dotGO = "Page/PageControlPanel/Dots/Dot", _dotContainer = "Page/PageControlPanel/Dots",
        _mainText_TMP = "Page/Text", _textBlock = blocks,
        ClickPanelRight = "Page/TapRight", ClickPanelLeft = "Page/TapLeft", Animator = "Page/Text",
      },
    },
    children = {
      Object {
        name = "Page",
        components = { fill() },
        children = {
          Object {
            name = "Text",
            components = {
              rect({ at = { 0, args.textAt or 20 }, size = args.textSize or { 700, 560 } }),
              Label { Text = "", FontSize = s.body, Alignment = "TopJustified", LineSpacing = s.lineSpacing, Tint = c.ink, AutoSize = true,
                      MinFontSize = 22, MaxFontSize = s.body, RaycastTarget = false },
              CanvasGroup { Alpha = 1 },
              Animator { Controller = {
                parameters = {}, default = "Still",
                states = {
                  Still = { clip = { length = 0.01, tracks = {} } },
                  TextBlockAnimation = { clip = { length = 0.35, tracks = { fade("", "CanvasGroup", "Alpha", 0, 1, 0, 0.35) } } },
                },
                transitions = {},
              } },
            },
          },
          tap("TapLeft", 0, "left"),
          tap("TapRight", 0.5, "right"),
          Object {
            name = "PageControlPanel",
            components = {
              rect({ anchor = { 0.5, 0 }, at = { 0, args.controlsAt or 96 }, size = { 560, 80 } }),
              HorizontalLayoutGroup { Spacing = 40, ChildAlignment = "MiddleCenter", ChildControlWidth = false, ChildControlHeight = false,
                                      ChildForceExpandWidth = false, ChildForceExpandHeight = false },
            },
            children = {
              arrow("left"),
              Object {
                name = "Dots",
                components = {
                  RectTransform { SizeDelta = { 240, 28 } },
                  LayoutElement { PreferredWidth = 240, PreferredHeight = 28 },
                  HorizontalLayoutGroup { Spacing = 18, ChildAlignment = "MiddleCenter", ChildControlWidth = false, ChildControlHeight = false,
                                          ChildForceExpandWidth = false, ChildForceExpandHeight = false },
                },
                children = {
                  Object { name = "Dot", components = { RectTransform { SizeDelta = { 22, 22 } }, LayoutElement { PreferredWidth = 22, PreferredHeight = 22 },
                                                        Image { Source = "dot", Tint = "#ffffff", RaycastTarget = false } },
                           children = { Object { name = "Edge", components = { fill(), Image { Source = "dot_edge", Tint = c.ink, RaycastTarget = false } } } } },
                },
              },
              arrow("right"),
            },
          },
        },
      },
    },
  }
end

local function terms(prefix, count)
  local list = {}
  for k = 1, count do list[k] = prefix .. k end
  return list
end

-- A captioned button in rust with paper letters.
local function button(args)
  return Object {
    name = args.name,
    active = args.active,
    components = {
      rect({ anchor = args.anchor or { 0.5, 0 }, at = args.at or { 0, 90 }, size = args.size or { 380, 84 } }),
      Image { Tint = c.rust },
      Button {
        TargetGraphic = ".",
        Colors = { Normal = "#ffffff", Highlighted = "#ffffffd9", Pressed = c.gold, Selected = c.goldSoft, Disabled = "#ffffff80", FadeDuration = 0.1 },
        OnClick = args.onClick,
      },
      theme.Navigation(args),
    },
    children = {
      Object {
        name = "Caption",
        components = {
          fill(14),
          Label { FontSize = s.body, Alignment = "MiddleCentre", Tint = c.paper, AutoSize = true, MinFontSize = 20, MaxFontSize = s.body, RaycastTarget = false },
          TextLabelLocalization { Key = args.key },
        },
      },
    },
  }
end

-- A choice of the window: a row whose first press selects it and whose second, or its seal, confirms it.
local function choiceRow(root, number, k, choice)
  local here = "/" .. root .. "/Content/Setup/Book/RightPage/Choices/Rows/Choice" .. k
  local row = theme.AnswerRow { name = "Choice" .. k, width = 640, onClick = { call(here, "DeathChoiceButtonBehaviour.OnButton_Click") } }
  row.components[#row.components + 1] = LayoutElement { PreferredWidth = 640, PreferredHeight = s.row }
  local fourth = choice.way and choice.way ~= "end"
  row.components[#row.components + 1] = DeathChoiceButtonBehaviour {
    _consequence = (not fourth) and ("/" .. root .. "/Content/Resolve/Book/RightPage/Choice" .. k) or nil,
    _buttonText = "Text",
    ConfirmButton = "Confirm",
    ButtonTextKey = "Death" .. number .. ".Choice_" .. k,
    ButtonDesriptionKey = "Death" .. number .. ".ChoiceDescription_" .. k,
    RestartChapter = choice.way == "restart",
    FourthDeathContinue = fourth and ("/" .. root .. "/" .. (choice.way == "on" and "GoOn" or "Restart")) or nil,
  }
  row.children[#row.children + 1] = theme.ConfirmButton { anchor = { 1, 0.5 }, at = { 30, 0 },
                                                          onClick = { call(here, "DeathChoiceButtonBehaviour.GoNext") } }
  return row
end

-- The window of a death. `number` (1 to 4), `pages` of its story, `choices`.
function death.Window(args)
  local root = "DeathWindow_" .. args.number
  local prefix = "Death" .. args.number
  local rows, pages = {}, {}
  for k, choice in ipairs(args.choices) do
    rows[k] = choiceRow(root, args.number, k, choice)
    if not (choice.way and choice.way ~= "end") then
      pages[#pages + 1] = pagedText { root = root, name = "Choice" .. k, active = false,
                                      path = "Content/Resolve/Book/RightPage/Choice" .. k,
                                      terms = terms(prefix .. ".Resolve_" .. k .. "_", choice.pages or 1), textAt = 60, textSize = { 700, 600 } }
    end
  end
  local fourth = args.number == 4
  local continue = fourth and call("/" .. root .. "/TrueDeath", "FourthDeathContinueButtonController.Button_Click",
                                   { "../Content/Resolve/Book/LeftPage/Continue" })
                           or call("/" .. root, "DeathWindowBehaviour.ContinueButton_Click", { "Content/Resolve/Book/LeftPage/Continue" })
  local ways = {}
  if fourth then
    ways = {
      Object { name = "GoOn", components = { FourthDeathContinueButtonController { DeathWindow = "/" .. root, CheckIronMan = false } } },
      Object { name = "Restart", components = { FourthDeathContinueButtonController { DeathWindow = "/" .. root, CheckIronMan = true } } },
      Object { name = "TrueDeath", components = { FourthDeathContinueButtonController { DeathWindow = "/" .. root, DeathObjective = "Objective.ИстиннаяСмерть",
                                                                                        Animator = "/" .. root, ItsPopup = true },
                                                  FourthDeathPopupEventHandler {} } },
    }
  end
  local setup = Object {
    name = "Setup",
    components = { fill() },
    children = {
      theme.Book {
        left = {
          theme.PageTitle { at = { 0, 360 }, width = 720 },
          pagedText { root = root, name = "Story", path = "Content/Setup/Book/LeftPage/Story", terms = terms(prefix .. ".Text_", args.pages) },
        },
        right = {
          theme.Ornament { name = "Emblem", picture = "emblem", size = { 200, 200 }, at = { 0, 290 } },
          Object {
            name = "Choices",
            components = { fill() },
            children = {
              theme.Rule { at = { 0, 160 }, width = 360 },
              Object {
                name = "Rows",
                components = {
                  rect({ at = { -60, 20 }, size = { 640, 260 } }),
                  VerticalLayoutGroup { Spacing = 14, ChildAlignment = "UpperCenter", ChildControlWidth = false, ChildControlHeight = false,
                                        ChildForceExpandWidth = false, ChildForceExpandHeight = false },
                },
                children = rows,
              },
              Object {
                name = "Description",
                components = {
                  rect({ at = { 0, -260 }, size = { 700, 200 } }),
                  Label { Text = "", FontSize = s.small + 2, Alignment = "TopLeft", LineSpacing = s.lineSpacing, Tint = c.inkSoft, AutoSize = true,
                          MinFontSize = 18, MaxFontSize = s.small + 2, RaycastTarget = false },
                },
              },
            },
          },
        },
      },
    },
  }
  local resolve = Object {
    name = "Resolve",
    active = false,
    components = { fill(), ResolveBehaviour { _continueButton = "Book/LeftPage/Continue", _title = "Book/LeftPage/Title/Text", _titleKey = prefix .. ".ResolveTitle" } },
    children = {
      theme.Book {
        left = {
          theme.PageTitle { at = { 0, 360 }, width = 720 },
          theme.Ornament { name = "Emblem", picture = "emblem", size = { 260, 260 }, at = { 0, 60 } },
          button { name = "Continue", key = fourth and "Death.Farewell" or "Death.Continue", onClick = { continue }, at = { 0, 120 } },
        },
        right = pages,
      },
    },
  }
  local children = {
    Object { name = "Darkness", components = { fill(), Image { Tint = { 0.11, 0.08, 0.06, 0 } } } },
    Object { name = "Content", components = { fill(), CanvasGroup { Alpha = 0 } }, children = { setup, resolve } },
  }
  for _, way in ipairs(ways) do children[#children + 1] = way end
  local hidden = { { time = 0.5, method = "DeathWindowBehaviour.LoadNextScene", args = {} } }
  return Object {
    name = root,
    components = {
      fill(),
      theme.ScreenContext(root),
      DeathWindowBehaviour {
        _titleKey = prefix .. ".Title", _titleTmp = "Content/Setup/Book/LeftPage/Title/Text",
        _buttonsPanel = "Content/Setup/Book/RightPage/Choices", _buttonDescription = "Content/Setup/Book/RightPage/Choices/Description",
        Animator = ".",
      },
      ConsequenceEnabler { _setup = "Content/Setup", _resolve = "Content/Resolve" },
      Animator { Controller = {
        parameters = { Hide = "trigger" },
        default = "Shown",
        states = {
          Shown = { clip = { length = 1.8, tracks = { fade("Darkness", "Image", "Tint.a", 0, 0.9, 0, 1.2), fade("Content", "CanvasGroup", "Alpha", 0, 1, 1.2, 0.6) } } },
          Hidden = { clip = { length = 0.5, tracks = { fade("Content", "CanvasGroup", "Alpha", 1, 0, 0, 0.5) }, events = hidden } },
        },
        transitions = { { from = "Shown", to = "Hidden", when = { "Hide" } } },
      } },
    },
    children = children,
  }
end

-- The end of a near-death: the darkness lifts from the page, and the page goes on.
function death.Return()
  local dissolve = { { time = 1.2, method = "UnlockTextController.UnlockTextControllerEvent", args = {} } }
  local shown = { { time = 0.4, method = "DeathHudBehaviour.StartHudDissolveAnimationCallback", args = {} } }
  return Object {
    name = "DeathReturn",
    components = {
      fill(),
      Image { Tint = { 0.11, 0.08, 0.06, 0.9 } },
      DeathHudBehaviour {},
      UnlockTextController {},
      Animator { Controller = {
        parameters = { Show = "trigger", Hide = "trigger" },
        default = "Waiting",
        states = {
          Waiting = { clip = { length = 0.01, tracks = {} } },
          Shown = { clip = { length = 0.4, tracks = {}, events = shown } },
          Dissolve = { clip = { length = 1.2, tracks = { fade("", "Image", "Tint.a", 0.9, 0, 0, 1.2) }, events = dissolve } },
        },
        transitions = { { from = "Waiting", to = "Shown", when = { "Show" } }, { from = "Shown", to = "Dissolve", when = { "Hide" } } },
      } },
    },
  }
end

return death
