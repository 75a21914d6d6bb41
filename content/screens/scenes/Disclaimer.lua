-- The pages before the story proper, one at a time on the open book between two ornaments. A tap anywhere or ten
-- seconds turn a page: its text fades out, and the end of the fade brings the next in. The animator goes from shown
-- to hidden only by "Hide", so however often the page is tapped while it fades, it turns once.
local pieces = include("screens/lib/title_pieces.lua")
local c = pieces.colors

local pagePath = "Desk/Book/RightPage/"

local function fade(from, to, length, events)
  return {
    length = length,
    tracks = { { path = pagePath .. "Text", component = "Label", field = "Tint.a", keys = { { 0, from }, { length, to, "OutQuad" } } } },
    events = events,
  }
end

-- An ornament that fades away with the last page.
local function ornament(name, y)
  return Object {
    name = name,
    components = {
      RectTransform { SizeDelta = { 560, 16 }, AnchoredPosition = { 0, y } },
      Animator {
        Controller = {
          parameters = { FadeOut = "trigger" },
          default = "Shown",
          states = {
            Shown = { clip = { length = 0.1, tracks = { { path = "Rule", component = "Image", field = "Tint.a", keys = { { 0, 1 } } } } } },
            Gone = { clip = { length = 0.5, tracks = { { path = "Rule", component = "Image", field = "Tint.a", keys = { { 0, 1 }, { 0.5, 0 } } } } } },
          },
          transitions = { { from = "Shown", to = "Gone", when = { "FadeOut" } } },
        },
      },
    },
    children = { pieces.Rule { width = 560 } },
  }
end

return {
  pieces.Canvas {
    name = "DisclaimerCanvas",
    context = "Disclaimer",
    component = Disclaimer {
      Text = pagePath .. "Text",
      Keys = { "Disclaimer.Page1", "Disclaimer.Page2", "Disclaimer.Page3" },
      TopDelimeter = pagePath .. "Top",
      BotDelimeter = pagePath .. "Bottom",
    },
    children = {
      pieces.DeskWithBook {
        left = {
          pieces.Label { name = "Title", key = "Game.Title", fontSize = 56, fit = true, at = { 0, 40 }, size = { 720, 110 } },
          pieces.Rule { at = { 0, -30 }, width = 460 },
        },
        right = {
          ornament("Top", 300),
          pieces.Label { name = "Text", at = { 0, 0 }, size = { 700, 520 }, fit = true, minFontSize = 22 },
          ornament("Bottom", -300),
          pieces.Label { name = "Hint", key = "Disclaimer.TapHint", fontSize = 24, at = { 0, -400 }, size = { 700, 40 }, tint = c.inkSoft },
        },
      },
      -- The tap anywhere: a clear layer over the whole screen.
      Object {
        name = "Tap",
        components = {
          pieces.Fill(),
          Image { Tint = "#00000000" },
          Button { Transition = "None", OnClick = { { target = "/DisclaimerCanvas", method = "Disclaimer.ClickOnScreen", args = {} } } },
          TirelControlItem { allowScaleAnimation = false },
        },
      },
    },
    animator = Animator {
      Controller = {
        parameters = { Show = "trigger", Hide = "trigger" },
        default = "Shown",
        states = {
          Shown = { clip = fade(0, 1, 0.6) },
          Hidden = { clip = fade(1, 0, 0.5, { { time = 0.5, method = "Disclaimer.ChangeText", args = {} } }) },
        },
        transitions = {
          { from = "Shown", to = "Hidden", when = { "Hide" } },
          { from = "Hidden", to = "Shown", when = { "Show" } },
        },
      },
    },
  },
}
