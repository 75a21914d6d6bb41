-- Chapter 1 opens with "The River": a film of the town's engravings on the dark desk, the chapter's cutscene music, a
-- voice-over and its subtitles. The film fades in and starts; its end, or a skip, fades it out, and the end of the
-- fade hands the story on to the flow.
local cutscene = include("screens/lib/cutscene.lua")
local pieces, theme, c, s = cutscene.pieces, cutscene.theme, cutscene.colors, cutscene.sizes

local canvas = "RiverCanvas"

return {
  pieces.Canvas {
    name = canvas,
    context = "Cutscene",
    children = {
      theme.Desk {},
      Object {
        name = "Film",
        components = {
          theme.Rect({ at = { 0, 50 } }, { 1040, 780 }),
          CanvasGroup { Alpha = 0 },
          ChapterCutscene { enabled = false },
          VideoCutscenePlayer {
            cutscenePlayer = ".",
            videoPlayer = "Video",
            animator = ".",
            subtitlesAnimator = "../Subtitles",
            subtitlesTextChanger = "../Subtitles",
            dataEntries = {
              {
                clip = "ch1_the_river",
                music = "cutscene_river",
                voice_ru = "river_ru",
                voice_en = "river_en",
                animatorStateName = "River",
                subtitlesKeys = { "Cutscene.River.Line1", "Cutscene.River.Line2", "Cutscene.River.Line3", "Cutscene.River.Line4" },
              },
            },
          },
          Animator {
            Controller = {
              parameters = { Hide = "trigger" },
              default = "Shown",
              states = {
                Shown = { clip = cutscene.Fade(".", 0, 1, 1, cutscene.Cues { { 0, "VideoCutscenePlayer.Init" } }) },
                Hidden = { clip = cutscene.Fade(".", 1, 0, 1, cutscene.Cues { { 1, "VideoCutscenePlayer.HideComplete" } }) },
              },
              transitions = { { from = "Shown", to = "Hidden", when = { "Hide" } } },
            },
          },
        },
        children = {
          Object { name = "Video", components = { pieces.Fill(14), Image { Tint = "#ffffff", RaycastTarget = false }, VideoPlayer { TargetImage = "." } } },
          Object { name = "Frame", components = { pieces.Fill(), Image { Source = "frame", Type = "Sliced", Border = { 28, 28, 28, 28 }, FillCenter = false, Tint = c.paper, RaycastTarget = false } } },
        },
      },
      pieces.Label { name = "Title", key = "Cutscene.River.Title", fontSize = s.title, tint = c.paper, at = { 0, 486 }, size = { 900, 84 } },
      -- The voice speaks a line every six seconds from its first second: the first line shows as the film begins.
      cutscene.Subtitles { at = { 0, -418 }, states = { River = { length = 26, cues = { 7, 13, 19 } } } },
      cutscene.SkipButton { canvas = canvas, targets = { videoCutscenePlayer = "../Film" } },
    },
  },
}
