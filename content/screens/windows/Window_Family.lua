-- The hero's family: on the left page the house under its roof, and the cards of the hero, Teodor, Mira and Joss
-- (his card waits for his birth); on the right the page of the relative chosen. The hero's own card opens the sheet.
local hudWindow = include("screens/lib/hud_window.lua")
local people = include("screens/lib/person_page.lua")
local L, R = hudWindow.left, hudWindow.right

-- Each card: its object's name, the person and where it lies on the left page.
local cards = {
  { name = "HeroCard", character = "Hero", at = { -186, -150 } },
  { name = "StefanCard", character = "StefanElVarnel", at = { 186, -150 } },
  { name = "GloriaCard", character = "GloriaMoretti", at = { -186, -290 } },
  { name = "NatanCard", character = "NatanVarnel", at = { 186, -290 } },
}

local cardObjects, cardPaths = {}, {}
for i, card in ipairs(cards) do
  local path = L .. "Cards/" .. card.name
  cardObjects[i] = people.Card {
    name = card.name, character = card.character, at = card.at, order = i,
    -- From the card up to the window's object, which hears the click with the card's path.
    onClick = { { target = "../../../../..", method = "FamilyWindowController.ShowPersonInfo", args = { path } } },
  }
  cardPaths[i] = path
end

local hint, page = people.Page { hint = "FamilyWindow.Hint" }

return hudWindow.Window {
  name = "Window_Family",
  title = "HUD.Family",
  picture = "window_family",
  pictureAt = { 0, 150 },
  pictureSize = { 640, 330 },
  components = {
    FamilyWindowController {
      Characters = cardPaths,
      CharacterPortrets = { "hero_child", "hero_teen", "hero_youth", "hero_rebel", "hero_examiner", "hero_judge" },
      PersonInfoPanel = R .. people.page,
      HeroMiniature = cardPaths[1] .. "/Portrait",
      StefanMiniature = cardPaths[2] .. "/Portrait",
      GloriaMiniature = cardPaths[3] .. "/Portrait",
      NatanMiniature = cardPaths[4] .. "/Portrait",
    },
  },
  left = {
    Object { name = "Cards", components = { hudWindow.theme.Fill() }, children = cardObjects },
  },
  right = { hint, page },
}
