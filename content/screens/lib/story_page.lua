-- The open book of a story scene, in its two kinds: a scene with answers (its text on the left page, its picture on
-- the right, then the answers in the picture's place, then the chosen answer's consequences on a spread of their
-- own) and a scene that is only read (its text, then what it changes). The scene's own file says only what is its
-- own; every scene is laid out here.
--
--   local page = include("screens/lib/story_page.lua")
--   page.AnswersScene { picture = "weir_dawn", answers = { {}, { pages = false } } }
--   page.ConsequenceScene({ picture = "grandfathers_seal" }, { { Name = "FamilyReputation", Value = 5 } }, {}, {})
local theme = include("screens/lib/theme.lua")
local hud = include("screens/lib/hud.lua")
local c, s = theme.colors, theme.sizes

local page = {}

-- The root object of a scene: its controllers, its state machine and its key injector live there, and every path
-- below is written from it.
local root = "StoryScene"
-- The book lies under the HUD's bar.
local bookAt = { 0, -s.hudBar / 2 + 4 }

local function call(target, method, args)
  return { { target = target, method = method, args = args or {} } }
end

local function add(object, ...)
  for _, component in ipairs({ ... }) do object.components[#object.components + 1] = component end
  return object
end

local function box(args) return theme.Rect(args, { 100, 100 }) end

local function label(args)
  return Object {
    name = args.name,
    active = args.active,
    components = {
      box(args),
      Label { Text = args.text or "", FontSize = args.fontSize or s.body, Alignment = args.align or "MiddleCentre", Tint = args.tint or c.ink,
              AutoSize = args.fit or false, MinFontSize = args.minFontSize or 18, MaxFontSize = args.fontSize or s.body,
              UpperCase = args.upper or false, Wrap = args.wrap ~= false, RaycastTarget = false },
    },
    children = args.children,
  }
end

-- ---- The text of a page

-- The speaker of a block, above the text: a small framed portrait and the speaker's name. Hidden for narration.
local function speaker()
  return Object {
    name = "Speaker",
    active = false,
    components = { box { at = { 0, 246 }, size = { 700, 140 } } },
    children = {
      Object {
        name = "Portrait",
        components = { box { anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = { 0, 0 }, size = { 124, 124 } },
                       Image { Source = "paper", Tint = "#ffffff", PreserveAspect = true, RaycastTarget = false } },
        children = {
          Object { name = "Frame", components = { theme.Fill(-6), Image { Source = "frame", Tint = c.ink, Type = "Sliced", Border = { 28, 28, 28, 28 },
                                                                          FillCenter = false, RaycastTarget = false } } },
        },
      },
      label { name = "Name", at = { 80, 16 }, size = { 540, 56 }, align = "MiddleLeft", fontSize = s.heading, tint = c.rust, fit = true },
      theme.Rule { at = { 60, -30 }, width = 300 },
    },
  }
end

-- The arrow back: the arrow on, mirrored, as the page buttons' press animation expects of it.
local function previousArrow(onClick)
  local arrow = theme.PageArrow { name = "PreviousPage", side = "right", at = { -300, -402 }, onClick = onClick }
  arrow.components[1] = RectTransform { SizeDelta = { s.touch + 8, s.touch + 8 }, AnchoredPosition = { -300, -402 }, Scale = { -1, 1 } }
  return arrow
end

-- A paged text with its speaker, page arrows and the panel that turns a page when the text is tapped. `name` of
-- the text's object; `consequence` for an answer's consequence text; the key injector reaches it from the root.
-- `ending` is the path of the picture that the end of the text hands over to.
local function pagedText(args)
  local here = args.path
  local text = Object {
    name = "Text",
    components = {
      box { pivot = { 0.5, 0 }, at = { 0, -372 }, size = { 700, 700 } },
      Label { Text = "", FontSize = s.body, Alignment = "TopJustified", LineSpacing = s.lineSpacing, Tint = c.ink, PageMode = true,
              RaycastTarget = false },
      Animator {
        Controller = {
          parameters = {},
          default = "TextBlockAnimation",
          states = {
            TextBlockAnimation = { clip = { length = 0.35, tracks = { { component = "Label", field = "Tint.a", keys = { { 0, 0.2 }, { 0.35, 1, "OutQuad" } } } } } },
          },
        },
      },
      TextController {
        ItsConsequence = args.consequence or false,
        PreviousButton = "../PreviousPage",
        NextButton = "../NextPage",
        Portret = "../Speaker",
        CharacterName = "../Speaker/Name",
        RightClickPanel = "../ClickPanel",
        activeButton = "button_ring",
        disActiveButton = "button_ring",
        _keyInjector = args.injector,
        _endAnimationHelper = args.ending,
      },
    },
  }
  return {
    Object {
      name = "ClickPanel",
      components = { box { at = { 0, -10 }, size = { 760, 760 } }, Image { Tint = c.clear },
                     Button { Transition = "None", OnClick = call(here .. "/Text", "TextController.TextPanelClick") } },
    },
    speaker(),
    text,
    previousArrow(call(here .. "/Text", "TextController.PreviousPage")),
    theme.PageArrow { side = "right", at = { 300, -402 }, onClick = call(here .. "/Text", "TextController.NextPage") },
  }
end

-- ---- The picture

-- The scene's picture in its frame. It cross-fades when a text block changes it; when the text has been read, paper
-- covers it, and the end of that cover hands over to `panel`, shown in its place.
local function scenePicture(args)
  local swap = {
    length = 0.9,
    tracks = { { component = "Image", field = "Tint.a", keys = { { 0, 1 }, { 0.45, 0, "InQuad" }, { 0.9, 1, "OutQuad" } } } },
    events = { { time = 0.45, method = "EndAnimationHelper.SwapPicture", args = {} },
               { time = 0.9, method = "EndAnimationHelper.SwapPictureEnd", args = {} } },
  }
  local still = { length = 0.1, tracks = { { component = "Image", field = "Tint.a", keys = { { 0, 1 } } } } }
  return Object {
    name = "Picture",
    components = {
      box { at = args.at or { 0, 10 }, size = args.size or { 660, 760 } },
      Image { Source = args.picture or "", Tint = "#ffffff", PreserveAspect = false, RaycastTarget = false },
      Animator {
        Controller = {
          parameters = { SwapPictureAnim = "trigger", Hide = "trigger", IsHide = "bool", IsPictureAnimated = "bool" },
          default = "Still",
          states = { Still = { clip = still }, Swapping = { clip = swap } },
          transitions = { { from = "Still", to = "Swapping", when = { "SwapPictureAnim" } },
                          { from = "Swapping", to = "Still", when = { "SwapPictureAnim" } } },
        },
      },
      EndAnimationHelper { Panel = args.panel },
      StreamVideo { ButtonsOverlay = "Overlay", _overlayFadeSpeed = 1 },
    },
    children = {
      Object { name = "Frame", components = { theme.Fill(-14), Image { Source = "frame", Tint = c.ink, Type = "Sliced", Border = { 28, 28, 28, 28 },
                                                                      FillCenter = false, RaycastTarget = false } } },
      Object {
        name = "Overlay",
        components = {
          theme.Fill(-16),
          Image { Source = "paper_right", Tint = "#ffffff", RaycastTarget = false },
          CanvasGroup { Alpha = 0, BlocksRaycasts = false },
          Animator {
            Controller = {
              parameters = { Show = "trigger", IsPictureHide = "bool" },
              default = "Clear",
              states = {
                Clear = { clip = { length = 0.1, tracks = { { component = "CanvasGroup", field = "Alpha", keys = { { 0, 0 } } } } } },
                Covering = { clip = { length = 0.7, tracks = { { component = "CanvasGroup", field = "Alpha", keys = { { 0, 0 }, { 0.7, 1, "OutQuad" } } } },
                                      events = { { time = 0.7, method = "ButtonsOverlayBehaviour.ShowAnimationComplete", args = {} } } } },
              },
              transitions = { { from = "Clear", to = "Covering", when = { "Show" } } },
            },
          },
          ButtonsOverlayBehaviour {},
        },
      },
    },
  }
end

-- ---- The answers

local function answerPath(k) return "Main/RightPage/Answers/Rows/Answer" .. k end

-- One answer: its row, the seal that confirms it once it is selected, and what it leads to.
local function answerRow(k, answer)
  local row = theme.AnswerRow { name = "Answer" .. k, width = 720, onClick = call(".", "ParameterButtonChanger.Button_Click") }
  row.components[#row.components + 1] = LayoutElement { PreferredWidth = 720, PreferredHeight = s.row + 8 }
  add(row,
    ParameterButtonChanger {
      ButtonIndex = k,
      ButtonText = "Text",
      ConfirmButton = "Confirm",
      UseConsequence = answer.pages ~= false,
      Consequence = "/" .. root .. "/Consequence",
      MainContainer = "/" .. root .. "/Main",
      textController = "/" .. root,
    },
    TextColorSwapper { _buttonChanger = "." })
  local confirm = theme.ConfirmButton { at = { 0, 0 }, onClick = call("..", "ParameterButtonChanger.Button_Click") }
  confirm.components[1] = RectTransform { AnchorMin = { 1, 0.5 }, AnchorMax = { 1, 0.5 }, Pivot = { 0.5, 0.5 }, SizeDelta = { 84, 84 },
                                          AnchoredPosition = { 58, 0 } }
  confirm.active = false
  row.children[#row.children + 1] = confirm
  return row
end

-- The answers panel, in the picture's place once the text is read: the question's rule, the rows, and the
-- description of the answer that is selected.
local function answersPanel(answers)
  local rows = {}
  for k, answer in ipairs(answers) do rows[k] = answerRow(k, answer) end
  return Object {
    name = "Answers",
    active = false,
    components = {
      box { at = { -20, 0 }, size = { 800, 860 } },
      CanvasGroup { Alpha = 0 },
      ButtonsPanelFadeAnimator { _alphaSpeed = 1.4, _canvasGroup = "." },
      ButtonSelected {},
    },
    children = {
      Object {
        name = "Rows",
        components = {
          box { anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, -70 }, size = { 720, 460 } },
          VerticalLayoutGroup { Spacing = 14, ChildAlignment = "UpperCenter", ChildControlWidth = false, ChildControlHeight = false,
                                ChildForceExpandWidth = false, ChildForceExpandHeight = false },
        },
        children = rows,
      },
      theme.Ornament { name = "Divider", picture = "rule", size = { 480, 24 }, at = { 0, -120 } },
      Object {
        name = "ChoiseDescription",
        components = { box { at = { 0, -270 }, size = { 700, 240 } } },
        children = {
          label { name = "Text", at = { 0, 0 }, size = { 700, 240 }, align = "TopLeft", fontSize = s.small + 2, tint = c.inkSoft, fit = true, minFontSize = 18 },
        },
      },
    },
  }
end

-- ---- The consequence pages

-- A row of a parameter change: its icon, name, the change and the value it becomes, what that value means, and the
-- slider that moves from the old value to the new.
local function sliderObject(name, twoSided)
  return theme.ParameterSlider {
    name = name,
    twoSided = twoSided,
    place = box { anchor = { 0, 0 }, pivot = { 0, 0 }, at = { 84, 6 }, size = { 520, 18 } },
  }
end

local function parameterRow()
  return Object {
    name = "ParameterRow",
    components = {
      box { size = { 720, 118 } },
      LayoutElement { PreferredWidth = 720, PreferredHeight = 118 },
      ParameterComponent {
        Rect = ".",
        Icon = "Icon",
        ArrowImg = "Arrow",
        Name = "Name",
        TextValue = "Value",
        Descr = "Meaning",
        SimpleSlider = "SimpleSlider",
        TwoSideSlider = "TwoSideSlider",
        PossitiveArrow = "arrow_up",
        NegativeArrow = "arrow_down",
      },
      ParameterGetSet {},
    },
    children = {
      Object { name = "Icon", components = { box { anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = { 0, 8 }, size = { 64, 64 } },
                                             Image { Tint = c.ink, PreserveAspect = true, RaycastTarget = false } } },
      label { name = "Name", anchor = { 0, 1 }, pivot = { 0, 1 }, at = { 84, -4 }, size = { 330, 44 }, align = "MiddleLeft", fontSize = s.body, fit = true },
      label { name = "Value", anchor = { 1, 1 }, pivot = { 1, 1 }, at = { -44, -4 }, size = { 300, 44 }, align = "MiddleRight", fontSize = s.small, fit = true },
      Object { name = "Arrow", components = { box { anchor = { 1, 1 }, pivot = { 1, 1 }, at = { 0, -8 }, size = { 36, 36 } },
                                              Image { Tint = c.rust, PreserveAspect = true, RaycastTarget = false } } },
      label { name = "Meaning", anchor = { 0, 0 }, pivot = { 0, 0 }, at = { 84, 30 }, size = { 620, 36 }, align = "MiddleLeft", fontSize = s.small - 2,
              tint = c.inkSoft, fit = true },
      sliderObject("SimpleSlider", false),
      sliderObject("TwoSideSlider", true),
    },
  }
end

-- The heir's row: who inherits now.
local function heirRow()
  local row = parameterRow()
  row.name = "HeirRow"
  row.active = false
  return row
end

local function relationRow()
  local slider = sliderObject("Slider", true)
  slider.components[2] = Slider { MinValue = -5, MaxValue = 5, WholeNumbers = true, Interactable = false, FillRect = "Fill/Bar", Direction = "LeftToRight" }
  return Object {
    name = "RelationRow",
    components = {
      box { size = { 620, 130 } },
      LayoutElement { PreferredWidth = 620, PreferredHeight = 130 },
      RelationComponent { Rect = ".", Name = "Name", Current = "Current", Slider = "Slider" },
    },
    children = {
      label { name = "Name", anchor = { 0, 1 }, pivot = { 0, 1 }, at = { 84, -4 }, size = { 520, 44 }, align = "MiddleLeft", fontSize = s.body, fit = true },
      label { name = "Current", anchor = { 0, 1 }, pivot = { 0, 1 }, at = { 84, -50 }, size = { 520, 40 }, align = "MiddleLeft", fontSize = s.small,
              tint = c.inkSoft, fit = true },
      slider,
    },
  }
end

local function statusRow()
  return Object {
    name = "StatusRow",
    components = {
      box { size = { 620, 110 } },
      LayoutElement { PreferredWidth = 620, PreferredHeight = 110 },
      StatusComponent { Rect = ".", Name = "Name", Value = "Value" },
    },
    children = {
      label { name = "Name", anchor = { 0, 1 }, pivot = { 0, 1 }, at = { 84, -4 }, size = { 520, 44 }, align = "MiddleLeft", fontSize = s.body, fit = true },
      label { name = "Value", anchor = { 0, 1 }, pivot = { 0, 1 }, at = { 84, -50 }, size = { 520, 44 }, align = "MiddleLeft", fontSize = s.body,
              tint = c.rust, fit = true },
      Object { name = "Tooltip", components = { theme.Fill(), Image { Tint = c.clear }, TooltipWithTitleBehavior {} } },
    },
  }
end

-- A person's page of the consequences: the portrait, the name, and the rows of what changed between you.
local function characterPage()
  return Object {
    name = "CharacterPage",
    components = {
      box { at = { 0, 40 }, size = { 760, 780 } },
      CanvasGroup {},
      NPS_PanelComponent { Component = "Rows", Portret = "Portrait", Name = "Name", button = "Portrait" },
    },
    children = {
      Object {
        name = "Portrait",
        components = { box { at = { 0, 190 }, size = { 300, 360 } }, Image { Tint = "#ffffff", PreserveAspect = true },
                       Button { Transition = "None" } },
        children = {
          Object { name = "Frame", components = { theme.Fill(-14), Image { Source = "frame", Tint = c.ink, Type = "Sliced", Border = { 28, 28, 28, 28 },
                                                                          FillCenter = false, RaycastTarget = false } } },
        },
      },
      label { name = "Name", at = { 0, -30 }, size = { 700, 60 }, fontSize = s.title - 6, fit = true },
      theme.Rule { at = { 0, -72 }, width = 360 },
      Object {
        name = "Rows",
        components = {
          box { anchor = { 0.5, 0 }, pivot = { 0.5, 0 }, at = { 0, 20 }, size = { 640, 280 } },
          VerticalLayoutGroup { Spacing = 6, ChildAlignment = "UpperCenter", ChildControlWidth = false, ChildControlHeight = false,
                                ChildForceExpandWidth = false, ChildForceExpandHeight = false },
        },
      },
    },
  }
end

-- The category pages: each a title over a column of rows. The terms of the titles are the panels' own names.
local categories = {
  "ConsequenceEmpire", "ConsequenceEmpireExtra", "ConsequenceWar", "ConsequenceWarExtra", "ConsequenceWork",
  "ConsequenceFamily", "ConsequenceSoul", "ConsequenceCharacter", "ConsequenceCharacterExtra", "ConsequenceObjective",
}

local function categoryPanels()
  local panels = {}
  for i, name in ipairs(categories) do
    panels[i] = Object {
      name = name,
      active = false,
      components = { theme.Fill(), CanvasGroup {} },
      children = {
        Object {
          name = "Heading",
          components = { box { anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, -40 }, size = { 700, 70 } },
                         Label { Text = "", FontSize = s.heading, Alignment = "MiddleCentre", Tint = c.ink, RaycastTarget = false },
                         TextLabelLocalization { Key = "Consequence." .. name:gsub("^Consequence", ""):gsub("Extra$", "") } },
        },
        theme.Rule { anchor = { 0.5, 1 }, at = { 0, -124 }, width = 360 },
        Object {
          name = name .. "ElementsContainer",
          components = {
            box { anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, -160 }, size = { 720, 560 } },
            VerticalLayoutGroup { Spacing = 16, ChildAlignment = "UpperCenter", ChildControlWidth = false, ChildControlHeight = false,
                                  ChildForceExpandWidth = false, ChildForceExpandHeight = false },
            ConsequenceCategoryComponent { parent = ".." },
          },
        },
      },
    }
  end
  return panels
