-- Shown over everything when the gamepad in use is unplugged, in Russian or English by the game's language. It goes
-- when a gamepad is plugged in again, or when the player goes on with the keyboard, the mouse or a finger.
local function rule(name, anchor, y)
  return Object {
    name = name,
    components = {
      RectTransform { AnchorMin = { 0.5, anchor }, AnchorMax = { 0.5, anchor }, SizeDelta = { 600, 4 }, AnchoredPosition = { 0, y } },
      Image { Tint = "#c24000" },
    },
  }
end

local function message(name, text, active)
  return Object {
    name = name,
    active = active,
    components = {
      RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -96, -96 } },
      Label { Text = text, FontSize = 40, Alignment = "MiddleCentre", Tint = "#2a2118" },
    },
  }
end

return Object {
  name = "GamepadLost",
  components = {
    Canvas { SortOrder = 1000 },
    XboxGamepadDisconnected { ru = "Card/Ru", eng = "Card/Eng" },
  },
  children = {
    Object {
      name = "Shade",
      components = {
        RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { 0, 0 } },
        Image { Tint = "#1c1410d9" },
      },
    },
    Object {
      name = "Card",
      components = { RectTransform { SizeDelta = { 1000, 360 } }, Image { Tint = "#efe4cc" } },
      children = {
        rule("RuleAbove", 1, -40),
        rule("RuleBelow", 0, 40),
        message("Ru", "Геймпад отключён.\nПодключите его снова, чтобы продолжить.", false),
        message("Eng", "The gamepad has been disconnected.\nConnect it again to go on.", true),
      },
    },
  },
}
