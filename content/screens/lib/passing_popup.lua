-- The two popups that show time passing as a scene opens: a year (its figures flip from the last year to the new
-- one, and the hero's age runs up a ruler) or a part of the insurrection's day (its light moves along the ruler).
-- Both are a card over the shade with a framed picture, a name and a slider; their controllers fill them and their
-- animators call back to start the run and to end the popup.
local theme = include("screens/lib/theme.lua")
local c, s = theme.colors, theme.sizes

local passing = {}

local function label(name, args)
  return Object {
    name = name,
    active = args.active,
    components = {
      RectTransform { SizeDelta = args.size, AnchoredPosition = args.at },
      Label { Text = "", FontSize = args.fontSize or s.body, Alignment = "MiddleCentre", Tint = args.tint or c.ink, AutoSize = true,
              MinFontSize = 20, MaxFontSize = args.fontSize or s.body, UpperCase = args.caps or false, RaycastTarget = false },
    },
  }
end

local function fade(from, to, length, events)
  return { length = length, tracks = { { path = ".", component = "CanvasGroup", field = "Alpha", keys = { { 0, from }, { math.min(length, 0.4), to, "OutQuad" } } } },
           events = events }
end

-- Shows itself, calls the controller to start its run, and on "Hide" fades and calls it to end.
local function popupAnimator(controller)
  return Animator {
    Controller = {
      parameters = { Hide = "trigger" },
      default = "Shown",
      states = {
        Shown = { clip = fade(0, 1, 0.5, { { time = 0, method = controller .. ".PlayPopupSfx", args = {} },
                                          { time = 0.5, method = controller .. ".StarYearAnimation", args = {} } }) },
        Hidden = { clip = fade(1, 0, 0.45, { { time = 0.45, method = controller .. ".HideAnimationComplete", args = {} } }) },
      },
      transitions = { { from = "Shown", to = "Hidden", when = { "Hide" } } },
    },
  }
end

-- The slider that runs: a ruler under a rust handle and the inked part of the line behind it. `ruler` is the
-- background the controller may swap.
local function runner(y, ruler, range)
  return Object {
    name = "Run",
    components = { RectTransform { SizeDelta = { 680, 80 }, AnchoredPosition = { 0, y } } },
    children = {
      Object { name = "Ruler", components = { theme.Fill(), Image { Source = ruler, Tint = c.inkSoft, RaycastTarget = false } } },
      Object {
        name = "Slider",
        components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 1, 0.5 }, SizeDelta = { -40, 40 } },
                       Slider { Interactable = false, FillRect = "Fill", HandleRect = "Handles/Handle",
                               MinValue = range and range[1] or 0, MaxValue = range and range[2] or 1 } },
        children = {
          Object { name = "Fill", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 1, 0.5 }, SizeDelta = { 0, 6 } },
                                                 Image { Tint = c.ink, RaycastTarget = false } } },
          Object { name = "Handles", components = { theme.Fill() }, children = {
            Object { name = "Handle", components = { RectTransform { SizeDelta = { 30, 30 } }, Image { Source = "dot", Tint = c.rust, RaycastTarget = false } } },
          } },
        },
      },
    },
  }
end

local function card(name, component, size, children)
  return Object {
    name = name,
    components = { theme.Fill(), CanvasGroup { Alpha = 0 }, component, popupAnimator(name .. "Controller") },
    children = { theme.Shade {}, theme.Card { size = size, children = children } },
  }
end

