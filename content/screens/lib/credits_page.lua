-- The credits on the open book: who made the game on the left page, thanks on the right, and the way back to the
-- menu. `gameOver` makes the credits shown at the end of a game, whose menu button hands over to the story's flow.
local pieces = include("screens/lib/title_pieces.lua")
local c, s = pieces.colors, pieces.sizes

local function block(name, key, y, height, fontSize, tint)
  return Object {
    name = name,
    components = {
      pieces.Rect({ at = { 0, y } }, { 720, height }),
      Label { FontSize = fontSize or s.body, Alignment = "MiddleCentre", LineSpacing = s.lineSpacing, Tint = tint or c.ink,
              AutoSize = true, MinFontSize = 20, MaxFontSize = fontSize or s.body, RaycastTarget = false },
      CreditsBlockComponent { _creditsTextKey = key, _text = "." },
    },
  }
end

return function(args)
  local name = args.gameOver and "GameOverCredits" or "Credits"
  return {
    pieces.Canvas {
      name = name,
      context = name,
      component = WindowCreditsController { _logo = "Desk/Book/LeftPage/Logo", _enLogo = "emblem", _ruLogo = "emblem", ItsGameOver = args.gameOver or false },
      children = {
        pieces.DeskWithBook {
          left = {
            Object { name = "Logo", components = { pieces.Rect({ at = { 0, 390 } }, { 360, 110 }), Image { Tint = c.ink, PreserveAspect = true, RaycastTarget = false } } },
            pieces.Heading { name = "Title", key = "Credits.Title", at = { 0, 270 }, width = 720 },
            block("Story", "Credits.Story", 90, 180),
            block("Pictures", "Credits.Pictures", -100, 170),
            block("Music", "Credits.Music", -280, 160),
          },
          right = {
            block("Thanks", "Credits.Thanks", 180, 420),
            pieces.Rule { at = { 0, -60 }, width = 460 },
            block("Hint", "Credits.AnyKey", -150, 60, s.small, c.inkSoft),
            pieces.TextButton { name = "Menu", key = "Credits.Menu", at = { 0, -380 }, size = { 420, 84 }, order = 0,
                                onClick = { { target = "/" .. name, method = "WindowCreditsController.LoadMainMenu", args = {} } } },
          },
        },
      },
    },
  }
end
