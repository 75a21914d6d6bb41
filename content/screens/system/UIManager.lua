-- The window manager with the canvas that windows and popups go under. Its templates and tooltips are added with
-- the screens that use them.
return Object {
  name = "UIManager",
  components = {
    UIManager {
      DialogCanvas = "DialogCanvas",
      PauseWindow = "DialogCanvas/PauseWindow",
      DevWindow = "DialogCanvas/DevWindow",
    },
  },
  children = {
    Object {
      name = "DialogCanvas",
      components = { Canvas { SortOrder = 10 } },
      children = {
        Object { name = "PauseWindow", active = false, components = { RectTransform {} } },
        Object { name = "DevWindow", active = false, components = { RectTransform {} } },
      },
    },
  },
}
