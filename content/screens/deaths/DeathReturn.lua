-- The end of a near-death: the darkness lifts from the page, and the story goes on.
local death = include("screens/lib/death_window.lua")

return death.Return()
