-- The loading screen that the story's flow opens at its progress points: it only shows the time line run on.
local loading_screen = include("screens/lib/loading_screen.lua")
return loading_screen { progressMode = true, canUseEsc = false }
