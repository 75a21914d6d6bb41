-- The work window: the picture and the panel of the hero's post (the Assize, the Examination or the Tribune's
-- wharf) on the left page, and the work's parameters on the right.
local hudWindow = include("screens/lib/hud_window.lua")
local s, c = hudWindow.sizes, hudWindow.colors
local L, R = hudWindow.left, hudWindow.right

local function post(name, key)
  return Object {
    name = name,
    active = false,
    components = { hudWindow.theme.Rect { at = { 0, -230 }, size = { 720, 400 } } },
    children = {
      hudWindow.Heading { key = key .. ".Title", at = { 0, 150 }, width = 700 },
      hudWindow.Label { name = "Text", key = key .. ".Text", at = { 0, -40 }, size = { 700, 280 }, fontSize = s.small + 2, align = "TopJustified",
                        fit = true, minFontSize = 16, lineSpacing = s.lineSpacing },
    },
  }
end

local parameters = { "Authority", "Justice", "Reputation", "Repression", "Toleration", "Protest", "Carier", "Profession" }
local rows, paths = {}, {}
for i, parameter in ipairs(parameters) do
  rows[i] = hudWindow.ParameterRow { parameter = parameter, height = 86 }
  paths[i] = R .. "Rows/" .. parameter
end

return hudWindow.Window {
  name = "Window_Work",
  title = "WorkButton",
  picture = "work_none",
  components = {
    WorkWindowController {
      WorkImage = hudWindow.picture,
      WorkSprites = { "work_judge", "work_examiner", "work_tribune" },
      JudgePanel = L .. "Judge",
      InquisitorPanel = L .. "Inquisitor",
      RebelPanel = L .. "Rebel",
      Parameters = paths,
    },
  },
  left = { post("Judge", "Work.Judge"), post("Inquisitor", "Work.Examiner"), post("Rebel", "Work.Tribune") },
  right = { hudWindow.Column { name = "Rows", at = { 0, -50 }, size = { 720, 720 }, spacing = 2, rows = rows } },
}
