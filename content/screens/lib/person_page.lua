-- What the family window and the relations window share: a person's card, and the page of the person chosen, laid
-- on the right page of a HUD window's spread, with what that page shows while no one is chosen.
--
--   local people = include("screens/lib/person_page.lua")
--   people.Card { name = "Teodor", character = "StefanElVarnel", onClick = ... }
--   people.Page { hint = "FamilyWindow.Hint" }    -- two objects for the right page: the hint and the person page
--
-- The person page's object is `people.page` below the right page, so a window's component names it
-- `hudWindow.right .. people.page`.
local hudWindow = include("screens/lib/hud_window.lua")
local theme, c, s = hudWindow.theme, hudWindow.colors, hudWindow.sizes

local people = { page = "PersonPage" }

local function framed(name, rect, children)
  local all = {
    Object { name = "Frame", components = { theme.Fill(-8), Image { Source = "frame", Tint = c.ink, Type = "Sliced", Border = { 28, 28, 28, 28 },
                                                                    FillCenter = false, RaycastTarget = false } } },
  }
  for _, child in ipairs(children or {}) do all[#all + 1] = child end
  return Object { name = name, components = { rect, Image { Source = "paper", Tint = "#ffffff", PreserveAspect = false, RaycastTarget = false } },
                  children = all }
end

local function skull(rect)
  return Object { name = "Death", active = false, components = { rect, Image { Source = "skull", Tint = c.rust, RaycastTarget = false } } }
end

-- A person's card: a small framed portrait with the death's skull over it, the name and the kinship beneath it.
-- `name`, `character` (the asset's key; none on a template the window fills), `onClick`, `size`, `active`, and
-- `components` added to it. A press selects it: the name turns rust and the card stays pressed.
function people.Card(args)
  local size = args.size or { 350, 124 }
  local components = {
    theme.Rect(args, size),
    LayoutElement { PreferredWidth = size[1], PreferredHeight = size[2] },
    Button {
      TargetGraphic = "Wash",
      Colors = { Normal = "#ffffff00", Highlighted = "#ffffff99", Pressed = "#ffffffff", Selected = "#ffffffcc", Disabled = "#ffffff66",
                 FadeDuration = 0.1 },
      OnClick = args.onClick,
    },
    theme.Navigation(args),
    -- The card names its person before the card's own part splits a long name.
    StatusRelationGetSet { CharacterObject = args.character },
    RelationCharacterComponent { Portret = "Portrait", Name = "Name", DeathImage = "Portrait/Death", WhoIs = "WhoIs" },
    CharacterIdentification {},
  }
  for _, component in ipairs(args.components or {}) do components[#components + 1] = component end
  return Object {
    name = args.name,
    active = args.active,
    components = components,
    children = {
      Object { name = "Wash", components = { theme.Fill(), Image { Source = "row_wash", Tint = c.gold } } },
      framed("Portrait", theme.Rect { anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = { 14, 0 }, size = { 86, 104 } },
             { skull(theme.Rect { anchor = { 1, 0 }, pivot = { 0.5, 0.5 }, at = { -6, 10 }, size = { 44, 44 } }) }),
      hudWindow.Label { name = "Name", anchor = { 0, 1 }, pivot = { 0, 1 }, at = { 116, -10 }, size = { size[1] - 128, 66 }, fontSize = s.small + 2,
                        fit = true, minFontSize = 14, lineSpacing = 0.95, wrap = false },
      hudWindow.Label { name = "WhoIs", anchor = { 0, 0 }, pivot = { 0, 0 }, at = { 116, 10 }, size = { size[1] - 128, 32 }, fontSize = s.small - 6,
                        upper = true, tint = c.rust, fit = true, minFontSize = 12, wrap = false },
    },
  }
end

-- The status's help: a small ring with a question mark that asks for the status's tooltip.
local function helpIcon(at)
  return Object {
    name = "Help",
    components = {
      theme.Rect { anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = at, size = { s.touch, s.touch } },
      Image { Source = "button_ring", Tint = "#ffffff" },
      Button { TargetGraphic = ".", Colors = { Normal = "#ffffff", Highlighted = c.gold, Pressed = c.rust, Selected = c.gold, Disabled = "#ffffff80",
                                               FadeDuration = 0.1 },
               OnClick = { { target = "../..", method = "PersonPage.StatusHelp_Click" } } },
      theme.Navigation {},
      TooltipWithTitleBehavior {},
    },
    children = { hudWindow.Label { name = "Mark", text = "?", size = { s.touch, s.touch }, fontSize = s.heading, align = "MiddleCentre" } },
  }
end

-- A caption in rust capitals over its value: `name`, `at`, `width`, `extra` (a control at the value's end) and `key`
-- of a caption that the page does not write itself; the caption's label is <name>/Caption, the value's <name>/Value.
local function line(name, at, width, extra, key)
  local children = {
    hudWindow.Label { name = "Caption", key = key, anchor = { 0, 1 }, pivot = { 0, 1 }, size = { width, 30 }, fontSize = s.small - 4, upper = true, tint = c.rust,
                      wrap = false, fit = true, minFontSize = 14 },
    hudWindow.Label { name = "Value", anchor = { 0, 0 }, pivot = { 0, 0 }, size = { width - (extra and 76 or 0), 48 }, fontSize = s.body, wrap = false,
                      fit = true, minFontSize = 16 },
  }
  if extra then children[#children + 1] = extra end
  return Object { name = name, components = { theme.Rect { anchor = { 0.5, 0.5 }, pivot = { 0, 0.5 }, at = at, size = { width, 80 } } }, children = children }
end

-- The relation's track: the slider holds the value from -5 to 5, and its fill grows from the middle to the value.
local function relationTrack()
  return Object {
    name = "RelationSlider",
    components = {
      theme.Rect { at = { 0, -92 }, size = { 700, 16 } },
      Slider { MinValue = -5, MaxValue = 5, WholeNumbers = true, Interactable = false, Direction = "LeftToRight" },
    },
    children = {
      Object { name = "Track", components = { theme.Fill(), Image { Source = "rule_plain", Tint = c.inkFaint, RaycastTarget = false } } },
      Object { name = "Fill", components = { RectTransform { AnchorMin = { 0.5, 0 }, AnchorMax = { 0.5, 1 }, SizeDelta = { 0, 0 } },
                                             Image { Source = "rule_plain", Tint = c.gold, RaycastTarget = false } } },
      Object { name = "Middle", components = { theme.Rect { size = { 4, 34 } }, Image { Tint = c.ink, RaycastTarget = false } } },
    },
  }
end

-- The description's page buttons, at the foot of the page.
local function pageButtons()
  local previous = theme.PageArrow { side = "left", at = { -330, -392 }, onClick = { { target = "..", method = "PersonPage.PreviePageDescription" } } }
  local next = theme.PageArrow { side = "right", at = { 330, -392 }, onClick = { { target = "..", method = "PersonPage.NextPageDescription" } } }
  return previous, next
end

-- The two objects of the right page: `hint`, the term of what it says while no one is chosen, under an ornament;
-- and the person page itself, hidden until a card is chosen.
function people.Page(args)
  local previous, next = pageButtons()
  local page = Object {
    name = people.page,
    active = false,
    components = {
      theme.Fill(),
      PersonPage {
        Portret = "Portrait", DeathImg = "Portrait/Death", HelpIcon = "Status/Help", Name = "Name", WhoIs = "WhoIs",
        Estate = "Estate/Value", RelationSlider = "RelationSlider", RelationFill = "RelationSlider/Fill", RelationValue = "Relation/Value",
        StatusValue = "Status/Value", StatusDescription = "Status/Caption", RelationDescription = "Relation/Caption",
        Description = "Description", PreviousButton = "PreviousPage", NextButton = "NextPage", Hint = "../Hint",
        activeButton = "button_ring", disActiveButton = "button_ring_faint",
      },
    },
    children = {
      framed("Portrait", theme.Rect { at = { -214, 212 }, size = { 262, 320 } },
             { skull(theme.Rect { anchor = { 1, 0 }, pivot = { 0.5, 0.5 }, at = { -22, 30 }, size = { 96, 96 } }) }),
      hudWindow.Label { name = "Name", anchor = { 0.5, 0.5 }, pivot = { 0, 1 }, at = { -40, 330 }, size = { 400, 110 }, fontSize = s.heading + 4,
                        fit = true, minFontSize = 20, lineSpacing = 0.95, align = "MiddleLeft", wrap = false },
      hudWindow.Label { name = "WhoIs", anchor = { 0.5, 0.5 }, pivot = { 0, 0.5 }, at = { -40, 200 }, size = { 400, 36 }, fontSize = s.small - 2,
                        upper = true, tint = c.rust, fit = true, minFontSize = 14, wrap = false },
      theme.Rule { at = { 160, 170 }, width = 300 },
      line("Estate", { -40, 120 }, 400, nil, "CharacterWindow.Estate"),
      line("Status", { -40, 36 }, 400, helpIcon({ 330, -10 })),
      line("Relation", { -360, -26 }, 720),
      relationTrack(),
      hudWindow.Label { name = "Description", at = { 0, -238 }, size = { 720, 236 }, fontSize = s.small + 2, align = "TopJustified",
                        lineSpacing = s.lineSpacing, paged = true },
      previous,
      next,
    },
  }
  local hint = Object {
    name = "Hint",
    components = { theme.Fill() },
    children = {
      theme.Ornament { picture = "emblem", size = { 300, 300 }, at = { 0, 60 } },
      hudWindow.Label { name = "Text", key = args.hint, at = { 0, -300 }, size = { 620, 110 }, fontSize = s.body, align = "MiddleCentre", tint = c.inkSoft },
      theme.Rule { at = { 0, -380 }, width = 300 },
    },
  }
  return hint, page
end

return people
