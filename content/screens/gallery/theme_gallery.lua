-- Every piece of the theme on one spread, as a story page would show it: for a look at the book's style, and so
-- that the content check builds each piece and finds every picture it names.
local theme = include("screens/lib/theme.lua")

local hud = {}
for i, icon in ipairs({ "destiny", "character", "family", "relations", "empire", "work", "soul", "home", "map", "insurrection" }) do
  hud[i] = theme.HudButton { icon = icon, current = icon == "family" }
end

return theme.Canvas {
  name = "ThemeGallery",
  order = 10,
  children = {
    theme.Desk {
      children = {
        theme.Book {
          at = { 0, -48 },
          left = {
            theme.PictureFrame { picture = "thin_ice", size = { 660, 495 }, at = { 0, 120 } },
            theme.Text {
              name = "Body",
              text = "The ice that winter was the colour of a mussel shell, and it sang when the wind ran over it. "
                .. "Teodor stood at the edge with his hands in his armpits and said the sled was only twenty steps out.",
              size = { 680, 260 },
              at = { 0, -250 },
            },
          },
          right = {
            theme.PageTitle { text = "Thin Ice", at = { 0, 356 } },
            theme.Text { name = "Lead", text = "You counted them. Twenty steps was the drying shed at the Ropewalk.", size = { 680, 120 }, at = { 0, 244 } },
            theme.AnswerRow { name = "Walk", text = "Walk out to the sled.", at = { 0, 140 }, width = 700 },
            theme.AnswerRow { name = "Rope", text = "Send Kip running for a rope.", state = "selected", icon = "soul", at = { 0, 60 }, width = 700 },
            theme.AnswerRow { name = "Refuse", text = "Refuse, and say it to his face.", state = "locked", at = { 0, -20 }, width = 700 },
            theme.ConfirmButton { at = { 0, -140 } },
            theme.PageArrow { side = "left", at = { -330, -360 } },
            theme.PageArrow { side = "right", at = { 330, -360 } },
            theme.PageDots { count = 3, current = 2, at = { 0, -360 } },
          },
        },
        theme.Card {
          title = "Curiosity",
          size = { 540, 260 },
          at = { -440, -330 },
          children = { theme.Text { name = "Needs", text = "Needs Curiosity 2. You have 1.", rect = theme.Fill(0), align = "MiddleCentre" } },
        },
      },
    },
    theme.HudBar { children = hud },
  },
}
