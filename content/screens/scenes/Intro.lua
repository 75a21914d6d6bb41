-- The intro: two pages that open the story, which fade out together when the player goes on.
local pieces = include("screens/lib/title_pieces.lua")
local s = pieces.sizes

local function content(children)
  return Object { name = "Content", components = { pieces.Fill(), CanvasGroup {} }, children = children }
end

local book = "Desk/Book/"

return {
  pieces.Canvas {
    name = "IntroCanvas",
    context = "Intro",
    component = IntroSceneController {
      LeftPage = book .. "LeftPage/Content",
      RightPage = book .. "RightPage/Content",
      FadeOutSpeed = 0.04,
    },
    children = {
      pieces.DeskWithBook {
        left = {
          content {
            pieces.Heading { name = "Title", key = "Intro.Title", at = { 0, 360 }, width = 720 },
            pieces.Label { name = "Text", key = "Intro.LeftPage", align = "TopJustified", fit = true, minFontSize = 22, at = { 0, -40 }, size = { 700, 640 } },
          },
        },
        right = {
          content {
            pieces.theme.PictureFrame { picture = "weir_dawn", at = { 0, 210 }, size = { 700, 420 } },
            pieces.Label { name = "Text", key = "Intro.RightPage", align = "TopJustified", fit = true, minFontSize = 22, at = { 0, -160 }, size = { 700, 260 } },
            pieces.TextButton { name = "GoOn", key = "Intro.GoOn", at = { 0, -380 }, size = { 420, 84 }, fontSize = s.heading, order = 0,
                                onClick = { { target = "/IntroCanvas", method = "IntroSceneController.NextSceneButton_Click", args = { book .. "RightPage/Content/GoOn" } } } },
          },
        },
      },
    },
  },
}
