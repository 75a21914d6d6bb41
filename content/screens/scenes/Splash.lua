-- The first screen: an open book on a dark desk, until the story's own screens take over.
return {
  Object {
    name = "Canvas",
    components = { Canvas {} },
    children = {
      Object {
        name = "Desk",
        components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { 0, 0 } }, Image { Tint = "#1c1410" } },
      },
      Object {
        name = "LeftPage",
        components = { RectTransform { SizeDelta = { 800, 960 }, AnchoredPosition = { -402, 0 } }, Image { Tint = "#efe4cc" } },
      },
      Object {
        name = "RightPage",
        components = { RectTransform { SizeDelta = { 800, 960 }, AnchoredPosition = { 402, 0 } }, Image { Tint = "#f2e8d2" } },
      },
      Object {
        name = "Title",
        components = {
          RectTransform { SizeDelta = { 680, 160 }, AnchoredPosition = { 402, 360 } },
          Label { Text = "Chronicle of Vostel", FontSize = 64, Alignment = "MiddleCentre", Tint = "#2a2118" },
        },
      },
      Object {
        name = "Rule",
        components = { RectTransform { SizeDelta = { 600, 4 }, AnchoredPosition = { 402, 270 } }, Image { Tint = "#c24000" } },
      },
    },
  },
}
