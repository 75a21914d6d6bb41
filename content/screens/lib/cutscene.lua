-- What the cutscenes share: the dark desk they play on, the line of subtitles under the picture, and the skip button.
-- Every piece takes one table, placed by the theme's rectangle rule (`at`, `size`, `anchor`).
local pieces = include("screens/lib/title_pieces.lua")
local theme, c, s = pieces.theme, pieces.colors, pieces.sizes

local cutscene = { pieces = pieces, theme = theme, colors = c, sizes = s }

-- Calls of a component's method at moments of a clip: `{ { 7, "Type.Method" }, ... }`.
function cutscene.Cues(list)
  local events = {}
  for i, cue in ipairs(list) do events[i] = { time = cue[1], method = cue[2], args = {} } end
  return events
end

-- A clip that fades the CanvasGroup of `path` from one opacity to another over `length` seconds, with `events`.
function cutscene.Fade(path, from, to, length, events)
  return {
    length = length,
    tracks = { { path = path, component = "CanvasGroup", field = "Alpha", keys = { { 0, from }, { length, to, "OutQuad" } } } },
    events = events,
  }
end

-- The subtitle line: hidden until a cutscene shows it, and hidden again at once when the player has subtitles off.
-- `keys` are its terms, and `states` the animator's timings: each a state whose clip calls the next line at its cues
-- (`{ River = { length = 26, cues = { 7, 13, 19 } } }`); `default` names the state it plays by itself, and `active`
-- shows the line from the start, for a cutscene that does not show it itself.
function cutscene.Subtitles(args)
  local states = { Idle = { clip = { length = 0.1 } } }
  for name, timing in pairs(args.states or {}) do
    local cues = {}
    for i, time in ipairs(timing.cues) do cues[i] = { time, "SubtitlesTextChanger.OnSubtitleTextChange" } end
    states[name] = { clip = { length = timing.length, events = cutscene.Cues(cues) } }
  end
  return Object {
    name = "Subtitles",
    active = args.active or false,
    components = {
      theme.Rect(args, { 1560, 110 }),
      Label {
        Text = "",
        FontSize = args.fontSize or s.body,
        Alignment = "MiddleCentre",
        LineSpacing = s.lineSpacing,
        Tint = c.paper,
        AutoSize = true,
        MinFontSize = 22,
        MaxFontSize = args.fontSize or s.body,
        RaycastTarget = false,
      },
      SubtitlesTextChanger { Keys = args.keys or {}, TextComponent = "." },
      Animator { Controller = { default = args.default or "Idle", states = states } },
    },
  }
end

-- The skip button, at the bottom right: hidden at first, shown and hidden again by each release of a key, a button
-- or the pointer. Its show and hide tell the skip button's component when they end, so that a release during one is
-- ignored. `targets` names the cutscene it skips (`{ videoCutscenePlayer = "../Film" }`, `{ introCutscene = ... }`).
function cutscene.SkipButton(args)
  local function toggle(from, to)
    return {
      length = 0.3,
      tracks = {
        { path = "Group", component = "CanvasGroup", field = "Alpha", keys = { { 0, from }, { 0.3, to, "OutQuad" } } },
        -- A fading button still takes a press, so that a quick second tap lands where the first did.
        { path = "Group", component = "CanvasGroup", field = "BlocksRaycasts", keys = { { 0, true }, { 0.3, to > 0 } } },
      },
      events = cutscene.Cues { { 0.3, "ChapterCutsceneSkipButton.ButtonAnimComplete" } },
    }
  end
  local rest = function(alpha)
    return { length = 0.1, tracks = { { path = "Group", component = "CanvasGroup", field = "Alpha", keys = { { 0, alpha } } },
                                      { path = "Group", component = "CanvasGroup", field = "BlocksRaycasts", keys = { { 0, alpha > 0 } } } } }
  end
  local button = { skipButtonAnimator = "." }
  for field, target in pairs(args.targets or {}) do button[field] = target end
  return Object {
    name = "SkipButton",
    components = {
      theme.Rect({ anchor = { 1, 0 }, pivot = { 1, 0 }, at = args.at or { -56, 48 } }, { 280, 84 }),
      ChapterCutsceneSkipButton(button),
      Animator {
        Controller = {
          parameters = { ToggleSkipButton = "trigger" },
          default = "Hidden",
          states = { Hidden = { clip = rest(0) }, Showing = { clip = toggle(0, 1) }, Shown = { clip = rest(1) }, Hiding = { clip = toggle(1, 0) } },
          transitions = {
            { from = "Hidden", to = "Showing", when = { "ToggleSkipButton" } },
            { from = "Showing", to = "Shown", exit = 1 },
            { from = "Shown", to = "Hiding", when = { "ToggleSkipButton" } },
            { from = "Hiding", to = "Hidden", exit = 1 },
          },
        },
      },
    },
    children = {
      Object {
        name = "Group",
        components = { pieces.Fill(), CanvasGroup { Alpha = 0, BlocksRaycasts = false } },
        children = {
          pieces.TextButton {
            name = "Skip", key = "Cutscene.Skip", size = { 280, 84 }, fontSize = s.heading, tint = c.paper,
            onClick = { { target = "/" .. args.canvas .. "/SkipButton", method = "ChapterCutsceneSkipButton.SkipButtonPressed", args = {} } },
          },
        },
      },
    },
  }
end

return cutscene
