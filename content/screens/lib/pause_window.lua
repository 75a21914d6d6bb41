-- The pause window that the window manager shows and hides over a running game: the volumes, this game's story
-- mode, picture animation, subtitles, the language, and the ways back to the game and out to the main menu.
local pieces = include("screens/lib/title_pieces.lua")
local s = pieces.sizes

local function call(method, args)
  return { { target = "/UIManager/DialogCanvas/PauseWindow", method = "WindowPause." .. method, args = args or {} } }
end

local paper = "Card/Content/"

return function()
  return pieces.CardOverShade {
    name = "PauseWindow",
    context = "Pause",
    active = false,
    size = { 1100, 960 },
    component = WindowPause {
      Sound = paper .. "Sound/Track",
      Music = paper .. "Music/Track",
      NarrativeMode = paper .. "Narrative",
      PictureAnimation = paper .. "PictureAnimation",
      ShowSubtitles = paper .. "Subtitles",
      ConsequencesToggleText = paper .. "Narrative/Text",
      ExitButtonText = paper .. "Exit/Text",
      BackButtonText = paper .. "Back/Text",
      LanguageText = paper .. "Language/Value",
    },
    children = {
      pieces.Heading { name = "Title", key = "Pause.Title", at = { 0, 410 }, width = 900 },
      pieces.Slider { name = "Music", key = "Settings.Music", at = { 0, 290 }, width = 900, context = "Pause", order = 0, onChanged = call("OnMusicVolumeChanged") },
      pieces.Slider { name = "Sound", key = "Settings.Sound", at = { 0, 170 }, width = 900, context = "Pause", order = 1, onChanged = call("OnSoundVolumeChanged") },
      pieces.Switch { name = "Narrative", at = { 0, 75 }, width = 900, context = "Pause", order = 2, onChanged = call("OnToggleChanged") },
      pieces.Switch { name = "PictureAnimation", key = "Settings.PictureAnimation", at = { 0, 0 }, width = 900, context = "Pause", order = 3, onChanged = call("OnPictureAnimationChanged") },
      pieces.Switch { name = "Subtitles", key = "Settings.Subtitles", at = { 0, -75 }, width = 900, context = "Pause", order = 4, onChanged = call("OnSubtitlesChanged") },
      pieces.Picker { name = "Language", caption = "Settings.Language", at = { 0, -185 }, width = 900, context = "Pause", order = 5,
                      left = call("LanguageSelectLeftButton_Click"), right = call("LanguageSelectRightButton_Click") },
      pieces.TextButton { name = "Back", at = { -230, -370 }, size = { 420, 84 }, fontSize = s.body, context = "Pause", order = 7,
                          onClick = call("CloseWindow", { "Card/Content/Back" }) },
      pieces.TextButton { name = "Exit", at = { 230, -370 }, size = { 420, 84 }, fontSize = s.body, context = "Pause", order = 8,
                          onClick = call("MainMenu", { "" }) },
    },
  }
end
