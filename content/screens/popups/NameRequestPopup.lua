-- The name entry that begins a new game: the hero's name, then the two game modes, each a pair of choices, and Next.
-- The window fills its own texts from the terms it names.
local pieces = include("screens/lib/title_pieces.lua")
local c, s = pieces.colors, pieces.sizes

local function call(method, args)
  return { { target = "/NameRequestPopup", method = "NameRequestWindow." .. method, args = args or {} } }
end

-- A game mode: its title and two choices, of which one is on.
local function mode(name, y, onCall, order)
  local function choice(choiceName, x, isOn, onClick, place)
    return Object {
      name = choiceName,
      components = {
        RectTransform { SizeDelta = { 390, 72 }, AnchoredPosition = { x, -34 } },
        Image { Tint = "#ffffff" },
        Toggle {
          IsOn = isOn, Group = "..", TargetGraphic = ".", Checkmark = "Mark",
          Colors = { Normal = "#ffffff00", Highlighted = c.goldSoft, Pressed = c.rustSoft, Selected = c.selected, Disabled = "#ffffff00" },
          OnValueChanged = onClick,
        },
        TirelControlItem { orderIndex = place },
      },
      children = {
        Object { name = "Mark", components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0 }, Pivot = { 0.5, 0 }, SizeDelta = { -40, 4 } }, Image { Tint = c.rust, RaycastTarget = false } } },
        pieces.Label { name = "Text", fit = true, rect = pieces.Fill(8) },
      },
    }
  end
  return Object {
    name = name,
    components = { RectTransform { SizeDelta = { 840, 150 }, AnchoredPosition = { 0, y } }, ToggleGroup {} },
    children = {
      pieces.Label { name = "Title", fit = true, at = { 0, 40 }, size = { 840, 50 }, tint = c.inkSoft },
      choice("Off", -205, true, nil, order),
      choice("On", 205, false, onCall, order + 1),
    },
  }
end

local ironMan = "Card/Content/IronMan/"
local story = "Card/Content/StoryMode/"

return pieces.CardOverShade {
  name = "NameRequestPopup",
  size = { 1000, 1000 },
  component = NameRequestWindow {
    MainTitleKey = "NameRequest.Title",
    SubtitleKey = "NameRequest.Subtitle",
    GameModeTitleKey = "NameRequest.GameModes",
    NamePrefixKey = "NameRequest.NamePrefix",
    NamePostfixKey = "NameRequest.NamePostfix",
    IronManGameModeKey = "NameRequest.IronMan",
    LoadingsToogleOnKey = "NameRequest.IronManOn",
    LoadingsToogleOffKey = "NameRequest.IronManOff",
    ConsequenceGameModeKey = "NameRequest.StoryMode",
    ConditionsToogleOnKey = "NameRequest.StoryModeOn",
    ConditionsToogleOffKey = "NameRequest.StoryModeOff",
    MainTitleText = "Card/Content/Title/Text",
    Subtitle = "Card/Content/Subtitle",
    GameModeTitleText = "Card/Content/ModesTitle",
    NamePrefixText = "Card/Content/NamePrefix",
    NamePostfixText = "Card/Content/NamePostfix",
    IronManGameModeTitle = ironMan .. "Title",
    LoadingsToogleOn = ironMan .. "On/Text",
    LoadingsToogleOff = ironMan .. "Off/Text",
    ConsequenceGameModeTitle = story .. "Title",
    ConditionsToogleOn = story .. "On/Text",
    ConditionsToogleOff = story .. "Off/Text",
    _name = "Card/Content/Name",
    _nextButton = "Card/Content/Next",
  },
  children = {
    pieces.Heading { name = "Title", at = { 0, 410 }, width = 840 },
    pieces.Label { name = "Subtitle", at = { 0, 330 }, size = { 840, 60 }, fit = true, tint = c.inkSoft },
    pieces.Label { name = "NamePrefix", at = { 0, 262 }, size = { 640, 50 }, fit = true, align = "MiddleLeft" },
    Object {
      name = "Name",
      components = {
        RectTransform { SizeDelta = { 640, 84 }, AnchoredPosition = { 0, 190 } },
        Image { Tint = "#ffffff" },
        TextField { TextLabel = "Typed", Placeholder = "Hint", CharacterLimit = 24,
                    TargetGraphic = ".", Colors = { Normal = "#ffffff00", Highlighted = c.goldSoft, Pressed = c.goldSoft, Selected = c.selected, Disabled = "#ffffff00" },
                    OnValueChanged = { { target = "/NameRequestPopup", method = "NameRequestWindow.OnNameInputChanged" } } },
        TirelControlItem { orderIndex = 0 },
      },
      children = {
        Object { name = "Line", components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0 }, Pivot = { 0.5, 0 }, SizeDelta = { -24, 3 } }, Image { Tint = c.ink, RaycastTarget = false } } },
        pieces.Label { name = "Typed", fontSize = 32, align = "MiddleLeft", markup = false, rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -48, 0 } } },
        pieces.Label { name = "Hint", key = "NameRequest.Placeholder", fontSize = 30, align = "MiddleLeft", tint = c.inkFaint, rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -48, 0 } } },
      },
    },
    pieces.Label { name = "NamePostfix", at = { 0, 122 }, size = { 640, 50 }, fit = true, fontSize = s.small, tint = c.inkSoft, align = "MiddleLeft" },
    pieces.Label { name = "ModesTitle", at = { 0, 40 }, size = { 840, 56 }, fit = true, fontSize = s.heading },
    -- Only the "on" choice of each mode is bound: it tells the window whether the mode is chosen, once a change.
    mode("StoryMode", -70, { { target = "/NameRequestPopup", method = "NameRequestWindow.StoryModeSwitch" } }, 1),
    mode("IronMan", -230, { { target = "/NameRequestPopup", method = "NameRequestWindow.IronManModeSwitch" } }, 3),
    pieces.TextButton { name = "Next", key = "NameRequest.Next", at = { 0, -380 }, size = { 420, 84 }, order = 5, onClick = call("SetCharacterName") },
  },
}
