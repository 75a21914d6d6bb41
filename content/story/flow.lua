-- The story's flow: it hears "Click" when a scene ends and "EndOfTurn" when no popup waits, and opens the first scene
-- of the road that has not been read, after the years that lie before it.
--
-- The road of a life, in reading order. `chapter` is the chapter a scene opens, and `years` how many years pass on
-- the way into it.
local road = {
  { scene = "Disclaimer" },
  { scene = "Cutscene_1" },
  { scene = "Intro" },
  -- The film opens the first chapter, so that its end brings in the chapter's music.
  { scene = "Ch1_TheRiver", chapter = 1, years = 5 },
  { scene = "Ch1_ChapterStart" },
  { scene = "Ch1_EelsAtTheWeir" },
  { scene = "Ch1_DrownedClerksGirl" },
  { scene = "Ch1_ThinIce", years = 1 },
  { scene = "Ch1_GrandfathersSeal", years = 1 },
  { scene = "Ch1_LampProcession" },
  { scene = "Ch1_ChapterFinal" },
  { scene = "Ch2_TitlePage", chapter = 2, years = 1 },
  { scene = "Ch2_ChapterStart" },
  { scene = "Ch2_GrammarWarden" },
  { scene = "Ch2_Joss", years = 1 },
  { scene = "Ch2_GrandfathersChest", years = 1 },
  { scene = "Ch2_LissOnTheFerry", years = 1 },
  { scene = "Ch2_RopewalkFire", years = 1 },
  { scene = "Ch2_TeodorsOath", years = 1 },
  { scene = "Ch2_ChapterFinal" },
  { scene = "Ch3_TitlePage", chapter = 3, years = 3 },
  { scene = "Ch3_ChapterStart" },
  { scene = "Ch3_CharterBurns" },
  { scene = "Ch3_DuelAtTheEelWharf", years = 1 },
  { scene = "Ch3_AbelOnTheIce", years = 1 },
  { scene = "Ch3_LissAtTheLampHouse", years = 1 },
  { scene = "Ch3_ThreeDoors" },
  { scene = "Ch3_ChapterFinal" },
  { scene = "GameOverCredits" },
}

function events.Click()
  -- A life told to its end goes back to the menu.
  if GameManager.OpenedSceneName() == "GameOverCredits" then
    GameManager.LoadScene("MainMenu")
    return
  end
  -- A true death ends the life wherever it comes. Before a life has begun there are no key parameters to ask.
  local known, finals = pcall(KeyChapterParametersController.GetKeyChapterParameterValue, "GoToFinals")
  if known and finals == "Yes" then
    GameManager.LoadScene("GameOverCredits")
    return
  end
  for _, step in ipairs(road) do
    if not GameManager.GetSceneShowStatus(step.scene) then
      if step.chapter then GameManager.Chapter(step.chapter) end
      if step.years then GameManager.IncreaceYear(step.years) end
      GameManager.LoadScene(step.scene)
      return
    end
  end
end

function events.EndOfTurn() end
