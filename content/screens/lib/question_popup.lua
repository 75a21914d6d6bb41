-- A popup that asks one question: the shade over the book, a card with a title and its rule, the question, and two
-- captioned buttons. The popup's own component, made by the caller from the paths of its labels, sits on the top
-- object, and the buttons call it there.
--   question_popup {
--     name = "ExitConfirmationPopup",
--     controller = function(texts) return ExitConfirmationPopupController(texts) end,
--     terms = { title = "...", description = "...", confirm = "...", cancel = "..." },
--     confirm = "ExitConfirmationPopupController.ConfirmButton_Click",
--     cancel = "ExitConfirmationPopupController.CancelButton_Click",
--   }
local theme = include("screens/lib/theme.lua")
local c, s = theme.colors, theme.sizes

-- A button with a caption: rust with paper letters for the answer that acts, paper with ink for the one that
-- steps back.
local function caption_button(popup, name, x, method, acts)
  return Object {
    name = name,
    components = {
      RectTransform { AnchorMin = { 0.5, 0 }, AnchorMax = { 0.5, 0 }, SizeDelta = { 330, 84 }, AnchoredPosition = { x, 60 } },
      Image { Tint = acts and c.rust or c.paperShade },
      Button {
        TargetGraphic = ".",
        Colors = { Normal = "#ffffff", Highlighted = "#ffffffd9", Pressed = c.gold, Selected = c.gold, Disabled = "#ffffff80",
                   FadeDuration = 0.1 },
        OnClick = { { target = "/" .. popup, method = method } },
      },
      theme.Navigation { order = acts and 0 or 1 },
    },
    children = {
      Object {
        name = "Caption",
        components = {
          theme.Fill(18),
          Label { FontSize = s.body, Alignment = "MiddleCentre", Tint = acts and c.paper or c.ink, AutoSize = true,
                  MinFontSize = 20, MaxFontSize = s.body, RaycastTarget = false },
        },
      },
    },
  }
end

return function(args)
  local texts = {
    _titleKey = args.terms.title,
    _descriptionKey = args.terms.description,
    _confirmButtonKey = args.terms.confirm,
    _cancelButtonKey = args.terms.cancel,
    _title = "Card/Content/Title/Text",
    _description = "Card/Content/Description",
    _confirmButtonText = "Card/Content/Confirm/Caption",
    _cancelButtonText = "Card/Content/Cancel/Caption",
  }
  return Object {
    name = args.name,
    components = { theme.Fill(), theme.ScreenContext(args.name), args.controller(texts) },
    children = {
      theme.Shade {},
      theme.Card {
        size = { 1000, 600 },
        children = {
          theme.PageTitle { anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, -10 }, width = 820, fontSize = s.heading + 4, ruleWidth = 360 },
          theme.Text { name = "Description", anchor = { 0.5, 0.5 }, at = { 0, 20 }, size = { 820, 200 }, align = "MiddleCentre" },
          caption_button(args.name, "Confirm", -190, args.confirm, true),
          caption_button(args.name, "Cancel", 190, args.cancel, false),
        },
      },
    },
  }
end
