-- The title page that opens a chapter: the chapter's picture on the left page, its number and name on the right,
-- over the desk. A tap anywhere (or the page's one button, by keys and gamepad) fades it out and hands the story on.
-- The name is the scene's own title term, "<Scene>_Title"; the line above it is a term of the chapter's.
--
--   local chapter_title = include("screens/lib/chapter_title.lua")
--   return { objects = chapter_title { picture = "grandfathers_chest", chapter = "Book.Chapter2.Subtitle" } }
local theme = include("screens/lib/theme.lua")
local c, s = theme.colors, theme.sizes

local root = "TitleCanvas"

local function fade(from, to, length, events)
  return { length = length, tracks = { { component = "CanvasGroup", field = "Alpha", keys = { { 0, from }, { length, to, "OutQuad" } } } },
           events = events }
end

return function(args)
  local page = theme.TitlePage { title = "", chapter = "" }
  for _, child in ipairs(page.children) do
    if child.name == "Chapter" then child.components[#child.components + 1] = TextLabelLocalization { Key = args.chapter } end
  end
  local turn = { { target = "/" .. root .. "/Page", method = "StartPictureHelper.OnPointerClick" } }
  page.children[#page.children + 1] = Object {
    name = "Hint",
    components = {
      theme.Rect({ at = { 0, -384 }, size = { 640, 56 } }),
      Label { Text = "", FontSize = s.small, Alignment = "MiddleCentre", Tint = c.inkSoft, RaycastTarget = false },
      TextLabelLocalization { Key = "TitlePage.Turn" },
    },
  }
  return {
    theme.Canvas {
      name = root,
      context = "TitlePage",
      children = {
        theme.Desk {},
        Object {
          name = "Page",
          components = {
            theme.Fill(),
            CanvasGroup { Alpha = 0 },
            Animator {
              Controller = {
                parameters = { Hide = "trigger" },
                default = "Showing",
                states = {
                  Showing = { clip = fade(0, 1, 1.2) },
                  Hiding = { clip = fade(1, 0, 0.9, { { time = 0.9, method = "StartPictureHelper.LoadNextScene", args = {} } }) },
                },
                transitions = { { from = "Showing", to = "Hiding", when = { "Hide" } } },
              },
            },
            StartPictureHelper {
              Title = "Book/RightPage/TitlePage/Title/Text",
              _picture = "Book/LeftPage/Picture/Image",
            },
          },
          children = {
            theme.Book {
              at = { 0, 0 },
              left = { theme.PictureFrame { picture = args.picture, at = { 0, 0 }, size = { 700, 760 } } },
              right = { page },
            },
            Object {
              name = "Tap",
              components = { theme.Fill(), Image { Tint = c.clear },
                             Button { Transition = "None", OnClick = turn }, theme.Navigation {} },
            },
          },
        },
      },
    },
  }
end