-- One figure of the year: the figure before and, hidden behind it, the figure after; "Start" folds the first away
-- and opens the second.
local function digit(i)
  local function scaleTrack(path, keys) return { path = path, component = "RectTransform", field = "Scale.y", keys = keys } end
  return Object {
    name = "Digit" .. i,
    components = {
      RectTransform { SizeDelta = { 72, 104 }, AnchoredPosition = { -40 + (i - 1) * 84, 0 } },
      YearDigitItem { _currentImage = "Current", _newImage = "New" },
      Animator {
        Controller = {
          parameters = { Start = "trigger" },
          default = "Still",
          states = {
            Still = { clip = { length = 0.01, tracks = { scaleTrack("Current", { { 0, 1 } }), scaleTrack("New", { { 0, 0 } }) } } },
            Flip = { clip = { length = 0.5, tracks = {
              scaleTrack("Current", { { 0, 1 }, { 0.25, 0, "InQuad" } }),
              scaleTrack("New", { { 0, 0 }, { 0.25, 0 }, { 0.5, 1, "OutQuad" } }),
            } } },
          },
          transitions = { { from = "Still", to = "Flip", when = { "Start" } } },
        },
      },
    },
    children = {
      Object { name = "Current", components = { theme.Fill(), Image { Tint = "#ffffff", RaycastTarget = false } } },
      Object { name = "New", components = { theme.Fill(), Image { Tint = "#ffffff", RaycastTarget = false } } },
    },
  }
end

function passing.Year()
  local root = "YearIncrementPopup"
  local p = "/" .. root .. "/Card/Content/"
  local digits, items = {}, {}
  for i = 1, 4 do
    digits[i] = digit(i)
    items[i] = p .. "Year/Digit" .. i
  end
  local figures = {}
  for d = 0, 9 do figures[d + 1] = "digit_" .. d end
  local controller = YearIncrementPopupController {
    _yearImg = p .. "Year/Word", _rusYearImg = "year_word_ru", _engYearImg = "year_word_en", _jpYearImg = "year_word_ja",
    _koreanYearImg = "year_word_ko", _chineseYearImg = "year_word_zh", _brYearImg = "year_word_pt",
    _digits = figures, _digitItems = items,
    _chapterImage = p .. "Picture/Image", _chapterPictures = { "weir_dawn", "clerks_girl", "lamp_procession", "grandfathers_seal", "day_morning" },
    _chapterName = p .. "ChapterName", _slider = p .. "Run/Slider", _background = p .. "Run/Ruler",
    _shortBg = "age_scale_short", _longBg = "age_scale_long", _ageTmp = p .. "Age",
    _speedOfAnimation = 1, _delay = 2,
    _childAgeScale = { 4, 8 }, _teenAgeScale = { 7, 14 }, _youthAgeScale = { 13, 20 }, _peaceAgeScale = { 19, 31 }, _warAgeScale = { 29, 33 },
  }
  return card(root, controller, { 1100, 760 }, {
    label("ChapterName", { size = { 860, 64 }, at = { 0, 262 }, fontSize = s.heading + 6 }),
    theme.Rule { at = { 0, 222 }, width = 420 },
    theme.PictureFrame { name = "Picture", picture = "weir_dawn", size = { 520, 250 }, at = { 0, 74 } },
    Object {
      name = "Year",
      components = { RectTransform { SizeDelta = { 560, 110 }, AnchoredPosition = { 0, -118 } } },
      children = {
        Object { name = "Word", components = { RectTransform { SizeDelta = { 200, 104 }, AnchoredPosition = { -168, 0 } },
                                               Image { Tint = c.ink, PreserveAspect = true, RaycastTarget = false } } },
        digits[1], digits[2], digits[3], digits[4],
      },
    },
    runner(-226, "age_scale_long"),
    label("Age", { size = { 700, 50 }, at = { 0, -290 }, fontSize = s.heading - 2, tint = c.rust, active = false }),
  })
end

function passing.DayTime()
  local root = "DayTimePopup"
  local p = "/" .. root .. "/Card/Content/"
  local controller = DayTimePopupController {
    _chapterImage = p .. "Picture/Image", _chapterPictures = { "day_morning", "day_day", "day_evening", "day_night" },
    _chapterName = p .. "ChapterName", _slider = p .. "Run/Slider", _speedOfAnimation = 1,
  }
  -- The day's slider runs over the four stages, from before the morning to the night.
  local run = runner(-200, "age_scale_short", { 0, 4 })
  return card(root, controller, { 1000, 680 }, {
    label("ChapterName", { size = { 800, 64 }, at = { 0, 222 }, fontSize = s.heading + 6 }),
    theme.Rule { at = { 0, 182 }, width = 420 },
    theme.PictureFrame { name = "Picture", picture = "day_morning", size = { 560, 310 }, at = { 0, 4 } },
    run,
  })
end

return passing
