-- The story's flow: it hears "Click" when a scene ends and "EndOfTurn" when no popup waits, and opens the first scene
-- of the road that has not been read, after the years that lie before it.
--
-- The road of a life, in reading order. `years` is how many years pass on the way into a scene.
local road = {
  { scene = "Disclaimer" },
  { scene = "Intro" },
  { scene = "Ch1_EelsAtTheWeir", years = 5 },
  { scene = "Ch1_DrownedClerksGirl" },
  { scene = "Ch1_ThinIce", years = 1 },
  { scene = "Ch1_GrandfathersSeal", years = 1 },
  { scene = "Ch1_LampProcession" },
  { scene = "GameOverCredits" },
}

function events.Click()
  -- A life told to its end goes back to the menu.
  if GameManager.OpenedSceneName() == "GameOverCredits" then
    GameManager.LoadScene("MainMenu")
    return
  end
  for _, step in ipairs(road) do
    if not GameManager.GetSceneShowStatus(step.scene) then
      if step.years then GameManager.IncreaceYear(step.years) end
      GameManager.LoadScene(step.scene)
      return
    end
  end
end

function events.EndOfTurn() end
