-- The developer console: a card of plain controls along the bottom of the screen, shown with the developer window
-- (F12). Its main page opens six pages (parameters, relations, key parameters, statuses, objectives, cutscenes),
-- each with a list of rows and a way back; its strip of options starts a chapter. Its labels are Russian, as the
-- story's authors read them. `path` is the console's object from the top of the tree.
local theme = include("screens/lib/theme.lua")
local c = theme.colors

local console = {}

local function rect(size, at, anchor, pivot)
  return RectTransform { AnchorMin = anchor or { 0, 1 }, AnchorMax = anchor or { 0, 1 }, Pivot = pivot or { 0, 1 },
                         SizeDelta = size, AnchoredPosition = at or { 0, 0 } }
end

local function fill(inset)
  inset = inset or 0
  return RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -2 * inset, -2 * inset } }
end

local function wash()
  return { Normal = c.paperShade, Highlighted = c.goldSoft, Pressed = c.rustSoft, Selected = c.rustSoft,
           Disabled = c.paperShade, FadeDuration = 0.05 }
end

local function text(name, words, components, size)
  local list = components or { fill(6) }
  list[#list + 1] = Label { Text = words or "", FontSize = size or 24, Alignment = "MiddleCentre", Tint = c.ink,
                            AutoSize = true, MinFontSize = 14, MaxFontSize = size or 24, Markup = false, RaycastTarget = false }
  return Object { name = name, components = list }
end

local function call(path, method, args)
  return { { target = path, method = "DevelopConsoleBehaviour." .. method, args = args } }
end

local function button(name, words, size, at, onClick)
  return Object {
    name = name,
    components = { rect(size, at), Image { Tint = "#ffffff" }, Button { TargetGraphic = ".", Colors = wash(), OnClick = onClick } },
    children = { text("Text", words) },
  }
end

-- A scrolling list whose "Viewport/Content" takes the rows, one under another.
local function list(size, at, rows)
  return Object {
    name = "List",
    components = { rect(size, at), Image { Tint = c.paperShade }, ScrollView { Content = "Viewport/Content", Viewport = "Viewport", Horizontal = false } },
    children = {
      Object {
        name = "Viewport",
        components = { fill(4), Image { Tint = c.paper }, RectMask {} },
        children = {
          Object {
            name = "Content",
            components = {
              RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 0 } },
              VerticalLayoutGroup { Spacing = 4, ChildControlWidth = true, ChildControlHeight = false,
                                    ChildForceExpandWidth = true, ChildForceExpandHeight = false },
              ContentSizeFitter { VerticalFit = "PreferredSize" },
            },
            children = rows,
          },
        },
      },
    },
  }
end

local rowHeight = 52

local function rowName(words) return text("Name", words or "", { rect({ 520, rowHeight }, { 10, 0 }) }, 22) end

local function slider()
  return Object {
    name = "Slider",
    components = { rect({ 900, 36 }, { 560, -8 }), Image { Tint = c.inkFaint },
                   Slider { FillRect = "Fill", HandleRect = "Handles/Handle", TargetGraphic = ".", Colors = wash() } },
    children = {
      Object { name = "Fill", components = { fill(), Image { Tint = c.inkSoft, RaycastTarget = false } } },
      Object { name = "Handles", components = { fill() }, children = {
        Object { name = "Handle", components = { RectTransform { SizeDelta = { 20, 44 } }, Image { Tint = c.rust, RaycastTarget = false } } },
      } },
    },
  }
end

-- A drop-down list of `options` under a caption.
local function dropdown(options, value)
  return Object {
    name = "Values",
    components = {
      rect({ 640, 44 }, { 560, -4 }), Image { Tint = "#ffffff" },
      Dropdown { Options = options or {}, Value = value or 0, Template = "Template", CaptionText = "Caption",
                 ItemText = "Template/Viewport/Content/Item/Text", TargetGraphic = ".", Colors = wash() },
    },
    children = {
      text("Caption", "", { fill(4) }, 22),
      Object {
        name = "Template",
        active = false,
        components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 300 } },
                       Image { Tint = c.ink }, ScrollView { Content = "Viewport/Content", Viewport = "Viewport", Horizontal = false } },
        children = {
          Object {
            name = "Viewport",
            components = { fill(2), Image { Tint = c.paper }, RectMask {} },
            children = {
              Object {
                name = "Content",
                components = { RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 44 } } },
                children = {
                  Object {
                    name = "Item",
                    components = { RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 40 } },
                                   Image { Tint = "#ffffff" }, Toggle { TargetGraphic = ".", Colors = wash() } },
                    children = { text("Text", "", { fill(2) }, 20) },
                  },
                },
              },
            },
          },
        },
      },
    },
  }
