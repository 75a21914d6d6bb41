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
              theme.PictureFrame { picture = "weir_dawn", size = { 700, 525 }, at = { 0, 40 } },
              theme.Rule { at = { 0, -290 }, width = 420 },
            },
            right = { theme.TitlePage { title = "Chronicle of Vostel" } },
          },
        },
      },
    },
  },
}
