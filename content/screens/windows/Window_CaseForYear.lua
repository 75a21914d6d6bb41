-- The book of the year's cases, open over the desk: the cases that fit the hero's post, ten on the left page and
-- the rest on the right, each greyed when the hero cannot take it up. Choosing one asks first.
local story_popup = include("screens/lib/story_popup.lua")
local theme = story_popup.theme
local c, s = story_popup.colors, story_popup.sizes

local function pageRows(name)
  return Object {
    name = name,
    components = {
      RectTransform { SizeDelta = { 760, 720 }, AnchoredPosition = { 0, -60 } },
      VerticalLayoutGroup { Spacing = 6, ChildAlignment = "UpperCenter", ChildControlWidth = false, ChildControlHeight = false,
                            ChildForceExpandWidth = false, ChildForceExpandHeight = false },
    },
  }
end

local entry = Object {
  name = "CaseEntry",
  active = false,
  components = { RectTransform { SizeDelta = { 760, s.row } }, LayoutElement { PreferredWidth = 760, PreferredHeight = s.row } },
  children = {
    (function()
      local row = theme.AnswerRow { name = "Case", width = 760, onClick = { { target = ".", method = "CaseForYearEnabler.Button_Click" } } }
      -- The row takes the press itself, over the shade that keeps the story beneath from it.
      table.insert(row.components, 2, Image { Tint = c.clear })
      row.components[#row.components + 1] = CaseForYearEnabler { ParentObj = "..", ButtonText = "Text" }
      return row
    end)(),
  },
}

return Object {
  name = "Window_CaseForYear",
  components = {
    theme.Fill(),
    CaseForYearWindow {
      PeaceCases = { "Case.TheMillersDebt", "Case.TheFerrymansOath", "Case.TheHereticsPamphlet", "Case.TheRopewalkStrike" },
      WarCases = { "Case.TheWaterGateKeys", "Case.TheHungryWharf" },
      _leftPage = "Book/LeftPage/Cases",
      _rightPage = "Book/RightPage/Cases",
      _casesOnPageCount = 10,
      _caseOfYearComponent = "Templates/CaseEntry",
    },
  },
  children = {
    theme.Shade {},
    theme.Book {
      left = {
        (function()
          local title = theme.PageTitle { anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, -40 }, width = 700 }
          title.children[1].components[#title.children[1].components + 1] = TextLabelLocalization { Key = "CaseOfYear.Title" }
          return title
        end)(),
        pageRows("Cases"),
      },
      right = { pageRows("Cases") },
    },
    Object { name = "Templates", components = { RectTransform { SizeDelta = { 0, 0 } } }, children = { entry } },
  },
}
