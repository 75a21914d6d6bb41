-- At a chapter's end: the final objectives open to the hero's post, each in full ink while the hero could still reach
-- it and greyed when not, and beside them the death that waits.
local story_popup = include("screens/lib/story_popup.lua")
local c, s = story_popup.colors, story_popup.sizes

-- An objective as a line: its icon and its title in capitals.
local function objective(name, active)
  return Object {
    name = name,
    active = active,
    components = {
      RectTransform { SizeDelta = { 820, 64 } },
      LayoutElement { PreferredWidth = 820, PreferredHeight = 64 },
      ObjectiveInitializer { ObjectiveIcon = "Icon", ObjectiveName = "Name" },
    },
    children = {
      Object { name = "Icon", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, Pivot = { 0, 0.5 }, SizeDelta = { 52, 52 } },
                                             Image { Source = "lock", Tint = "#ffffff", PreserveAspect = true, RaycastTarget = false } } },
      story_popup.Text { name = "Name", align = "MiddleLeft", fit = true, fontSize = s.small + 4,
                         rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -72, 0 }, AnchoredPosition = { 36, 0 } } },
    },
  }
end

return story_popup.Popup {
  name = "GameFinalsRemindPopup",
  type = "GameFinalsRemindPopupController",
  controller = GameFinalsRemindPopupController {
    _objectiveConainer = "Content/Card/Content/Finals",
    _title = "Content/Card/Content/Title/Text",
    _description = "Content/Card/Content/Description",
    _objectiveElement = "Content/Card/Content/Element",
    _objective = "Content/Card/Content/Death",
    _deathObjective = "Objective.ИстиннаяСмерть",
    _titleKey = "Popup.FinalsRemind.Title",
    _descriptionKey = "Popup.FinalsRemind.Description",
  },
  hiding = { "PlayHidePopupSfx" },
  closed = "DisactivePopup",
  size = { 1100, 860 },
  children = {
    story_popup.Title {},
    story_popup.Text { name = "Description", anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, -130 }, size = { 860, 90 }, fit = true, minFontSize = 20 },
    story_popup.Column { name = "Finals", anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, -240 }, size = { 820, 300 }, spacing = 6 },
    objective("Element", false),
    Object { name = "DeathRule", components = { RectTransform { AnchorMin = { 0.5, 0 }, AnchorMax = { 0.5, 0 }, SizeDelta = { 520, 24 }, AnchoredPosition = { 0, 230 } },
                                                Image { Source = "rule", Tint = c.ink, RaycastTarget = false } } },
    (function()
      local death = objective("Death", true)
      death.components[1] = RectTransform { AnchorMin = { 0.5, 0 }, AnchorMax = { 0.5, 0 }, SizeDelta = { 820, 64 }, AnchoredPosition = { 0, 180 } }
      return death
    end)(),
    story_popup.Button { name = "Continue", key = "Popup.Continue", target = "/GameFinalsRemindPopup", method = "GameFinalsRemindPopupController.ContinueButton_Click",
                         at = { 0, 40 } },
  },
}
