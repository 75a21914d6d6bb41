-- The loading screen after a saved game is loaded, a chapter restarted or a death: the hero's place in the story,
-- and the ways on from it.
local loading_screen = include("screens/lib/loading_screen.lua")
return loading_screen { progressMode = false, canUseEsc = true }
