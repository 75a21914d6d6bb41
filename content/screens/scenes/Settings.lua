-- The settings of the title screen, laid over the main menu as a card on the desk: the volumes and switches on the
-- left, the language, the screen mode and the window's size on the right, and Back beneath.
local pieces = include("screens/lib/title_pieces.lua")
local c, s = pieces.colors, pieces.sizes

local function call(method)
  return { { target = "/SettingsCanvas", method = "SettingsWindow." .. method, args = {} } }
end

local paper = "Settings/Card/Content/"

local resolutions = { "960 × 540", "1280 × 720", "1366 × 768", "1600 × 900", "1920 × 1080", "2560 × 1440", "3840 × 2160" }

-- The list of window sizes, in the order of the resolutions.
local function resolutionList()
  return Object {
    name = "Resolutions",
    components = {
      RectTransform { SizeDelta = { 700, 72 }, AnchoredPosition = { 400, -230 } },
      Image { Tint = "#ffffff" },
      Dropdown {
        Options = resolutions, Value = 4, Template = "Template", CaptionText = "Caption", ItemText = "Template/Viewport/Content/Item/Text",
        TargetGraphic = ".", Colors = { Normal = "#ffffff00", Highlighted = c.goldSoft, Pressed = c.rustSoft, Selected = c.selected, Disabled = "#ffffff00" },
        OnValueChanged = call("ResolutionDropdownValue_Changed"),
      },
      TirelControlItem { orderIndex = 9 },
    },
    children = {
      Object { name = "Line", components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0 }, Pivot = { 0.5, 0 }, SizeDelta = { -24, 2 } }, Image { Tint = c.ink, RaycastTarget = false } } },
      pieces.Label { name = "Caption", align = "MiddleLeft", rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -80, 0 }, AnchoredPosition = { -16, 0 } } },
      Object { name = "Arrow", components = { RectTransform { AnchorMin = { 1, 0.5 }, AnchorMax = { 1, 0.5 }, Pivot = { 1, 0.5 }, SizeDelta = { 36, 36 }, AnchoredPosition = { -16, 0 }, Rotation = -90 },
                                              Image { Source = "arrow_right", Tint = c.ink, RaycastTarget = false } } },
      Object {
        name = "Template",
        active = false,
        components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 420 }, AnchoredPosition = { 0, -6 } },
                       Image { Tint = c.ink }, ScrollView { Content = "Viewport/Content", Viewport = "Viewport", Horizontal = false } },
        children = {
          Object {
            name = "Viewport",
            components = { pieces.Fill(3), Image { Tint = c.paper }, RectMask {} },
            children = {
              Object {
                name = "Content",
                components = { RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 72 } } },
                children = {
                  Object {
                    name = "Item",
                    components = {
                      RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 64 } },
                      Image { Tint = "#ffffff" },
                      Toggle { Checkmark = "Mark", TargetGraphic = ".", Colors = { Normal = "#ffffff00", Highlighted = c.goldSoft, Pressed = c.rustSoft, Selected = c.selected, Disabled = "#ffffff00" } },
                      -- The open list lies over the canvas, outside the card: its entries name the card's context.
                      TirelControlItem { targetContext = "Settings", orderIndex = 9 },
                    },
                    children = {
                      Object { name = "Mark", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 14, 14 }, AnchoredPosition = { 30, 0 }, Rotation = 45 }, Image { Tint = c.rust, RaycastTarget = false } } },
                      pieces.Label { name = "Text", align = "MiddleLeft", rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -80, 0 }, AnchoredPosition = { 20, 0 } } },
                    },
                  },
                },
              },
            },
          },
        },
      },
    },
  }
end

return {
  pieces.Canvas {
    name = "SettingsCanvas",
    order = 5,
    component = SettingsWindow {
      Sound = paper .. "Sound/Track",
      Music = paper .. "Music/Track",
      PictureAnimation = paper .. "PictureAnimation",
      VSync = paper .. "VSync",
      Subtitles = paper .. "Subtitles",
      Resolutions = paper .. "Resolutions",
      LanguageText = paper .. "Language/Value",
      WindowModeText = paper .. "WindowMode/Value",
    },
    children = {
      pieces.CardOverShade {
        name = "Settings",
        size = { 1700, 900 },
        children = {
          pieces.Heading { name = "Title", key = "Settings.Title", at = { 0, 366 }, width = 900 },
          pieces.Slider { name = "Music", key = "Settings.Music", at = { -400, 220 }, width = 700, order = 0, onChanged = call("OnMusicVolumeChanged") },
          pieces.Slider { name = "Sound", key = "Settings.Sound", at = { -400, 90 }, width = 700, order = 1, onChanged = call("OnSoundVolumeChanged") },
          pieces.Switch { name = "PictureAnimation", key = "Settings.PictureAnimation", at = { -400, -30 }, width = 700, order = 2, onChanged = call("OnToggleChanged") },
          pieces.Switch { name = "VSync", key = "Settings.VSync", at = { -400, -120 }, width = 700, order = 3, onChanged = call("OnVSyncToggleChanged") },
          pieces.Switch { name = "Subtitles", key = "Settings.Subtitles", at = { -400, -210 }, width = 700, order = 4, onChanged = call("OnSubtitlesToggleChanged") },
          Object { name = "Divider", components = { RectTransform { SizeDelta = { 2, 560 }, AnchoredPosition = { 0, -10 } }, Image { Tint = c.inkFaint, RaycastTarget = false } } },
          pieces.Picker { name = "Language", caption = "Settings.Language", at = { 400, 190 }, width = 700, order = 5,
                          left = call("LanguageSelectLeftButton_Click"), right = call("LanguageSelectRightButton_Click") },
          pieces.Picker { name = "WindowMode", caption = "Settings.WindowMode", at = { 400, 30 }, width = 700, order = 7,
                          left = call("WindowModeSelectLeftButton_Click"), right = call("WindowModeRightButton_Click") },
          pieces.Label { name = "ResolutionCaption", key = "Settings.Resolution", align = "MiddleLeft", at = { 400, -150 }, size = { 700, 44 }, fit = true },
          resolutionList(),
          pieces.TextButton { name = "Back", key = "Settings.Back", at = { 0, -345 }, size = { 420, 84 }, order = 10, onClick = call("BackToMainMenuButton_Click") },
        },
      },
    },
  },
}
