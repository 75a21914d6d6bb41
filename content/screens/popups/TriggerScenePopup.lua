-- Why this page of the story opened: the scene's title and one row for each condition it was entered on. A scene
-- of few conditions has tall rows; one of many, short ones.
local story_popup = include("screens/lib/story_popup.lua")
local s = story_popup.sizes

-- Rows of people stand for them, so that their tooltips can show whose they are.
local function rows(kind, component, size, icon)
  local row = story_popup.ConditionRow { name = kind, component = component, size = size, icon = icon }
  if component ~= ParameterWithoutProgressComponent then row.components[#row.components + 1] = StatusRelationGetSet {} end
  if component == ParameterWithoutProgressComponent then row.components[#row.components + 1] = ParameterGetSet {} end
  return row
end

return story_popup.Popup {
  name = "TriggerScenePopup",
  type = "TriggerScenePopupController",
  controller = TriggerScenePopupController {
    ParamsContainer = "Content/Card/Content/Rows",
    Title = "Content/Card/Content/Title/Text",
    ParameterVertical = "Content/Card/Content/Templates/ParameterVertical",
    RelationVertical = "Content/Card/Content/Templates/RelationVertical",
    StatusVertical = "Content/Card/Content/Templates/StatusVertical",
    ParameterHorizontal = "Content/Card/Content/Templates/ParameterHorizontal",
    RelationHorizontal = "Content/Card/Content/Templates/RelationHorizontal",
    StatusHorizontal = "Content/Card/Content/Templates/StatusHorizontal",
    NextButton = "Content/Card/Content/Next",
  },
  closed = "DisactivePopup",
  size = { 1100, 800 },
  children = {
    story_popup.Title {},
    story_popup.Term { name = "Why", key = "Popup.TriggerScene.Why", anchor = { 0.5, 1 }, at = { 0, -130 }, size = { 860, 40 },
                       fontSize = s.small, tint = story_popup.colors.rust, upper = true },
    story_popup.Column { name = "Rows", anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, -190 }, size = { 860, 400 }, spacing = 8 },
    Object {
      name = "Templates",
      components = { RectTransform { SizeDelta = { 0, 0 } } },
      children = {
        rows("ParameterVertical", ParameterWithoutProgressComponent, { 860, 84 }, 64),
        rows("RelationVertical", RelationWithoutSlider, { 860, 84 }, 64),
        rows("StatusVertical", StatusWithoutSlider, { 860, 84 }, 64),
        rows("ParameterHorizontal", ParameterWithoutProgressComponent, { 860, 56 }, 44),
        rows("RelationHorizontal", RelationWithoutSlider, { 860, 56 }, 44),
        rows("StatusHorizontal", StatusWithoutSlider, { 860, 56 }, 44),
      },
    },
    story_popup.Button { name = "Next", key = "Popup.Next", target = "/TriggerScenePopup", method = "TriggerScenePopupController.NextButon_Click", at = { 0, 40 } },
  },
}
