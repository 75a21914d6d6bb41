-- The intro cutscene: the game's marks appear one under another on the dark desk, in Russian for a Russian player and
-- in English for everyone else, over a low bell and a voice-over, with the pointer hidden. When the marks have faded
-- out, or when the player skips, the story is handed on to the flow.
local cutscene = include("screens/lib/cutscene.lua")
local pieces, theme = cutscene.pieces, cutscene.theme

local canvas = "IntroCutsceneCanvas"

local function logo(name, at, size)
  return Object {
    name = name,
    components = { theme.Rect({ at = at }, size), CanvasGroup { Alpha = 0 }, Image { Tint = "#ffffff", PreserveAspect = true, RaycastTarget = false } },
  }
end

-- Each mark fades in at its moment and all fade out together before the end.
local function appear(path, at)
  return { path = path, component = "CanvasGroup", field = "Alpha", keys = { { 0, 0 }, { at, 0 }, { at + 1.5, 1, "OutQuad" }, { 10, 1 }, { 11.5, 0, "OutQuad" } } }
end

return {
  pieces.Canvas {
    name = canvas,
    context = "Cutscene",
    children = {
      theme.Desk {},
      Object {
        name = "Marks",
        components = {
          pieces.Fill(),
          AudioSource {},
          CutsceneIntro {
            _topLogoImage = "Top", _midLogoImage = "Title", _botLogoImage = "Tagline", _voiceover = ".",
            _mainAudioClip = "intro_theme", _rusVoiceover = "intro_ru", _engVoiceover = "intro_en",
            _topEngLogo = "intro_top_en", _midEngLogo = "intro_title_en", _botEngLogo = "intro_tagline_en",
            _topRusLogo = "intro_top_ru", _midRusLogo = "intro_title_ru", _botRusLogo = "intro_tagline_ru",
          },
          Animator {
            Controller = {
              default = "Marks",
              states = {
                Marks = {
                  clip = {
                    length = 12,
                    tracks = { appear("Top", 0.5), appear("Title", 1.5), appear("Tagline", 3) },
                    events = cutscene.Cues { { 12, "CutsceneIntro.Skip" } },
                  },
                },
              },
            },
          },
        },
        children = {
          logo("Top", { 0, 250 }, { 1100, 96 }),
          logo("Title", { 0, 80 }, { 1280, 240 }),
          logo("Tagline", { 0, -90 }, { 960, 96 }),
        },
      },
      -- Two lines of voice, five seconds each after a second and a half.
      cutscene.Subtitles { at = { 0, -380 }, active = true, keys = { "Cutscene.Intro.Line1", "Cutscene.Intro.Line2" }, default = "Intro",
                           states = { Intro = { length = 12, cues = { 1.5, 6.5 } } } },
      cutscene.SkipButton { canvas = canvas, targets = { introCutscene = "../Marks" } },
    },
  },
}
