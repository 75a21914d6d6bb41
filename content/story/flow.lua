-- The story's flow: it hears "Click" when a scene ends and "EndOfTurn" when no popup waits, and chooses the next
-- scene from the game's state. The chapters' scenes come with the story; until then it has nothing to choose.
function events.Click() end

function events.EndOfTurn() end
