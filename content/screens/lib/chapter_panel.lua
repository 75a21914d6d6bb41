-- The chapter's panel of the hero's standing: the post over the gauges of the work and the family, each at the
-- hero's value. A screen of the story lays it where a chapter of office needs it, on a page of 840 x 910.
--
--   local chapterPanel = include("screens/lib/chapter_panel.lua")
--   chapterPanel.Panel { at = { 0, -60 } }
local hudWindow = include("screens/lib/hud_window.lua")
local theme, c, s = hudWindow.theme, hudWindow.colors, hudWindow.sizes

local chapterPanel = {}

local work = { "Authority", "Justice", "Reputation" }
local family = { "Money", "FamilyReputation" }

-- The panel sets only the gauges, so each row names its parameter itself.
local function row(parameter, max)
  local made = hudWindow.ParameterRow { parameter = parameter, height = 90, max = max }
  hudWindow.Add(made.children[2], TextLabelLocalization { Key = parameter })
  return made
end

function chapterPanel.Panel(args)
  args = args or {}
  local rows, workPaths, familyPaths = {}, {}, {}
  for _, parameter in ipairs(work) do
    rows[#rows + 1] = row(parameter)
    workPaths[#workPaths + 1] = "Rows/" .. parameter
  end
  for _, parameter in ipairs(family) do
    rows[#rows + 1] = row(parameter, parameter == "Money" and 100 or nil)
    familyPaths[#familyPaths + 1] = "Rows/" .. parameter
  end
  return Object {
    name = args.name or "ChapterPanel",
    components = { theme.Rect { at = args.at or { 0, 0 }, size = { 740, 620 } },
                   ChapterWindowManager { WorkParameters = workPaths, FamilyParameters = familyPaths, Post = "Post/Value" } },
    children = {
      hudWindow.Field { name = "Post", key = "ChapterPanel.Post", anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, 0 }, width = 700 },
      hudWindow.Column { name = "Rows", at = { 0, -60 }, size = { 720, 480 }, spacing = 4, rows = rows },
    },
  }
end

return chapterPanel
