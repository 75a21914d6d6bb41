-- The loading screen: the hero's life as a time line across the five chapters on a card laid on the desk, the
-- hero's age above it, one item per chapter below it, and the ways on: the seal to go on with the story, the arrow
-- back to the main menu. The four loading scenes differ only in the two flags.
--   loading_screen { progressMode = false, canUseEsc = true }
local theme = include("screens/lib/theme.lua")
local c, s = theme.colors, theme.sizes

-- The time line in slider units: each chapter a stretch of 20, its item reached where the stretch begins.
local stretch = 20
local line_width = 1400
local unit = line_width / (5 * stretch)
local chapters = {
  { item = "ChildItem", field = "child", age = 6, years = 6 },
  { item = "TeenItem", field = "teen", age = 12, years = 4 },
  { item = "YouthItem", field = "youth", age = 16, years = 6 },
  { item = "PeaceItem", field = "peace", age = 22, years = 8 },
  -- The war is one day; its four stages stand for its years.
  { item = "WarItem", field = "war", age = 30, years = 4 },
}

local function chapter_item(k, chapter)
  local centre = -line_width / 2 + unit * stretch * (k - 0.5)
  return Object {
    name = chapter.item,
    components = {
      RectTransform { SizeDelta = { 250, 170 }, AnchoredPosition = { centre, -120 } },
      Selectable { Transition = "None" },
      TirelControlItem { orderIndex = k },
      LoadChapterItemBehavior {
        Chapter = k,
        _chapterNameKey = "Loading.Chapter" .. k,
        _deactiveSprite = "lock",
        _deselectSprite = "dot",
        _selectSprite = "row_marker",
        _chapterName = "Name",
        _chapterImage = "Picture",
      },
    },
    children = {
      Object {
        name = "Picture",
        components = { RectTransform { SizeDelta = { 80, 80 }, AnchoredPosition = { 0, 36 } }, Image { Source = "lock", Tint = c.ink } },
      },
      Object {
        name = "Name",
        components = {
          RectTransform { SizeDelta = { 240, 60 }, AnchoredPosition = { 0, -42 } },
          Label { FontSize = s.body, Alignment = "MiddleCentre", Tint = c.inkSoft, AutoSize = true, MinFontSize = 20,
                  MaxFontSize = s.body, RaycastTarget = false },
        },
      },
    },
  }
end

local function calls(method)
  return { { target = "/LoadingScreen", method = "GameLoadingScreenBehaviour." .. method } }
end

return function(args)
  local behaviour = {
    _slider = "/Canvas/Desk/Container/Card/Content/TimeLine",
    _ageTmp = "/Canvas/Desk/Container/Card/Content/Age",
    _blockPanel = "/Canvas/Block",
    _continueButton = "/Canvas/Desk/Container/Card/Content/ContinueStory",
    _container = "/Canvas/Desk/Container",
    _loadingProgressMode = args.progressMode or false,
    _windowCanUseEsc = args.canUseEsc or false,
    _speedOfAnimations = 30,
  }
  local previous = 0
  for k, chapter in ipairs(chapters) do
    behaviour["_" .. chapter.field .. "Ratio"] = stretch / chapter.years
    behaviour["_" .. chapter.field .. "Scale"] = { previous, previous + stretch }
    behaviour["_" .. chapter.field .. "AgeScale"] = { chapter.age, 0 }
    behaviour["_" .. chapter.field .. "Item"] = "/Canvas/Desk/Container/Card/Content/" .. chapter.item
    previous = previous + stretch
  end

  local content = {
    theme.Text { name = "Age", at = { 0, 150 }, size = { 1200, 70 }, fontSize = s.heading, align = "MiddleCentre" },
    Object {
      name = "TimeLine",
      components = {
        RectTransform { SizeDelta = { line_width, 10 }, AnchoredPosition = { 0, 50 } },
        Image { Tint = c.inkFaint, RaycastTarget = false },
        Slider { FillRect = "Fill", MinValue = 0, MaxValue = 5 * stretch, Interactable = false, Transition = "None" },
      },
      children = {
        Object {
          name = "Fill",
          components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 0, 1 }, SizeDelta = { 0, 0 } }, Image { Tint = c.rust, RaycastTarget = false } },
        },
      },
    },
  }
  for k, chapter in ipairs(chapters) do content[#content + 1] = chapter_item(k, chapter) end
  content[#content + 1] = theme.PageArrow { name = "BackToMainMenu", side = "left", anchor = { 0, 0 }, at = { 40, 40 },
                                            onClick = calls("BackToMainMenuButton_Click") }
  content[#content + 1] = theme.ConfirmButton { name = "ContinueStory", anchor = { 1, 0 }, at = { -50, 50 }, onClick = calls("ContinueButton_Click") }

  return {
    theme.Canvas {
      children = {
        theme.Desk {
          children = {
            Object {
              name = "Container",
              -- Its controls are navigated from when it is first shown.
              components = { theme.Fill(), CanvasGroup {}, theme.ScreenContext("LoadingScreen") },
              children = { theme.Card { name = "Card", size = { 1640, 620 }, children = content } },
            },
          },
        },
        -- Takes every press until the time line begins to run.
        Object { name = "Block", components = { theme.Fill(), Image { Tint = c.clear } } },
        -- The dissolve over everything, played when the player goes on; its end hands the screen over.
        Object {
          name = "Dissolve",
          components = {
            theme.Fill(),
            Image { Tint = c.desk, RaycastTarget = false },
            CanvasGroup { Alpha = 0, BlocksRaycasts = false, Interactable = false },
            Animator {
              Controller = {
                parameters = { Play = "trigger" },
                default = "Idle",
                states = {
                  Idle = { clip = { length = 0 } },
                  Play = {
                    clip = {
                      length = 0.6,
                      tracks = { { component = "CanvasGroup", field = "Alpha", keys = { { 0, 0 }, { 0.6, 1, "OutQuad" } } } },
                      events = { { time = 0.6, method = "SceneTransitionDissolve.LoadScene" } },
                    },
                  },
                },
                transitions = { { from = "any", to = "Play", when = { "Play" } } },
              },
            },
            SceneTransitionDissolve {},
          },
        },
      },
    },
    Object { name = "LoadingScreen", components = { GameLoadingScreenBehaviour(behaviour) } },
  }
end
