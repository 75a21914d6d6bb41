-- The first screen: the book lies open on the desk at its frontispiece, the weir at dawn facing the title, until
-- the story's own screens take over.
local theme = include("screens/lib/theme.lua")

return {
  theme.Canvas {
    children = {
      theme.Desk {
        children = {
          theme.Book {
            left = {
              theme.PictureFrame { picture = "weir_dawn", size = { 720, 560 }, at = { 0, 60 } },
              theme.Rule { at = { 0, -290 }, width = 420 },
            },
            right = {
              theme.Rule { at = { 0, 330 }, width = 360 },
              theme.PageTitle { text = "Chronicle of Vostel", fontSize = 64, width = 720, at = { 0, 150 }, ruleWidth = 520 },
              theme.Ornament { picture = "emblem", size = { 250, 250 }, at = { 0, -120 } },
              theme.Rule { at = { 0, -330 }, width = 360 },
            },
          },
        },
      },
    },
  },
}