end

-- The course's fields that name its templates and its ten pages, written from the object that carries it.
local function courseFields(fields, at)
  fields.BigParameterRow = at .. "ParameterRow"
  fields.SmallParameterRow = at .. "ParameterRow"
  fields.RelationRow = at .. "RelationRow"
  fields.StatusRow = at .. "StatusRow"
  fields.NPS_Panel = at .. "CharacterPage"
  fields.ParamsPanel = at .. "ParamsPanel"
  for _, name in ipairs(categories) do
    fields[name] = at .. "ParamsPanel/" .. name
    fields[name .. "ElementsContainer"] = at .. "ParamsPanel/" .. name .. "/" .. name .. "ElementsContainer"
  end
  return fields
end

-- The pages of consequences, the templates they are made from (hidden: only their copies are shown) and the button
-- that turns them; `controls` holds the button apart, to be shown when the pages begin.
local function consequencePanels(generator, nextClick, controls)
  local templates = { parameterRow(), heirRow(), relationRow(), statusRow(), characterPage() }
  for _, template in ipairs(templates) do template.active = false end
  local next = theme.PageArrow { name = "Next", side = "right", at = { 300, -402 }, onClick = nextClick }
  if controls then
    next = Object {
      name = "Controls",
      active = false,
      components = { theme.Fill(), CanvasGroup { Alpha = 0 }, ButtonsPanelFadeAnimator { _alphaSpeed = 1.4, _canvasGroup = "." } },
      children = { next },
    }
  end
  templates[#templates + 1] = Object { name = "ParamsPanel", active = false, components = { theme.Fill() }, children = categoryPanels() }
  templates[#templates + 1] = next
  return Object { name = "Panels", components = { theme.Fill(), generator }, children = templates }
end

-- ---- The book

local function withGroup(object)
  return add(object, CanvasGroup {})
end

-- The cover that turns into a scene and fades away to show its pages: a page-curl book of plain paper over the two
-- pages.
local function cover()
  return Object {
    name = "Book",
    components = {
      box { at = bookAt, size = { s.page[1] * 2, s.page[2] } },
      PageCurlBook { LeftPage = "paper", RightPage = "paper_right", Duration = 1.6, Tint = "#ffffff" },
      CanvasGroup { Alpha = 1, BlocksRaycasts = false },
    },
  }
end

-- What the fourth death's way out of a scene does to it: the page goes dark, and then the story goes on as the
-- death's window asked.
local function deathExit()
  return Object {
    name = "DeathExit",
    components = {
      theme.Fill(),
      Image { Tint = { 0.11, 0.08, 0.06, 0 }, RaycastTarget = false },
      GoToNextDeathScene {},
      Animator { Controller = {
        parameters = { Hide = "trigger" },
        default = "Still",
        states = {
          Still = { clip = { length = 0.01, tracks = {} } },
          Leaving = { clip = { length = 0.8, tracks = { { path = "", component = "Image", field = "Tint.a", keys = { { 0, 0 }, { 0.8, 1, "OutQuad" } } } },
                               events = { { time = 0.8, method = "GoToNextDeathScene.GoToNext", args = {} } } } },
        },
        transitions = { { from = "Still", to = "Leaving", when = { "Hide" } } },
      } },
    },
  }
end

local function spread(name, left, right, active)
  local book = theme.Book { name = name, at = bookAt, left = left, right = right }
  book.active = active
  for _, child in ipairs(book.children) do
    if child.name == "LeftPage" or child.name == "RightPage" then withGroup(child) end
  end
  return book
end

-- The scene's state machine, last on the root so that everything it moves is there when it starts: the game is
-- saved as the scene opens and again once its answer has been read.
-- `opening` are the popups the scene opens once it is saved, before its text is read (see story.popup).
local function machine(opening)
  local pregame = { { Action = call(".", "SaveGameEvent.SaveGame") } }
  for _, popup in ipairs(opening) do
    pregame[#pregame + 1] = { PopupType = popup.kind, Action = call(".", "PopupEvent.ShowPopup", { popup.key }) }
  end
  return SceneStateMachine {
    -- A year that has passed since the last scene is told before the page turns.
    ShowAnimationsStateEvents = { { Action = call(".", "CheckYearEvent.CheckYear") } },
    PregameStateEvents = pregame,
    PostgameStateEvents = { { Action = call(".", "SaveGameEvent.SaveGame") } },
  }
end

-- The root of a scene: the canvas, the parts its controllers name, and its components with the state machine last.
local function sceneRoot(scene, children, components)
  -- The page, its answers and the HUD over it are navigated together, in the context that the game returns to.
  local canvas = theme.Canvas { name = root, context = "GameMainContext", children = children }
  canvas.children[#canvas.children + 1] = deathExit()
  add(canvas, CanvasGroup {}, CharacterStatusesHandler {})
  for _, component in ipairs(components) do add(canvas, component) end
  local opening = scene.opening or {}
  if #opening > 0 then add(canvas, PopupEvent {}) end
  return add(canvas, SaveGameEvent {}, CheckYearEvent {}, machine(opening))
end

local function titledText(args)
  local text = pagedText(args)
  table.insert(text, 1, theme.PageTitle { at = { 0, 384 }, width = 720 })
  return text
end

-- A scene with answers. `picture`, `answers` (each with `pages = false` when it has no consequence pages).
function page.AnswersScene(scene)
  local answers = scene.answers or {}
  local buttons = {}
  for k in ipairs(answers) do buttons[k] = answerPath(k) end
  local left = titledText { path = "/" .. root .. "/Main/LeftPage", injector = "/" .. root, ending = "../../RightPage/Picture" }
  local consequenceLeft = titledText { path = "/" .. root .. "/Consequence/LeftPage", consequence = true, injector = "/" .. root }
  add(consequenceLeft[1], SetConsequenceTitle { Title = "Text" })
  local generator = SceneConsequenceGenerator(courseFields({ _leftPage = "../../LeftPage", _rightPage = "..", HeirRow = "HeirRow" }, ""))
  local nextClick = call("/" .. root .. "/Consequence/RightPage/Panels", "SceneConsequenceGenerator.NPS_PanelNextButton_Click", { "Next" })
  return {
    sceneRoot(scene, {
      theme.Desk {},
      spread("Main", left, { scenePicture { picture = scene.picture, panel = "../Answers" }, answersPanel(answers) }, true),
      spread("Consequence", consequenceLeft, { consequencePanels(generator, nextClick) }, false),
      hud.PageEffect { name = "PageEffect" },
      cover(),
    }, {
      SceneController { Title = "Main/LeftPage/Title/Text", WindowCanvasGroup = ".", _leftPage = "Main/LeftPage", _rightPage = "Main/RightPage" },
      SceneAnimationController { Image = "Main/RightPage/Picture", _leftPage = "Main/LeftPage", _rightPage = "Main/RightPage", BookAnimation = "Book",
                                 _consequences = buttons, _sceneController = "." },
      SceneKeyInjector { SceneTitle = ".", MainTextBlock = "Main/LeftPage/Text", ConsequenceTextBlock = "Consequence/LeftPage/Text", Buttons = buttons,
                         consequenceObject = "Consequence", mainText = "Main" },
      TextBlockEventsHandler { _scenePictureAnimatorMain = "Main/RightPage/Picture" },
    }),
    hud.Hud {},
  }
end

-- A scene that is only read. `picture`, and the lists of what it changes at its end.
function page.ConsequenceScene(scene, parameters, relations, statuses)
  local left = titledText { path = "/" .. root .. "/Main/LeftPage", ending = "../../RightPage/Picture" }
  -- The panel's course waits on a page that is always there, so that a scene loaded after its pages were read
  -- still hands over; its button comes when the text has been read.
  local panels = consequencePanels(UniversalParametersGenerator(courseFields({ _itsScene = true }, "")),
                                   call("/" .. root .. "/Main/RightPage/Panels", "UniversalParametersGenerator.NPS_PanelNextButton_Click",
                                        { "Controls/Next" }), true)
  return {
    sceneRoot(scene, {
      theme.Desk {},
      spread("Main", left, { scenePicture { picture = scene.picture, panel = "../Panels/Controls" }, panels }, true),
      hud.PageEffect { name = "PageEffect" },
      cover(),
    }, {
      ConsequenceSceneController { ParameterValue = parameters, RelationValue = relations, StatusValue = statuses, Image = "Main/RightPage/Picture",
                                   Title = "Main/LeftPage/Title/Text", WindowCanvasGroup = ".", _leftPage = "Main/LeftPage", _rightPage = "Main/RightPage",
                                   _text = "Main/LeftPage/Text", WithFamilyAllOkay = scene.family_only or false },
      SceneAnimationController { Image = "Main/RightPage/Picture", _leftPage = "Main/LeftPage", _rightPage = "Main/RightPage", BookAnimation = "Book" },
      TextBlockEventsHandler { _scenePictureAnimatorMain = "Main/RightPage/Picture" },
    }),
    hud.Hud {},
  }
end

return page
