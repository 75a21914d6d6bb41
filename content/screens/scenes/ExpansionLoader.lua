-- The first scene of a build whose content ships apart: it makes sure the expansion file is the right one, then
-- opens the preparation scene. Its status lines are the loader's own, as plain as a console's.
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
        name = "Status",
        components = {
          RectTransform { SizeDelta = { 1200, 400 } },
          Label { FontSize = 30, Alignment = "MiddleCentre", Tint = "#efe4cc" },
        },
      },
    },
  },
  Object { name = "ContentLoader", components = { ContentLoader { text = "/Canvas/Status" } } },
}
