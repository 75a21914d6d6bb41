-- The preparation scene, build index 0 when the content lies beside the program: an open book on a dark desk with
-- a progress bar, while the managers and the main menu load behind it.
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
      Object {
        name = "Progress",
        components = { RectTransform { SizeDelta = { 600, 120 }, AnchoredPosition = { 402, -300 } } },
        children = {
          Object {
            name = "Bar",
            components = {
              RectTransform { SizeDelta = { 600, 12 }, AnchoredPosition = { 0, 30 } },
              Image { Tint = "#d8c7a4" },
              Slider { FillRect = "Fill", Interactable = false },
            },
            children = {
              Object {
                name = "Fill",
                components = {
                  RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 0, 1 }, SizeDelta = { 0, 0 } },
                  Image { Tint = "#c24000" },
                },
              },
            },
          },
          Object {
            name = "Percent",
            components = {
              RectTransform { SizeDelta = { 600, 50 }, AnchoredPosition = { 0, -20 } },
              Label { FontSize = 30, Alignment = "MiddleCentre", Tint = "#2a2118" },
            },
          },
        },
      },
    },
  },
  Object {
    name = "GamePreparation",
    components = {
      GamePreparationScript { _slider = "/Canvas/Progress/Bar", _progress = "/Canvas/Progress", _text = "/Canvas/Progress/Percent" },
    },
  },
}
