-- The hero's full name on the open book, until the player goes on; the page fades, and its end hands the story on.
local pieces = include("screens/lib/title_pieces.lua")
local c, s = pieces.colors, pieces.sizes

local page = "Desk/Book/RightPage/Content/"

local function fade(from, to, length, events)
  return {
    length = length,
    tracks = { { path = "Desk/Book/RightPage/Content", component = "CanvasGroup", field = "Alpha", keys = { { 0, from }, { length, to, "OutQuad" } } } },
    events = events,
  }
end

return {
  pieces.Canvas {
    name = "LiveTimelineCanvas",
    context = "LiveTimeline",
    component = WindowLiveTimelineController { Name = page .. "Name" },
    animator = Animator {
      Controller = {
        parameters = { Hide = "trigger" },
        default = "Shown",
        states = {
          Shown = { clip = fade(0, 1, 0.6) },
          Hidden = { clip = fade(1, 0, 0.6, { { time = 0.6, method = "WindowLiveTimelineController.GoToNextScene", args = {} } }) },
        },
        transitions = { { from = "Shown", to = "Hidden", when = { "Hide" } } },
      },
    },
    children = {
      pieces.DeskWithBook {
        left = {
          pieces.Heading { name = "Title", key = "LiveTimeline.Title", at = { 0, 80 }, width = 720 },
          pieces.Label { name = "Text", key = "LiveTimeline.Text", at = { 0, -60 }, size = { 700, 160 }, fit = true, tint = c.inkSoft },
        },
        right = {
          Object { name = "Content", components = { pieces.Fill(), CanvasGroup {} }, children = {
          pieces.Label { name = "Name", fontSize = 56, fit = true, minFontSize = 30, markup = true, at = { 0, 40 }, size = { 760, 140 } },
          pieces.Rule { at = { 0, -50 }, width = 460 },
          pieces.TextButton { name = "Continue", key = "LiveTimeline.Continue", at = { 0, -380 }, size = { 420, 84 }, fontSize = s.heading, order = 0,
                              onClick = { { target = "/LiveTimelineCanvas", method = "WindowLiveTimelineController.ContinueButton_Click", args = { page .. "Continue" } } } },
          } },
        },
      },
    },
  },
}