end

-- A row of a list; the hidden ones are the models that the console copies, the shown ones are authored.
local function row(name, component, children, shown, words)
  local all = { rowName(words) }
  for _, child in ipairs(children) do all[#all + 1] = child end
  return Object {
    name = name,
    active = shown or false,
    components = { RectTransform { SizeDelta = { 0, rowHeight } }, Image { Tint = c.paper }, component },
    children = all,
  }
end

local function valueLabel() return text("TextValue", "", { rect({ 120, rowHeight }, { 1480, 0 }) }, 22) end

local function parameterRow()
  return row("ParameterRow", DevParameterItemBehaviour { Name = "Name", Value = "Slider", TextValue = "TextValue" },
             { slider(), valueLabel() })
end

local function relationRow()
  return row("RelationRow", DevRelationItemBehaviour { Name = "Name", Value = "Slider", TextValue = "TextValue" },
             { slider(), valueLabel() })
end

local function statusRow()
  return row("StatusRow", DevStatusItemBehaviour { Name = "Name", Values = "Values" }, { dropdown() })
end

local function objectiveRow()
  return row("ObjectiveRow", DevObjectivesItemBehaviour { Name = "Name", Value = "Switch" }, {
    Object {
      name = "Switch",
      components = { rect({ 44, 44 }, { 560, -4 }), Image { Tint = "#ffffff" }, Toggle { TargetGraphic = ".", Colors = wash(), Checkmark = "Mark" } },
      children = { Object { name = "Mark", components = { fill(8), Image { Tint = c.rust, RaycastTarget = false } } } },
    },
  })
end

-- The key chapter parameters the console sets, each with the values the story gives it.
local keyParameters = {
  { "Post", { "None", "Judge", "Inquisitor", "Rebel" } },
  { "Estate", { "Noble", "Commoner", "Cleric" } },
  { "PeaceTree", { "Family", "Noble", "Inquisitor", "Rebel" } },
  { "GoToFinals", { "No", "Yes" } },
  { "OctaviaLaTari", { "No", "Yes" } },
  { "TommasSavedFromTheRiver", { "No", "Yes" } },
  { "MorningOfANewDay", { "No", "Yes" } },
}

local function keyRows()
  local rows = {}
  for _, entry in ipairs(keyParameters) do
    local name, options = entry[1], entry[2]
    rows[#rows + 1] = row("Key_" .. name, DevKeyParameterItemBehaviour { Key = name, Name = "Name", TextValue = "Values" },
                          { dropdown(options) }, true, name)
  end
  return rows
end

local pageSize = { 1840, 520 }

-- A page: its title, a way back, the list of its rows unless `extra` holds what it shows instead, and `extra`.
local function page(name, title, path, close, args)
  args = args or {}
  local children = {
    text("Title", title, { rect({ 900, 50 }, { 20, -10 }) }, 30),
    button("Back", "Назад", { 260, 50 }, { 1560, -10 }, call(path, close)),
  }
  if not args.noList then children[#children + 1] = list({ 1800, 336 }, { 20, -66 }, args.rows) end
  for _, child in ipairs(args.extra or {}) do children[#children + 1] = child end
  return Object { name = name, active = false, components = { fill() }, children = children }
end

function console.Console(args)
  local path = args.path
  local function open(name, words, x, y, method)
    return button(name, words, { 290, 64 }, { x, y }, call(path, method))
  end
  local cutscenes = {}
  for i, scene in ipairs({ "Intro", "Credits", "GameOverCredits" }) do
    cutscenes[i] = button("Play_" .. scene, scene, { 360, 64 }, { 20 + (i - 1) * 380, -70 }, call(path, "PlayCutscene", { scene }))
  end
  return Object {
    name = "Console",
    components = {
      RectTransform { AnchorMin = { 0.5, 0 }, AnchorMax = { 0.5, 0 }, Pivot = { 0.5, 0 }, SizeDelta = pageSize, AnchoredPosition = { 0, 12 } },
      Image { Tint = c.paper },
      DevelopConsoleBehaviour {
        MainWindow = "MainWindow", Options = "Options",
        ParametersWindow = "ParametersWindow", RelationsWindow = "RelationsWindow", KeyParametersWindow = "KeyParametersWindow",
        StatusWidnow = "StatusWidnow", ObjectiveWidnow = "ObjectiveWidnow", CutscenesWindow = "CutscenesWindow",
        Container = "ParametersWindow/List/Viewport/Content", RelationsContainer = "RelationsWindow/List/Viewport/Content",
        StatusContainer = "StatusWidnow/List/Viewport/Content", ObjectiveContainer = "ObjectiveWidnow/List/Viewport/Content",
        ParameterPrefab = "Prefabs/ParameterRow", RelationPrefab = "Prefabs/RelationRow", StatusPrefab = "Prefabs/StatusRow",
        ObjectivePrefab = "Prefabs/ObjectiveRow", GodModeText = "MainWindow/GodMode/Text", GameManagerLoaded = true,
      },
    },
    children = {
      Object {
        name = "MainWindow",
        components = { fill() },
        children = {
          text("Title", "Консоль разработчика", { rect({ 900, 50 }, { 20, -10 }) }, 30),
          open("Parameters", "Параметры", 20, -80, "OpenParametersPanel"),
          open("Relations", "Отношения", 320, -80, "OpenRelationsPanel"),
          open("KeyParameters", "Ключевые параметры", 620, -80, "OpenKeyParametersPanel"),
          open("Statuses", "Статусы", 920, -80, "OpenStatusesPanel"),
          open("Objectives", "Цели", 1220, -80, "OpenObjectivesPanel"),
          open("Cutscenes", "Катсцены", 1520, -80, "OpenCutscenesPanel"),
          open("GodMode", "Режим Бога: Выкл", 20, -164, "GodMode"),
          open("Finals", "Финалы", 320, -164, "StartFinalsTestButton_Click"),
          open("InsurrectionSide", "Сторона восстания", 620, -164, "ShowInssurectionSidePopup"),
          open("LoadingScreen", "Экран загрузки", 920, -164, "OpenLoadingScreen"),
          open("TestSave", "Тест сохранения", 1220, -164, "TestSaveGameButton_Click"),
          open("TestChapterSave", "Тест сохранения главы", 1520, -164, "TestSaveChapterStateButton_Click"),
        },
      },
      Object {
        name = "Options",
        components = { rect({ 1800, 70 }, { 20, -420 }) },
        children = {
          button("Chapter1", "Глава 1", { 340, 64 }, { 0, 0 }, call(path, "StartFirstChapter")),
          button("Chapter2", "Глава 2", { 340, 64 }, { 360, 0 }, call(path, "StartSecondChapter")),
          button("Chapter3", "Глава 3", { 340, 64 }, { 720, 0 }, call(path, "StartThirdChapter")),
          button("Chapter4", "Глава 4", { 340, 64 }, { 1080, 0 }, call(path, "StartFourthChapter")),
          button("Chapter5", "Глава 5", { 340, 64 }, { 1440, 0 }, call(path, "StartFifthChapter")),
        },
      },
      page("ParametersWindow", "Параметры", path, "CloseParametersPanel"),
      page("RelationsWindow", "Отношения", path, "CloseRelationsPanel"),
      page("KeyParametersWindow", "Ключевые параметры", path, "CloseKeParametersPanel", { rows = keyRows(), extra = {
        button("Save", "Сохранить", { 260, 50 }, { 1280, -10 }, call(path, "SaveKeyChapterParametersButton_Click")),
      } }),
      page("StatusWidnow", "Статусы", path, "CloseStatusesPanel", { extra = {
        button("Save", "Сохранить", { 260, 50 }, { 1280, -10 }, call(path, "SaveCharacterStatusesButton_Click")),
      } }),
      page("ObjectiveWidnow", "Цели", path, "CloseObjectivesPanel"),
      page("CutscenesWindow", "Катсцены", path, "CloseCutscenesPanel", { noList = true, extra = cutscenes }),
      Object {
        name = "Prefabs",
        active = false,
        components = { fill() },
        children = { parameterRow(), relationRow(), statusRow(), objectiveRow() },
      },
    },
  }
end

return console
