-- The preparation scene, build index 0 when the content lies beside the program: the book lies open on the desk at
-- its frontispiece, the weir at dawn facing the title, while the managers and the main menu load behind the progress
-- bar under the title.
local theme = include("screens/lib/theme.lua")
local c = theme.colors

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
              theme.Ornament { picture = "emblem", size = { 250, 250 }, at = { 0, -100 } },
              Object {
                name = "Progress",
                components = { RectTransform { SizeDelta = { 520, 90 }, AnchoredPosition = { 0, -300 } } },
                children = {
                  Object {
                    name = "Bar",
                    components = {
                      RectTransform { SizeDelta = { 520, 8 }, AnchoredPosition = { 0, 24 } },
                      Image { Tint = c.inkFaint, RaycastTarget = false },
                      Slider { FillRect = "Fill", Interactable = false, Transition = "None" },
                    },
                    children = {
                      Object {
                        name = "Fill",
                        components = {
                          RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 0, 1 }, SizeDelta = { 0, 0 } },
                          Image { Tint = c.rust, RaycastTarget = false },
                        },
                      },
                    },
                  },
                  theme.Text { name = "Percent", at = { 0, -18 }, size = { 520, 44 }, fontSize = 24, align = "MiddleCentre", tint = c.inkSoft },
                },
              },
            },
          },
        },
      },
    },
  },
  Object {
    name = "GamePreparation",
    components = {
      GamePreparationScript {
        _slider = "/Canvas/Desk/Book/RightPage/Progress/Bar",
        _progress = "/Canvas/Desk/Book/RightPage/Progress",
        _text = "/Canvas/Desk/Book/RightPage/Progress/Percent",
      },
    },
  },
}
