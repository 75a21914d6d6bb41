-- The title screen: the book lies open on the desk, the title and its logo on the left page, the ways into the game
-- on the right. Each button's binding names the button it belongs to, so the menu can rest it after a press.
local pieces = include("screens/lib/title_pieces.lua")
local c = pieces.colors

local function menu(method, button)
  return { { target = "/Menu", method = "MainMenuController." .. method, args = button and { button } or {} } }
end

local buttonsPath = "Desk/Book/RightPage/Buttons/"
local function entry(name, key, y, order, onClick)
  return pieces.TextButton { name = name, key = key, at = { 0, y }, order = order, onClick = onClick }
end

return {
  -- Keyboard and gamepad navigation for the rest of the run, from the first screen that has controls; it comes first,
  -- so that the buttons find it when they join.
  include("screens/input/input_system.lua"),
  pieces.Canvas {
    name = "Menu",
    context = "MainMenu",
    component = MainMenuController {
      _continueButton = buttonsPath .. "Continue",
      _newGameButton = buttonsPath .. "NewGame",
      _logo = "Desk/Book/LeftPage/Logo",
      _engLogoSprite = "emblem",
      _ruLogoSprite = "emblem",
    },
    children = {
      pieces.DeskWithBook {
        left = {
          Object { name = "Logo", components = { pieces.Rect({ at = { 0, 230 } }, { 240, 240 }), Image { Tint = c.ink, PreserveAspect = true, RaycastTarget = false } } },
          pieces.Label { name = "Title", key = "Game.Title", fontSize = 64, fit = true, minFontSize = 40, at = { 0, 40 }, size = { 720, 110 } },
          pieces.Rule { at = { 0, -30 }, width = 460 },
          pieces.Label { name = "Tagline", key = "MainMenu.Tagline", fontSize = 30, at = { 0, -110 }, size = { 680, 100 }, tint = c.inkSoft },
        },
        right = {
          Object {
            name = "Buttons",
            components = { pieces.Rect({ at = { 0, 0 } }, { 600, 760 }) },
            children = {
              entry("Continue", "MainMenu.Continue", 300, 0, menu("LoadGameButton_Click", buttonsPath .. "Continue")),
              entry("NewGame", "MainMenu.NewGame", 190, 1, menu("NewGameButton_Click", buttonsPath .. "NewGame")),
              entry("Settings", "MainMenu.Settings", 80, 2, menu("OpenSettingsWindow")),
              entry("Credits", "MainMenu.Credits", -30, 3, menu("CreditsButton_Click", buttonsPath .. "Credits")),
              pieces.TextButton {
                name = "Profile", key = "MainMenu.Profile", at = { 0, -140 }, order = 4,
                onClick = { { target = "/MenuProfile", method = "PQuorvMainMenu.OnProfileButtonPress" } },
              },
              entry("Exit", "MainMenu.Exit", -250, 5, menu("ExitButton_Click", buttonsPath .. "Exit")),
            },
          },
        },
      },
    },
  },
  Object { name = "MenuProfile", components = { PQuorvMainMenu { ProfileButton = "/Menu/" .. buttonsPath .. "Profile" } } },
}
